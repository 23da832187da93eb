#include "model/ElementRoom.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <vector>

#include "model/LinkedList.h"

namespace {

struct Pair {
  int a, b;
};

// Every element taken is room of its own and keeps what was written to it,
// through the held room, growth, elements given back and taken again, and
// a reserve.
TEST(ElementRoom, TakenElementsNeverShareRoom) {
  ElementRoom<Pair, 2> room;
  std::vector<Pair*> live;
  auto take = [&](int id) {
    Pair* p = room.Take();
    ASSERT_NE(p, nullptr);
    *p = {id, -id};
    live.push_back(p);
  };
  for (int i = 0; i < 40; ++i) take(i);
  for (std::size_t i = 0; i < live.size(); i += 2) room.Give(live[i]);
  std::vector<Pair*> kept;
  for (std::size_t i = 1; i < live.size(); i += 2) kept.push_back(live[i]);
  live = kept;
  room.Reserve(100);
  for (int i = 40; i < 200; ++i) take(i);
  EXPECT_EQ(std::set<Pair*>(live.begin(), live.end()).size(), live.size());
  std::set<int> ids;
  for (Pair* p : live) {
    EXPECT_EQ(p->b, -p->a);
    ids.insert(p->a);
  }
  EXPECT_EQ(ids.size(), live.size());
  for (Pair* p : live) room.Give(p);
  room.Clear();
  take(7);
  EXPECT_EQ(live.back()->a, 7);
}

struct Item {
  int id;
};

// The sanitizer build sees a list element used after its removal, while
// the list keeps its room and after the list let go of it.
TEST(ElementRoom, TheSanitizerSeesARemovedListElement) {
#if PX_ROOM_REUSES_ELEMENTS
  GTEST_SKIP() << "only a build with the address sanitizer sees it";
#else
  Item a{1}, b{2};
  EXPECT_DEATH(
      {
        LinkedList<Item> list;
        list.Add(&a);
        list.Add(&b);
        auto dangling = list.begin();  // on b's element
        list.Remove(&b);
        std::fprintf(stderr, "%d\n", ++dangling == list.end());
      },
      "use-after-poison");
  EXPECT_DEATH(
      {
        LinkedList<Item> list;
        list.Add(&a);
        auto dangling = list.begin();
        list.Remove(&a);  // the list is empty: its room goes back to the heap
        std::fprintf(stderr, "%d\n", ++dangling == list.end());
      },
      "heap-use-after-free");
#endif
}

}  // namespace
