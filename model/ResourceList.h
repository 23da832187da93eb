#pragma once
// A fixed array of resources that the list creates and owns, built all at
// once or not at all: when any allocation fails the list is left empty.
#include <cstdint>
#include <new>

template <typename T>
class ResourceList {
 public:
  class Iterator {
   public:
    explicit Iterator(T** slot = nullptr) : slot_(slot) {}
    T* Next() { return *slot_++; }
    bool operator==(const Iterator& other) const { return slot_ == other.slot_; }
    bool operator!=(const Iterator& other) const { return slot_ != other.slot_; }

   private:
    T** slot_;
  };

  // The resources are made together in one array, and freed together.
  explicit ResourceList(std::uint32_t n) {
    if (n == 0) return;
    items_ = new (std::nothrow) T*[n];
    resources_ = items_ ? new (std::nothrow) T[n] : nullptr;
    if (!resources_) {
      delete[] items_;
      items_ = nullptr;
      return;
    }
    for (std::uint32_t i = 0; i < n; ++i) items_[i] = &resources_[i];
    count_ = n;
  }

  ~ResourceList() {
    delete[] resources_;
    delete[] items_;
    count_ = 0;
  }

  ResourceList(const ResourceList&) = delete;
  ResourceList& operator=(const ResourceList&) = delete;

  T* At(std::uint32_t i) const { return i < count_ ? items_[i] : nullptr; }
  std::uint32_t Size() const { return count_; }

  Iterator Begin() const { return Iterator(items_); }
  Iterator End() const { return Iterator(items_ + count_); }

  T** begin() const { return items_; }
  T** end() const { return items_ + count_; }

 private:
  T** items_ = nullptr;  // the resources' addresses, for iterating
  T* resources_ = nullptr;
  std::uint32_t count_ = 0;
};
