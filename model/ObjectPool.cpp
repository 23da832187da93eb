#include "model/ObjectPool.h"

#include <new>

#include <sanitizer/asan_interface.h>

#include "model/ElementRoom.h"  // PX_ROOM_REUSES_ELEMENTS: 0 in a sanitizer build

namespace {

constexpr std::size_t kAlign = alignof(std::max_align_t);
constexpr std::size_t kLargestBlock = 64 * 1024;
// The poisoned gap after each object in a sanitizer build.
constexpr std::size_t kGap = PX_ROOM_REUSES_ELEMENTS ? 0 : kAlign;

constexpr std::size_t Rounded(std::size_t bytes) { return (bytes + kAlign - 1) / kAlign * kAlign; }

// What precedes every object of a Pooled class: the pool it came from (null:
// the heap) and the size of its room.
struct alignas(kAlign) Header {
  ObjectPool* pool;
  std::size_t bytes;
};

}  // namespace

struct alignas(kAlign) ObjectPool::Block {
  Block* next;
  std::size_t bytes;  // of the room after the header
  char* Room() { return reinterpret_cast<char*>(this + 1); }
};

ObjectPool::~ObjectPool() {
  while (blocks_) {
    Block* block = blocks_;
    blocks_ = block->next;
    ASAN_UNPOISON_MEMORY_REGION(block->Room(), block->bytes);
    ::operator delete(block);
  }
}

void* ObjectPool::Take(std::size_t bytes) {
  const std::size_t room = Rounded(bytes) + kGap;
  if (static_cast<std::size_t>(end_ - next_) < room) {
    std::size_t size = nextBlock_;
    while (size < room) size *= 2;
    if (nextBlock_ < kLargestBlock) nextBlock_ *= 2;
    auto* block = new (::operator new(sizeof(Block) + size)) Block{blocks_, size};
    blocks_ = block;
    next_ = block->Room();
    end_ = next_ + size;
    ASAN_POISON_MEMORY_REGION(next_, size);
  }
  char* taken = next_;
  next_ += room;
  ASAN_UNPOISON_MEMORY_REGION(taken, bytes);
  return taken;
}

void ObjectPool::Give(void* room, std::size_t bytes) { ASAN_POISON_MEMORY_REGION(room, bytes); }

void* Pooled::Allocate(std::size_t bytes, ObjectPool* pool) {
  const std::size_t total = sizeof(Header) + bytes;
  void* room = pool ? pool->Take(total) : ::operator new(total);
  return new (room) Header{pool, total} + 1;
}

void Pooled::operator delete(void* object) {
  if (!object) return;
  Header* header = static_cast<Header*>(object) - 1;
  if (ObjectPool* pool = header->pool) pool->Give(header, header->bytes);
  else ::operator delete(header);
}
