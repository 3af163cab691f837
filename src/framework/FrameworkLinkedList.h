#pragma once
// A doubly linked list that recycles its nodes: a removed node has its value reset and waits in a
// first-in first-out cache (oldest reused first), so adding and removing in steady state allocates
// nothing. The list owns every node linked in it or cached; a node pointer stays valid until
// ClearCachedNodes or the list's destruction, but a removed node may come back holding another value.
//
// Any add or remove makes the next step of an enumerator (or iterator) raise FrameworkException, so a
// walk never reads a recycled node. Main loop only.
#include <cstddef>
#include <iterator>
#include <memory>
#include <span>
#include <utility>

#include "framework/FrameworkException.h"

namespace tv {

template <class T>
class FrameworkLinkedList;

template <class T>
class FrameworkLinkedListNode {
 public:
  explicit FrameworkLinkedListNode(T value = T{}) : value_(std::move(value)) {}
  FrameworkLinkedListNode(const FrameworkLinkedListNode&) = delete;
  FrameworkLinkedListNode& operator=(const FrameworkLinkedListNode&) = delete;

  T& Value() { return value_; }
  const T& Value() const { return value_; }
  // Null at either end of the list and while the node is not linked.
  FrameworkLinkedListNode* Next() const { return next_; }
  FrameworkLinkedListNode* Previous() const { return previous_; }
  // The list the node is linked in; null while it is not linked (also while it waits in a cache).
  const FrameworkLinkedList<T>* List() const { return list_; }

 private:
  friend class FrameworkLinkedList<T>;
  T value_;
  FrameworkLinkedListNode* previous_ = nullptr;
  FrameworkLinkedListNode* next_ = nullptr;
  FrameworkLinkedList<T>* list_ = nullptr;
  const FrameworkLinkedList<T>* owner_ = nullptr;  // linked or cached in this list
};

template <class T>
class FrameworkLinkedList {
 public:
  using Node = FrameworkLinkedListNode<T>;

  // Values front to back; raises on MoveNext after the list changed.
  class Enumerator {
   public:
    explicit Enumerator(const FrameworkLinkedList* list) : list_(list) {
      if (!list_) throw FrameworkException("Linked list is invalid.");
      Reset();
    }
    bool MoveNext() {
      list_->CheckVersion(version_);
      if (!next_) return false;
      current_ = next_->Value();
      next_ = next_->Next();
      return true;
    }
    const T& Current() const { return current_; }
    void Reset() {
      version_ = list_->version_;
      next_ = list_->first_;
      current_ = T{};
    }

   private:
    const FrameworkLinkedList* list_;
    const Node* next_ = nullptr;
    size_t version_ = 0;
    T current_{};
  };

  // For range-for; the same modification check as Enumerator.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    const_iterator() = default;
    const T& operator*() const { return node_->Value(); }
    const T* operator->() const { return &node_->Value(); }
    const_iterator& operator++() {
      list_->CheckVersion(version_);
      node_ = node_->Next();
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const const_iterator& other) const { return node_ == other.node_; }

   private:
    friend class FrameworkLinkedList;
    const_iterator(const FrameworkLinkedList* list, const Node* node)
        : list_(list), node_(node), version_(list->version_) {}
    const FrameworkLinkedList* list_ = nullptr;
    const Node* node_ = nullptr;
    size_t version_ = 0;
  };

  FrameworkLinkedList() = default;
  FrameworkLinkedList(const FrameworkLinkedList&) = delete;
  FrameworkLinkedList& operator=(const FrameworkLinkedList&) = delete;
  ~FrameworkLinkedList() {
    DeleteChain(first_);
    DeleteChain(cacheFirst_);
  }

  size_t Count() const { return count_; }
  Node* First() const { return first_; }
  Node* Last() const { return last_; }
  bool IsReadOnly() const { return false; }
  size_t CachedNodeCount() const { return cachedCount_; }

  Node* AddFirst(T value) { return LinkBefore(first_, Acquire(std::move(value))); }
  Node* AddLast(T value) { return LinkBefore(nullptr, Acquire(std::move(value))); }
  Node* AddBefore(Node* node, T value) {
    CheckMember(node);
    return LinkBefore(node, Acquire(std::move(value)));
  }
  Node* AddAfter(Node* node, T value) {
    CheckMember(node);
    return LinkBefore(node->next_, Acquire(std::move(value)));
  }
  // Links a node made by the caller, who hands over its ownership; the cache is not involved.
  Node* AddFirst(std::unique_ptr<Node> node) { return LinkBefore(first_, Adopt(std::move(node))); }
  Node* AddLast(std::unique_ptr<Node> node) { return LinkBefore(nullptr, Adopt(std::move(node))); }
  Node* AddBefore(Node* node, std::unique_ptr<Node> newNode) {
    CheckMember(node);
    return LinkBefore(node, Adopt(std::move(newNode)));
  }
  Node* AddAfter(Node* node, std::unique_ptr<Node> newNode) {
    CheckMember(node);
    return LinkBefore(node->next_, Adopt(std::move(newNode)));
  }
  // The collection's add: AddLast.
  void Add(T value) { AddLast(std::move(value)); }

