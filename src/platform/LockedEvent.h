#pragma once
// An event whose handlers may be added and removed from any thread: the list is locked, and raising calls
// a snapshot taken under the lock, outside it, so a handler may remove itself (or others) while raised;
// the change counts from the next raise. Handlers run in the order they were added, on the raising thread.
#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace tv {

template <class... Args>
class LockedEvent {
 public:
  using Handler = engine::Delegate<void(Args...)>;

  // A comparable delegate (an owner-and-member binding, or a tokened function), so it can be removed.
  void Add(Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.push_back(std::move(handler));
  }
  // Removes the first handler equal to this one; false when there is none.
  bool Remove(const Handler& handler) {
    std::lock_guard lock(mutex_);
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
      if (*it == handler) {
        handlers_.erase(it);
        return true;
      }
    }
    return false;
  }
  size_t Count() const {
    std::lock_guard lock(mutex_);
    return handlers_.size();
  }

  void Invoke(Args... args) const {
    std::vector<Handler> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = handlers_;
    }
    for (const Handler& handler : snapshot) handler(args...);
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Handler> handlers_;
};

}  // namespace tv
