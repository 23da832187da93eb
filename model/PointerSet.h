#pragma once
// A set of pointers kept by open addressing: insert, erase and look-up in
// constant time, in one array, without an allocation per entry. Used beside
// the model's lists once they grow, so that their duplicate tests stay
// constant in time however long the list.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

class PointerSet {
 public:
  bool Contains(const void* item) const {
    if (!item) return holdsNull_;
    if (!size_) return false;
    for (std::size_t i = Home(item);; i = (i + 1) & Mask()) {
      if (slots_[i] == item) return true;
      if (!slots_[i]) return false;
    }
  }

  // Adds an item the set does not hold yet; false, the set unusable, when
  // there was no room to grow.
  bool Insert(const void* item) {
    if (!item) {
      holdsNull_ = true;
      return true;
    }
    if ((used_ + 1) * 4 > size_ * 3 && !Rehash(live_ + 1)) return false;
    std::size_t i = Home(item);
    while (slots_[i] && slots_[i] != Tombstone()) i = (i + 1) & Mask();
    if (!slots_[i]) ++used_;
    slots_[i] = item;
    ++live_;
    return true;
  }

  void Erase(const void* item) {
    if (!item) {
      holdsNull_ = false;
      return;
    }
    if (!size_) return;
    for (std::size_t i = Home(item); slots_[i]; i = (i + 1) & Mask())
      if (slots_[i] == item) {
        slots_[i] = Tombstone();
        --live_;
        return;
      }
  }

 private:
  // Marks a slot whose item was erased: the probe goes on past it.
  static const void* Tombstone() {
    static const char mark = 0;
    return &mark;
  }
  std::size_t Mask() const { return size_ - 1; }
  std::size_t Home(const void* item) const {
    std::uint64_t v = reinterpret_cast<std::uintptr_t>(item);
    v ^= v >> 33;
    v *= 0xff51afd7ed558ccdULL;
    v ^= v >> 33;
    return static_cast<std::size_t>(v) & Mask();
  }
  // Room for at least `live` items at most half full, tombstones dropped.
  bool Rehash(std::size_t live) {
    std::size_t size = 16;
    while (size < live * 2) size *= 2;
    std::unique_ptr<const void*[]> old(new (std::nothrow) const void*[size]());
    if (!old) return false;
    old.swap(slots_);
    std::size_t oldSize = size_;
    size_ = size;
    used_ = live_ = 0;
    for (std::size_t i = 0; i < oldSize; ++i)
      if (old[i] && old[i] != Tombstone()) Insert(old[i]);
    return true;
  }

  std::unique_ptr<const void*[]> slots_;  // size_ slots, a power of two; null: never used
  std::size_t size_ = 0;
  std::size_t used_ = 0;            // items and tombstones
  std::size_t live_ = 0;
  bool holdsNull_ = false;
};