  bool Contains(const T& value) const { return Find(value) != nullptr; }
  Node* Find(const T& value) const {
    for (Node* node = first_; node; node = node->next_)
      if (node->value_ == value) return node;
    return nullptr;
  }
  Node* FindLast(const T& value) const {
    for (Node* node = last_; node; node = node->previous_)
      if (node->value_ == value) return node;
    return nullptr;
  }
  // Copies the values front to back into array from index on; raises when they do not fit.
  void CopyTo(std::span<T> array, size_t index) const {
    if (index > array.size() || array.size() - index < count_) throw FrameworkException("Array is invalid.");
    for (Node* node = first_; node; node = node->next_) array[index++] = node->value_;
  }

  bool Remove(const T& value) {
    Node* node = Find(value);
    if (!node) return false;
    Unlink(node);
    Release(node);
    return true;
  }
  void Remove(Node* node) {
    CheckMember(node);
    Unlink(node);
    Release(node);
  }
  void RemoveFirst() {
    if (!first_) throw FrameworkException("First is invalid.");
    Remove(first_);
  }
  void RemoveLast() {
    if (!last_) throw FrameworkException("Last is invalid.");
    Remove(last_);
  }
  // Releases every node to the cache, front to back.
  void Clear() {
    while (first_) Remove(first_);
  }
  void ClearCachedNodes() {
    DeleteChain(cacheFirst_);
    cacheFirst_ = cacheLast_ = nullptr;
    cachedCount_ = 0;
  }

  Enumerator GetEnumerator() const { return Enumerator(this); }
  const_iterator begin() const { return const_iterator(this, first_); }
  const_iterator end() const { return const_iterator(this, nullptr); }

 private:
  void CheckVersion(size_t version) const {
    if (version != version_) throw FrameworkException("Collection was modified during enumeration.");
  }
  void CheckMember(const Node* node) const {
    if (!node || node->list_ != this) throw FrameworkException("Node is invalid.");
  }

  Node* Acquire(T value) {
    if (!cacheFirst_) {
      Node* made = new Node(std::move(value));
      made->owner_ = this;
      return made;
    }
    Node* node = cacheFirst_;
    cacheFirst_ = node->next_;
    if (!cacheFirst_) cacheLast_ = nullptr;
    --cachedCount_;
    node->next_ = nullptr;
    node->value_ = std::move(value);
    return node;
  }
  Node* Adopt(std::unique_ptr<Node> node) {
    if (!node || node->owner_) throw FrameworkException("Node is invalid.");
    node->owner_ = this;
    return node.release();
  }
  void Release(Node* node) {
    node->value_ = T{};
    node->previous_ = nullptr;
    node->next_ = nullptr;
    if (cacheLast_)
      cacheLast_->next_ = node;
    else
      cacheFirst_ = node;
    cacheLast_ = node;
    ++cachedCount_;
  }
  // Links node before `before` (at the back when before is null).
  Node* LinkBefore(Node* before, Node* node) {
    Node* after = before ? before->previous_ : last_;
    node->previous_ = after;
    node->next_ = before;
    node->list_ = this;
    (after ? after->next_ : first_) = node;
    (before ? before->previous_ : last_) = node;
    ++count_;
    ++version_;
    return node;
  }
  void Unlink(Node* node) {
    (node->previous_ ? node->previous_->next_ : first_) = node->next_;
    (node->next_ ? node->next_->previous_ : last_) = node->previous_;
    node->list_ = nullptr;
    --count_;
    ++version_;
  }
  static void DeleteChain(Node* node) {
    while (node) {
      Node* next = node->next_;
      delete node;
      node = next;
    }
  }

  Node* first_ = nullptr;
  Node* last_ = nullptr;
  size_t count_ = 0;
  size_t version_ = 0;
  Node* cacheFirst_ = nullptr;
  Node* cacheLast_ = nullptr;
  size_t cachedCount_ = 0;
};

}  // namespace tv
