#pragma once
// A run of nodes of a FrameworkLinkedList: from First up to, not including, Terminal. Valid when both
// nodes are present and differ; the default range is the invalid, empty one. A range does not notice
// changes of its list: whoever keeps one keeps its nodes in place.
#include <cstddef>
#include <iterator>

#include "framework/FrameworkException.h"
#include "framework/FrameworkLinkedList.h"

namespace tv {

template <class T>
class FrameworkLinkedListRange {
 public:
  using Node = FrameworkLinkedListNode<T>;

  class Enumerator {
   public:
    explicit Enumerator(const FrameworkLinkedListRange& range) : range_(range) {
      if (!range_.IsValid()) throw FrameworkException("Range is invalid.");
      Reset();
    }
    bool MoveNext() {
      if (!current_ || current_ == range_.Terminal()) return false;
      value_ = current_->Value();
      current_ = current_->Next();
      return true;
    }
    const T& Current() const { return value_; }
    void Reset() {
      current_ = range_.First();
      value_ = T{};
    }

   private:
    FrameworkLinkedListRange range_;
    const Node* current_ = nullptr;
    T value_{};
  };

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
      node_ = node_->Next();
      if (node_ == terminal_) node_ = nullptr;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const const_iterator& other) const { return node_ == other.node_; }

   private:
    friend class FrameworkLinkedListRange;
    const_iterator(const Node* node, const Node* terminal)
        : node_(node == terminal ? nullptr : node), terminal_(terminal) {}
    const Node* node_ = nullptr;
    const Node* terminal_ = nullptr;
  };

  FrameworkLinkedListRange() = default;
  FrameworkLinkedListRange(Node* first, Node* terminal) : first_(first), terminal_(terminal) {
    if (!IsValid()) throw FrameworkException("Range is invalid.");
  }

  Node* First() const { return first_; }
  Node* Terminal() const { return terminal_; }
  bool IsValid() const { return first_ && terminal_ && first_ != terminal_; }

  // Nodes from First to Terminal (or to the list's end); 0 when invalid.
  size_t Count() const {
    if (!IsValid()) return 0;
    size_t count = 0;
    for (const Node* node = first_; node && node != terminal_; node = node->Next()) ++count;
    return count;
  }
  bool Contains(const T& value) const {
    if (!IsValid()) return false;
    for (const Node* node = first_; node && node != terminal_; node = node->Next())
      if (node->Value() == value) return true;
    return false;
  }

  // Raises "Range is invalid." on an invalid range.
  Enumerator GetEnumerator() const { return Enumerator(*this); }
  const_iterator begin() const {
    if (!IsValid()) throw FrameworkException("Range is invalid.");
    return const_iterator(first_, terminal_);
  }
  const_iterator end() const { return const_iterator(nullptr, terminal_); }

  bool operator==(const FrameworkLinkedListRange& other) const = default;

 private:
  Node* first_ = nullptr;
  Node* terminal_ = nullptr;
};

}  // namespace tv
