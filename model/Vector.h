#pragma once
// The model's growable array of values. A vector made with n elements holds
// n empty (value-initialised) elements in room for n + n/2 + 1; when full it
// grows to count + count/2 + 1. A failed allocation leaves it as it was.
#include <cstdint>
#include <new>

template <typename T>
class Vector {
 public:
  // A pointer to an element; Next gives the element and advances.
  class Iterator {
   public:
    explicit Iterator(T* position = nullptr) : position_(position) {}
    T* Next() { return position_++; }
    bool operator==(const Iterator& other) const { return position_ == other.position_; }
    bool operator!=(const Iterator& other) const { return position_ != other.position_; }

   private:
    T* position_;
  };

  static std::uint32_t CapacityFor(std::uint32_t n) { return n + n / 2 + 1; }

  Vector() { Allocate(CapacityFor(0), 0); }
  explicit Vector(std::uint32_t n) { Allocate(CapacityFor(n), n); }

  Vector(const Vector& other) { CopyFrom(other); }

  Vector& operator=(const Vector& other) {
    if (this == &other) return *this;
    Clear();
    CopyFrom(other);
    return *this;
  }

  ~Vector() { Clear(); }

  void Add(const T& value) {
    if (count_ >= capacity_) {
      // The value may be an element of this vector: keep it across growing.
      T kept(value);
      Grow();
      if (data_ && count_ < capacity_) data_[count_++] = kept;
      return;
    }
    data_[count_++] = value;
  }

  T& operator[](std::uint32_t i) { return data_[i]; }
  const T& operator[](std::uint32_t i) const { return data_[i]; }

  std::uint32_t Size() const { return count_; }
  std::uint32_t Capacity() const { return capacity_; }

  // Drops every element and keeps room for CapacityFor(10) = 16.
  void RemoveAll() {
    Clear();
    Allocate(CapacityFor(10), 0);
  }

  // Drops every element and the array itself.
  void Clear() {
    delete[] data_;
    data_ = nullptr;
    capacity_ = 0;
    count_ = 0;
  }

  Iterator Begin() const { return Iterator(data_); }
  Iterator End() const { return Iterator(data_ + count_); }

  T* begin() const { return data_; }
  T* end() const { return data_ + count_; }

 private:
  void Allocate(std::uint32_t capacity, std::uint32_t count) {
    data_ = new (std::nothrow) T[capacity]();
    capacity_ = data_ ? capacity : 0;
    count_ = data_ ? count : 0;
  }

  void CopyFrom(const Vector& other) {
    Allocate(CapacityFor(other.count_), other.count_);
    for (std::uint32_t i = 0; i < count_; ++i) data_[i] = other.data_[i];
  }

  void Grow() {
    std::uint32_t capacity = CapacityFor(count_);
    if (capacity <= capacity_) return;
    T* grown = new (std::nothrow) T[capacity]();
    if (!grown) return;
    for (std::uint32_t i = 0; i < count_; ++i) grown[i] = data_[i];
    delete[] data_;
    data_ = grown;
    capacity_ = capacity;
  }

  T* data_ = nullptr;
  std::uint32_t capacity_ = 0;
  std::uint32_t count_ = 0;
};
