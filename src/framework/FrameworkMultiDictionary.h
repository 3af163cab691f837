#pragma once
// A map from a key to an ordered run of values. Every run lives in one shared FrameworkLinkedList:
// a key's values are contiguous, in insertion order, and closed by a sentinel node holding V{}. So
// appending to a key costs one lookup and one link, walking a key's values allocates nothing, and
// removed values go to the list's node cache. A key is present exactly while it has a value.
// Values are compared with ==; V{} should never be stored as a value (it is the sentinel's).
// Keys enumerate in insertion order. Main loop only.
#include <cstddef>
#include <utility>

#include "framework/FrameworkException.h"
#include "framework/FrameworkLinkedList.h"
#include "framework/FrameworkLinkedListRange.h"
#include "framework/OrderedMap.h"

namespace tv {

template <class K, class V>
class FrameworkMultiDictionary {
 public:
  using Range = FrameworkLinkedListRange<V>;
  using Map = OrderedMap<K, Range>;

  // (key, range) pairs in key order; raises on MoveNext after the dictionary changed.
  class Enumerator {
   public:
    Enumerator(const Map* map, const size_t* version) : map_(map), version_(version) {
      if (!map_ || !version_) throw FrameworkException("Dictionary is invalid.");
      Reset();
    }
    bool MoveNext() {
      if (*version_ != seenVersion_) throw FrameworkException("Collection was modified during enumeration.");
      if (next_ == map_->end()) return false;
      current_ = *next_;
      ++next_;
      return true;
    }
    const std::pair<K, Range>& Current() const { return current_; }
    void Reset() {
      seenVersion_ = *version_;
      next_ = map_->begin();
      current_ = {};
    }

   private:
    const Map* map_;
    const size_t* version_;
    size_t seenVersion_ = 0;
    typename Map::const_iterator next_;
    std::pair<K, Range> current_{};
  };

  FrameworkMultiDictionary() = default;
  FrameworkMultiDictionary(const FrameworkMultiDictionary&) = delete;
  FrameworkMultiDictionary& operator=(const FrameworkMultiDictionary&) = delete;

  // Number of keys.
  size_t Count() const { return dictionary_.size(); }

  // The key's range; for an absent key the invalid, empty range.
  Range operator[](const K& key) const {
    auto found = dictionary_.find(key);
    return found == dictionary_.end() ? Range() : found->second;
  }
  bool Contains(const K& key) const { return dictionary_.contains(key); }
  bool Contains(const K& key, const V& value) const {
    auto found = dictionary_.find(key);
    return found != dictionary_.end() && found->second.Contains(value);
  }
  bool TryGetValue(const K& key, Range& range) const {
    auto found = dictionary_.find(key);
    if (found == dictionary_.end()) return false;
    range = found->second;
    return true;
  }

  void Add(const K& key, V value) {
    if (auto found = dictionary_.find(key); found != dictionary_.end()) {
      linkedList_.AddBefore(found->second.Terminal(), std::move(value));
      return;
    }
    auto* first = linkedList_.AddLast(std::move(value));
    auto* terminal = linkedList_.AddLast(V{});
    dictionary_.try_emplace(key, Range(first, terminal));
    ++version_;
  }

  // Removes the key's first value equal to value; false when the key or the value is absent.
  bool Remove(const K& key, const V& value) {
    auto found = dictionary_.find(key);
    if (found == dictionary_.end()) return false;
    Range& range = found->second;
    for (auto* node = range.First(); node && node != range.Terminal(); node = node->Next()) {
      if (!(node->Value() == value)) continue;
      if (node == range.First()) {
        auto* next = node->Next();
        if (next == range.Terminal()) {
          linkedList_.Remove(next);
          dictionary_.erase(found);
        } else {
          range = Range(next, range.Terminal());
        }
        ++version_;
      }
      linkedList_.Remove(node);
      return true;
    }
    return false;
  }

  // Removes the key with all its values and its sentinel; false when the key is absent.
  bool RemoveAll(const K& key) {
    auto found = dictionary_.find(key);
    if (found == dictionary_.end()) return false;
    const Range range = found->second;
    dictionary_.erase(found);
    ++version_;
    for (auto* node = range.First(); node;) {
      auto* next = node->Next();
      const bool last = node == range.Terminal();
      linkedList_.Remove(node);
      if (last) break;
      node = next;
    }
    return true;
  }

  void Clear() {
    dictionary_.clear();
    linkedList_.Clear();
    ++version_;
  }

  Enumerator GetEnumerator() const { return Enumerator(&dictionary_, &version_); }
  typename Map::const_iterator begin() const { return dictionary_.begin(); }
  typename Map::const_iterator end() const { return dictionary_.end(); }

 private:
  FrameworkLinkedList<V> linkedList_;
  Map dictionary_;
  size_t version_ = 0;
};

}  // namespace tv
