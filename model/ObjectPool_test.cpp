#include "model/ObjectPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/ElementRoom.h"  // PX_ROOM_REUSES_ELEMENTS

namespace {

// Counts the objects alive, so that a delete that skips the destructor or
// runs it twice shows.
struct Counted : Pooled {
  explicit Counted(int id) : id(id), text("object number " + std::to_string(id)) { ++alive; }
  virtual ~Counted() { --alive; }
  int id;
  std::string text;
  static int alive;
};
int Counted::alive = 0;

// Larger than its base, deleted through it.
struct Wider : Counted {
  explicit Wider(int id) : Counted(id) {
    for (int i = 0; i < 40; ++i) more[i] = id;
  }
  int more[40];
};

// Objects from a pool and from the heap live side by side, each in room of
// its own (aligned as the heap aligns, through several blocks and one
// object larger than a block), keep what was written to them, and are
// deleted by the same delete.
TEST(ObjectPool, PooledAndHeapObjectsKeepTheirRoomAndGoByDelete) {
  {
    ObjectPool pool;
    std::vector<Counted*> objects;
    for (int i = 0; i < 300; ++i) {
      if (i % 3 == 0) objects.push_back(new Counted(i));
      else if (i % 3 == 1) objects.push_back(new (pool) Counted(i));
      else objects.push_back(new (pool) Wider(i));
    }
    void* large = pool.Take(100000);
    std::fill_n(static_cast<char*>(large), 100000, 'x');
    EXPECT_EQ(Counted::alive, 300);
    std::set<Counted*> distinct(objects.begin(), objects.end());
    EXPECT_EQ(distinct.size(), objects.size());
    for (int i = 0; i < 300; ++i) {
      Counted* object = objects[static_cast<std::size_t>(i)];
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(object) % alignof(std::max_align_t), 0u);
      EXPECT_EQ(object->id, i);
      EXPECT_EQ(object->text, "object number " + std::to_string(i));
      if (i % 3 == 2) {
        EXPECT_EQ(static_cast<Wider*>(object)->more[39], i);
      }
    }
    for (Counted* object : objects) delete object;
    EXPECT_EQ(Counted::alive, 0);
    std::unique_ptr<Counted> owned(new (pool) Wider(7));
    EXPECT_EQ(Counted::alive, 1);
  }
  EXPECT_EQ(Counted::alive, 0);
}

// The sanitizer build sees a pooled object used after its delete, while the
// pool keeps its room and after the pool is gone, and a write past its end.
TEST(ObjectPool, TheSanitizerSeesMisuseOfAPooledObject) {
#if PX_ROOM_REUSES_ELEMENTS
  GTEST_SKIP() << "only a build with the address sanitizer sees it";
#else
  EXPECT_DEATH(
      {
        ObjectPool pool;
        Counted* object = new (pool) Counted(1);
        delete object;
        std::fprintf(stderr, "%d\n", object->id);
      },
      "use-after-poison");
  EXPECT_DEATH(
      {
        Counted* object = nullptr;
        {
          ObjectPool pool;
          object = new (pool) Counted(1);
          object->~Counted();
        }
        std::fprintf(stderr, "%d\n", object->id);
      },
      "heap-use-after-free");
  EXPECT_DEATH(
      {
        ObjectPool pool;
        auto* object = new (pool) Counted(1);
        new (pool) Counted(2);
        reinterpret_cast<volatile char*>(object + 1)[0] = 1;
      },
      "use-after-poison");
#endif
}

}  // namespace
