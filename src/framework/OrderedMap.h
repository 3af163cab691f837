#pragma once
// The project's one insertion-ordered map, for every dictionary whose enumeration order the game can
// observe. Enumeration is in insertion order; assigning to an existing key keeps its place; erasing
// keeps the others' order; a new key always goes last (also after an erase). Lookups are hashed.
// Iterators and references stay valid until their own entry is erased (as for std::list).
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace tv {

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using size_type = size_t;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& entry : entries) insert(entry);
  }
  OrderedMap(const OrderedMap& other) {
    for (const auto& entry : other) insert(entry);
  }
  OrderedMap& operator=(const OrderedMap& other) {
    if (this != &other) {
      clear();
      for (const auto& entry : other) insert(entry);
    }
    return *this;
  }
  // A moved list keeps its nodes, so the index stays valid.
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() {
    index_.clear();
    entries_.clear();
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  const_iterator cbegin() const { return entries_.cbegin(); }
  const_iterator cend() const { return entries_.cend(); }

  iterator find(const K& key) {
    auto found = index_.find(&key);
    return found == index_.end() ? entries_.end() : found->second;
  }
  const_iterator find(const K& key) const {
    auto found = index_.find(&key);
    return found == index_.end() ? entries_.cend() : const_iterator(found->second);
  }
  bool contains(const K& key) const { return index_.find(&key) != index_.end(); }
  size_t count(const K& key) const { return contains(key) ? 1 : 0; }

  V& at(const K& key) {
    auto found = find(key);
    if (found == end()) throw std::out_of_range("OrderedMap: no such key");
    return found->second;
  }
  const V& at(const K& key) const {
    auto found = find(key);
    if (found == end()) throw std::out_of_range("OrderedMap: no such key");
    return found->second;
  }
  // The key's value; an absent key is added last with a default value.
  V& operator[](const K& key) { return try_emplace(key).first->second; }

  // Adds the entry last unless the key exists; the existing entry is left unchanged.
  std::pair<iterator, bool> insert(const value_type& entry) { return try_emplace(entry.first, entry.second); }
  std::pair<iterator, bool> insert(value_type&& entry) {
    return try_emplace(entry.first, std::move(entry.second));
  }
  template <class... Args>
  std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
    if (auto found = find(key); found != end()) return {found, false};
    entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::forward<Args>(args)...));
    auto added = std::prev(entries_.end());
    try {
      index_.emplace(&added->first, added);
    } catch (...) {
      entries_.pop_back();
      throw;
    }
    return {added, true};
  }
  // Replaces an existing key's value in place, or adds the key last.
  template <class M>
  std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
    if (auto found = find(key); found != end()) {
      found->second = std::forward<M>(value);
      return {found, false};
    }
    return try_emplace(key, std::forward<M>(value));
  }

  size_t erase(const K& key) {
    auto found = index_.find(&key);
    if (found == index_.end()) return 0;
    auto entry = found->second;
    index_.erase(found);
    entries_.erase(entry);
    return 1;
  }
  iterator erase(const_iterator position) {
    index_.erase(&position->first);
    return entries_.erase(position);
  }

 private:
  // The index points at the keys inside the entries, so each key is stored once.
  struct KeyHash {
    size_t operator()(const K* key) const { return Hash{}(*key); }
  };
  struct KeyEq {
    bool operator()(const K* a, const K* b) const { return KeyEqual{}(*a, *b); }
  };

  std::list<value_type> entries_;
  std::unordered_map<const K*, iterator, KeyHash, KeyEq> index_;
};

}  // namespace tv
