#pragma once
// The model's singly linked list of pointers. It inserts at its head, refuses
// an item it already holds, and owns its elements but never its items: a list
// is visited from the head, so the item added last comes first. A long list
// keeps a set of its items beside it, so that refusing a duplicate takes
// constant time.
//
// The elements come from the list's own room: two in the list itself, then
// blocks that double what the list can hold (a copy takes one block for all
// its elements). A removed element goes back to that room, poisoned for the
// address sanitizer, which never sees it handed out again; the room goes
// back to the heap when the list is emptied or deleted.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>

#include "model/ElementRoom.h"
#include "model/PointerSet.h"

template <typename T>
class LinkedList {
 public:
  struct ListElement {
    T* item_;
    ListElement* next_;
  };

  // Stands on one element; Next gives its item and moves on, staying on the
  // end (the sentinel) once there.
  class Iterator {
   public:
    explicit Iterator(ListElement* element = nullptr) : element_(element) {}
    T* Next() {
      if (!element_) return nullptr;
      T* item = element_->item_;
      if (element_->next_) element_ = element_->next_;
      return item;
    }
    bool operator==(const Iterator& other) const { return element_ == other.element_; }
    bool operator!=(const Iterator& other) const { return element_ != other.element_; }

   private:
    ListElement* element_;
  };

  // Forward iterator for range-for loops: yields the items in visiting order.
  class RangeIterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = T* const*;
    using reference = T*;

    RangeIterator() = default;
    explicit RangeIterator(const ListElement* element) : element_(element) {}
    T* operator*() const { return element_->item_; }
    RangeIterator& operator++() {
      element_ = element_->next_;
      return *this;
    }
    RangeIterator operator++(int) {
      RangeIterator before = *this;
      element_ = element_->next_;
      return before;
    }
    bool operator==(const RangeIterator& other) const { return element_ == other.element_; }
    bool operator!=(const RangeIterator& other) const { return element_ != other.element_; }

   private:
    const ListElement* element_ = nullptr;
  };

  LinkedList() : sentinel_{nullptr, nullptr}, head_(&sentinel_), count_(0) {}

  LinkedList(const LinkedList& other) : LinkedList() {
    // Same items in the same visiting order: append behind the last element.
    room_.Reserve(other.count_);
    ListElement** tail = &head_;
    for (ListElement* e = other.head_; e != &other.sentinel_; e = e->next_) {
      ListElement* copy = room_.Take();
      if (!copy) break;
      *copy = {e->item_, &sentinel_};
      *tail = copy;
      tail = &copy->next_;
      ++count_;
    }
    if (count_ >= kIndexFrom) BuildIndex();
  }

  LinkedList& operator=(const LinkedList& other) {
    if (this == &other) return *this;
    RemoveAll();
    for (ListElement* e = other.head_; e != &other.sentinel_; e = e->next_) Add(e->item_);
    return *this;
  }

  // The elements hold nothing to free: their room goes back at once.
  virtual ~LinkedList() {
    index_.reset();
    room_.Clear();
  }

  bool Contains(const T* item) const {
    if (index_) return index_->Contains(item);
    for (ListElement* e = head_; e != &sentinel_; e = e->next_)
      if (e->item_ == item) return true;
    return false;
  }

  virtual bool Add(T* item) { return !Contains(item) && AddNew(item); }

  // Adds an item that the list cannot hold yet (one just made) without
  // looking for it first; false when there was no room. Not for a list
  // whose class keeps more beside the items: FeatureList takes its
  // features through Add.
  bool AddNew(T* item) {
    ListElement* element = room_.Take();
    if (!element) return false;
    *element = {item, head_};
    head_ = element;
    ++count_;
    if (index_) {
      if (!index_->Insert(item)) index_.reset();
    } else if (count_ >= kIndexFrom) {
      BuildIndex();
    }
    return true;
  }

  virtual bool Remove(T* item) {
    ListElement** link = &head_;
    for (ListElement* e = head_; e != &sentinel_; link = &e->next_, e = e->next_) {
      if (e->item_ == item) {
        *link = e->next_;
        room_.Give(e);
        --count_;
        if (index_) index_->Erase(item);
        if (count_ == 0) {
          index_.reset();
          room_.Clear();
        }
        return true;
      }
    }
    return false;
  }

  void RemoveAll() {
    while (head_ != &sentinel_) Remove(head_->item_);
  }

  // Room for n more items at least, taken at once.
  void Reserve(std::uint32_t n) { room_.Reserve(n); }

  bool IsEmpty() const { return head_ == &sentinel_; }
  T* GetFirst() const { return head_->item_; }
  std::uint32_t Count() const { return count_; }

  Iterator Begin() const { return Iterator(head_); }
  Iterator End() const { return Iterator(const_cast<ListElement*>(&sentinel_)); }

  RangeIterator begin() const { return RangeIterator(head_); }
  RangeIterator end() const { return RangeIterator(&sentinel_); }

 private:
  // The length from which the list keeps its set of items.
  static constexpr std::uint32_t kIndexFrom = 32;

  // Without room for the set the list goes on testing by walking.
  void BuildIndex() {
    index_.reset(new (std::nothrow) PointerSet());
    if (!index_) return;
    for (ListElement* e = head_; e != &sentinel_; e = e->next_)
      if (!index_->Insert(e->item_)) {
        index_.reset();
        return;
      }
  }

  ListElement sentinel_;
  ListElement* head_;
  std::uint32_t count_;
  std::unique_ptr<PointerSet> index_;
  ElementRoom<ListElement, 2> room_;
};
