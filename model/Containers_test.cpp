#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/LinkedList.h"
#include "model/ResourceList.h"
#include "model/Vector.h"

namespace {

struct Item {
  int id;
};

std::vector<int> Walk(const LinkedList<Item>& list) {
  std::vector<int> ids;
  LinkedList<Item>::Iterator it = list.Begin();
  LinkedList<Item>::Iterator end = list.End();
  while (it != end) ids.push_back(it.Next()->id);
  return ids;
}

TEST(LinkedListTest, VisitsFromTheHeadAndRefusesDuplicates) {
  Item a{1}, b{2}, c{3};
  LinkedList<Item> list;
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.GetFirst(), nullptr);
  EXPECT_TRUE(list.Add(&a));
  EXPECT_FALSE(list.Add(&a));
  EXPECT_EQ(list.Count(), 1u);
  list.Add(&b);
  list.Add(&c);
  EXPECT_EQ(Walk(list), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(list.GetFirst(), &c);
  EXPECT_TRUE(list.Contains(&b));
}

TEST(LinkedListTest, CopyKeepsOrderAndAssignmentReversesIt) {
  Item a{1}, b{2}, c{3};
  LinkedList<Item> list;
  list.Add(&a);
  list.Add(&b);
  list.Add(&c);
  LinkedList<Item> copy(list);
  EXPECT_EQ(Walk(copy), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(copy.Count(), 3u);
  LinkedList<Item> assigned;
  assigned.Add(&b);
  assigned = list;
  EXPECT_EQ(Walk(assigned), (std::vector<int>{1, 2, 3}));
  assigned = assigned;
  EXPECT_EQ(Walk(assigned), (std::vector<int>{1, 2, 3}));
}

TEST(LinkedListTest, RemoveKeepsTheRestInOrder) {
  Item a{1}, b{2}, c{3}, stranger{9};
  LinkedList<Item> list;
  list.Add(&a);
  list.Add(&b);
  list.Add(&c);
  EXPECT_FALSE(list.Remove(&stranger));
  EXPECT_EQ(list.Count(), 3u);
  EXPECT_TRUE(list.Remove(&b));
  EXPECT_EQ(Walk(list), (std::vector<int>{3, 1}));
  EXPECT_TRUE(list.Remove(&c));
  EXPECT_EQ(Walk(list), (std::vector<int>{1}));
  list.RemoveAll();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.Count(), 0u);
}

TEST(LinkedListTest, NextOnEndStaysOnEnd) {
  Item a{1};
  LinkedList<Item> list;
  list.Add(&a);
  LinkedList<Item>::Iterator it = list.Begin();
  EXPECT_EQ(it.Next(), &a);
  EXPECT_TRUE(it == list.End());
  EXPECT_EQ(it.Next(), nullptr);
  EXPECT_TRUE(it == list.End());
}

TEST(LinkedListTest, DeletingAListLeavesItsItemsAlive) {
  auto* item = new Item{7};
  {
    LinkedList<Item> list;
    list.Add(item);
  }
  EXPECT_EQ(item->id, 7);
  delete item;
}

// A long list keeps a set of its items beside it: the duplicate test,
// Remove and adding again stay right through growth, removal and copies.
TEST(LinkedListTest, LongListsRefuseDuplicatesThroughRemovalAndCopies) {
  std::vector<Item> items(200);
  for (int i = 0; i < 200; ++i) items[static_cast<std::size_t>(i)].id = i;
  LinkedList<Item> list;
  for (Item& item : items) EXPECT_TRUE(list.Add(&item));
  for (Item& item : items) EXPECT_FALSE(list.Add(&item)) << item.id;
  EXPECT_TRUE(list.Add(nullptr));
  EXPECT_FALSE(list.Add(nullptr));
  EXPECT_EQ(list.Count(), 201u);
  for (std::size_t i = 0; i < 200; i += 2) EXPECT_TRUE(list.Remove(&items[i]));
  EXPECT_TRUE(list.Remove(nullptr));
  for (std::size_t i = 0; i < 200; ++i) EXPECT_EQ(list.Contains(&items[i]), i % 2 == 1) << i;
  EXPECT_FALSE(list.Contains(nullptr));
  EXPECT_TRUE(list.Add(&items[0]));
  EXPECT_EQ(list.GetFirst(), &items[0]);

  LinkedList<Item> copy(list);
  EXPECT_EQ(Walk(copy), Walk(list));
  EXPECT_FALSE(copy.Add(&items[1]));
  EXPECT_TRUE(copy.Add(&items[2]));
  LinkedList<Item> assigned;
  assigned = copy;
  EXPECT_FALSE(assigned.Add(&items[2]));
  EXPECT_EQ(assigned.Count(), copy.Count());
  list.RemoveAll();
  EXPECT_TRUE(list.Add(&items[1]));
  EXPECT_EQ(Walk(list), (std::vector<int>{1}));
}

TEST(VectorTest, GrowsByHalfPlusOneWhenFull) {
  Vector<int> v;
  EXPECT_EQ(v.Capacity(), 1u);
  EXPECT_EQ(v.Size(), 0u);
  // Capacity after adding the n-th element.
  const std::vector<std::pair<int, unsigned>> table = {{1, 1}, {2, 2}, {3, 4}, {4, 4}, {5, 7},
                                                       {8, 11}, {11, 11}, {12, 17}};
  int added = 0;
  for (auto [n, capacity] : table) {
    while (added < n) v.Add(added++);
    EXPECT_EQ(v.Capacity(), capacity) << "after " << n << " elements";
  }
  for (int i = 0; i < added; ++i) EXPECT_EQ(v[static_cast<unsigned>(i)], i);
}

TEST(VectorTest, AddingAnElementOfTheSameVectorWhileGrowing) {
  Vector<std::string> v;
  v.Add(std::string(40, 'x'));
  for (int i = 0; i < 6; ++i) v.Add(v[0]);
  EXPECT_EQ(v.Size(), 7u);
  for (const std::string& s : v) EXPECT_EQ(s, std::string(40, 'x'));
}

TEST(VectorTest, RemoveAllKeepsSixteenAndClearKeepsNothing) {
  Vector<std::string> v;
  v.Add("a");
  v.Add("b");
  v.RemoveAll();
  EXPECT_EQ(v.Capacity(), 16u);
  EXPECT_EQ(v.Size(), 0u);
  v.Clear();
  EXPECT_EQ(v.Capacity(), 0u);
  EXPECT_EQ(v.Size(), 0u);
  v.Add("c");
  EXPECT_EQ(v.Capacity(), 1u);
  EXPECT_EQ(v[0], "c");
}

TEST(VectorTest, ConstructedElementsAreEmpty) {
  Vector<int*> pointers(3);
  EXPECT_EQ(pointers.Size(), 3u);
  EXPECT_EQ(pointers.Capacity(), 5u);
  for (int* p : pointers) EXPECT_EQ(p, nullptr);
  Vector<std::string> texts(2);
  EXPECT_TRUE(texts[0].empty());
  EXPECT_TRUE(texts[1].empty());
}

TEST(VectorTest, CopiesNestedVectorsDeeply) {
  struct Range {
    std::string text;
    Vector<int> inner;
  };
  Vector<Range> ranges;
  Range r;
  r.text = "x";
  r.inner.Add(1);
  ranges.Add(r);
  Vector<Range> copy(ranges);
  copy[0].inner.Add(2);
  EXPECT_EQ(ranges[0].inner.Size(), 1u);
  EXPECT_EQ(copy[0].inner.Size(), 2u);
  EXPECT_EQ(copy.Capacity(), 2u);
  Vector<Range> assigned;
  assigned = copy;
  assigned = assigned;
  EXPECT_EQ(assigned[0].text, "x");
  EXPECT_EQ(assigned[0].inner.Size(), 2u);
}

TEST(VectorTest, IteratorVisitsInIndexOrder) {
  Vector<int> v;
  for (int i = 0; i < 4; ++i) v.Add(i * 10);
  std::vector<int> seen;
  for (Vector<int>::Iterator it = v.Begin(), end = v.End(); it != end;) seen.push_back(*it.Next());
  EXPECT_EQ(seen, (std::vector<int>{0, 10, 20, 30}));
}

struct Counted {
  static int alive;
  Counted() { ++alive; }
  virtual ~Counted() { --alive; }
};
int Counted::alive = 0;

TEST(ResourceListTest, OwnsItsResourcesAndBoundsAt) {
  {
    ResourceList<Counted> empty(0);
    EXPECT_EQ(empty.Size(), 0u);
    EXPECT_EQ(empty.At(0), nullptr);
    ResourceList<Counted> list(3);
    EXPECT_EQ(Counted::alive, 3);
    EXPECT_EQ(list.Size(), 3u);
    EXPECT_NE(list.At(2), nullptr);
    EXPECT_EQ(list.At(list.Size()), nullptr);
    int visited = 0;
    for (ResourceList<Counted>::Iterator it = list.Begin(), end = list.End(); it != end; ++visited) it.Next();
    EXPECT_EQ(visited, 3);
  }
  EXPECT_EQ(Counted::alive, 0);
}

}  // namespace
