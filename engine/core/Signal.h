#pragma once
// A list of listeners called in the order they were added. Invoke works on a snapshot, so listeners
// may add or remove listeners (themselves included) while it runs; removals take effect next time.
// Member bindings whose scene-object or component owner has been destroyed are skipped, and dropped
// from the list by the Invoke that meets them.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

using ListenerId = uint64_t;

template <class... Args>
class Signal {
 public:
  using Listener = Delegate<void(Args...)>;

  // Adds a callable; the returned id removes it.
  ListenerId Add(std::function<void(Args...)> fn) {
    auto listener = Listener::FromFunction(std::move(fn));
    ListenerId id = listener.Token();
    entries_.push_back({id, std::move(listener)});
    return id;
  }

  // Adds a comparable delegate (an owner-and-member pair, or a tokened function).
  ListenerId Add(Listener listener) {
    ListenerId id = Listener::NewToken();
    entries_.push_back({id, std::move(listener)});
    return id;
  }

  bool Remove(ListenerId id) {
    return EraseFirst([id](const Entry& e) { return e.id == id; });
  }

  // Removes the first listener equal to the delegate.
  bool Remove(const Listener& listener) {
    return EraseFirst([&listener](const Entry& e) { return e.listener == listener; });
  }

  bool Contains(const Listener& listener) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&listener](const Entry& e) { return e.listener == listener; });
  }

  void Clear() { entries_.clear(); }
  size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

  void Invoke(Args... args) const {
    if (entries_.empty()) return;
    std::vector<Entry> snapshot = entries_;
    bool metDestroyedOwner = false;
    for (const auto& entry : snapshot)
      if (!entry.listener.TryCall(args...)) metDestroyedOwner = true;
    if (metDestroyedOwner)
      std::erase_if(entries_, [](const Entry& e) { return e.listener.IsOwnerDestroyed(); });
  }
  void operator()(Args... args) const { Invoke(args...); }

  // Moves every listener out, leaving the signal empty.
  std::vector<Listener> TakeAll() {
    std::vector<Listener> out;
    out.reserve(entries_.size());
    for (auto& entry : entries_) out.push_back(std::move(entry.listener));
    entries_.clear();
    return out;
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
  };

  template <class Pred>
  bool EraseFirst(Pred pred) {
    auto found = std::find_if(entries_.begin(), entries_.end(), pred);
    if (found == entries_.end()) return false;
    entries_.erase(found);
    return true;
  }

  // Mutable so that a const Invoke can drop the bindings of destroyed owners.
  mutable std::vector<Entry> entries_;
};

}  // namespace engine
