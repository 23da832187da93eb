#pragma once
// Room for the objects that one owner makes and frees together (a feature's
// settings, values and claims): taken in order from blocks that go back to
// the heap with the pool, so that making such an object rarely asks the heap
// and freeing it never does.
//
// An object of a class derived from Pooled is made on the heap by
// `new T(...)` or in a pool by `new (pool) T(...)`, and deleted by `delete`
// either way; a pool must outlive the objects made in it. The room of a
// deleted object is poisoned for the address sanitizer and never handed out
// again, so that a use after the delete is seen, as a use of freed heap once
// the pool is gone; in a sanitizer build a poisoned gap follows every object.
#include <cstddef>

class ObjectPool {
 public:
  ObjectPool() = default;
  ~ObjectPool();
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // Room for bytes (aligned as the heap aligns); throws std::bad_alloc when
  // the heap has none, as new does.
  void* Take(std::size_t bytes);
  // Takes back room from Take, of the size asked for.
  void Give(void* room, std::size_t bytes);

 private:
  struct Block;
  Block* blocks_ = nullptr;
  char* next_ = nullptr;
  char* end_ = nullptr;
  std::size_t nextBlock_ = 2048;  // the size of the next block, doubled up to a limit
};

// An allocator of a pool's room, for what the standard library makes (the
// shared parts of a setting).
template <typename T>
class PoolAllocator {
 public:
  using value_type = T;
  explicit PoolAllocator(ObjectPool& pool) : pool_(&pool) {}
  template <typename U>
  PoolAllocator(const PoolAllocator<U>& other) : pool_(other.Pool()) {}
  T* allocate(std::size_t n) { return static_cast<T*>(pool_->Take(n * sizeof(T))); }
  void deallocate(T* room, std::size_t n) { pool_->Give(room, n * sizeof(T)); }
  ObjectPool* Pool() const { return pool_; }
  template <typename U>
  bool operator==(const PoolAllocator<U>& other) const { return pool_ == other.Pool(); }

 private:
  ObjectPool* pool_;
};

class Pooled {
 public:
  static void* operator new(std::size_t size) { return Allocate(size, nullptr); }
  static void* operator new(std::size_t size, ObjectPool& pool) { return Allocate(size, &pool); }
  static void operator delete(void* object);
  // Used only when a constructor throws.
  static void operator delete(void* object, ObjectPool&) { operator delete(object); }

 protected:
  // Room for an object of bytes (more than its class when text follows it),
  // from the pool or, when none is given, from the heap.
  static void* Allocate(std::size_t bytes, ObjectPool* pool);
};
