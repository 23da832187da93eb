#pragma once
// Room for the small, trivially copyable elements of one container, so that
// adding an element rarely asks the heap: `Held` of them in the container
// itself, then blocks from the heap, each as large as all the room before it
// (or as Reserve asks). An element given back is poisoned for the address
// sanitizer. In a sanitizer build an element is never handed out twice and
// the held room is not used, so that every use after a removal is seen: on
// a poisoned element while its block is kept, as a use of freed heap once
// the room is cleared. Everything goes back to the heap when the room is
// cleared or destroyed.
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

#include <sanitizer/asan_interface.h>

#if defined(__SANITIZE_ADDRESS__)
#define PX_ROOM_REUSES_ELEMENTS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PX_ROOM_REUSES_ELEMENTS 0
#endif
#endif
#ifndef PX_ROOM_REUSES_ELEMENTS
#define PX_ROOM_REUSES_ELEMENTS 1
#endif

template <typename E, std::uint32_t Held>
class ElementRoom {
  static_assert(std::is_trivially_copyable_v<E> && std::is_trivially_destructible_v<E>);

 public:
  ElementRoom() { Reset(); }
  ~ElementRoom() { Clear(); }
  ElementRoom(const ElementRoom&) = delete;
  ElementRoom& operator=(const ElementRoom&) = delete;

  // Room for n more elements at least, from one block when more is needed.
  void Reserve(std::uint32_t n) {
    if (n > free_count_) Grow(n - free_count_);
  }

  // An element's room (its contents undefined); null when the heap has none.
  E* Take() {
    if (!free_ && !Grow(capacity_)) return nullptr;
    Slot* slot = free_;
    ASAN_UNPOISON_MEMORY_REGION(slot, sizeof(Slot));
    free_ = slot->next;
    --free_count_;
    return &slot->element;
  }

  // Takes back an element from Take.
  void Give(E* element) {
    Slot* slot = reinterpret_cast<Slot*>(element);
#if PX_ROOM_REUSES_ELEMENTS
    slot->next = free_;
    free_ = slot;
    ++free_count_;
#endif
    ASAN_POISON_MEMORY_REGION(slot, sizeof(Slot));
  }

  // Frees the blocks; no element taken may still be in use.
  void Clear() {
    while (blocks_) {
      Block* block = blocks_;
      blocks_ = block->next;
      ASAN_UNPOISON_MEMORY_REGION(block, BlockBytes(block->count));
      ::operator delete(block);
    }
    Reset();
  }

 private:
  union Slot {
    E element;
    Slot* next;  // while free
  };
  struct Block {
    Block* next;
    std::uint32_t count;
    // count slots follow the header
    Slot* Slots() { return reinterpret_cast<Slot*>(this + 1); }
  };
  static_assert(alignof(Slot) <= alignof(Block) && sizeof(Block) % alignof(Slot) == 0);

  static std::size_t BlockBytes(std::uint32_t count) { return sizeof(Block) + count * sizeof(Slot); }

  void Reset() {
    blocks_ = nullptr;
    free_ = nullptr;
    free_count_ = capacity_ = 0;
    if (!PX_ROOM_REUSES_ELEMENTS) return;
    for (std::uint32_t i = Held; i-- > 0;) {
      held_[i].next = free_;
      free_ = &held_[i];
    }
    free_count_ = capacity_ = Held;
  }

  // Adds a block of at least n slots (never fewer than 1) to the free room.
  bool Grow(std::uint32_t n) {
    if (n == 0) n = 1;
    void* memory = ::operator new(BlockBytes(n), std::nothrow);
    if (!memory) return false;
    Block* block = new (memory) Block{blocks_, n};
    blocks_ = block;
    Slot* slots = block->Slots();
    for (std::uint32_t i = n; i-- > 0;) {
      slots[i].next = free_;
      free_ = &slots[i];
    }
    free_count_ += n;
    capacity_ += n;
    return true;
  }

  Slot held_[Held];
  Slot* free_;
  Block* blocks_;
  std::uint32_t free_count_;
  std::uint32_t capacity_;
};
