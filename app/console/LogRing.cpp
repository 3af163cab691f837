/*
 * Keeps the newest log lines in a deque and counts lines per level, both under one mutex, then
 * hands each line to the next sink if there is one.
 */
#include "app/console/LogRing.h"

#include <algorithm>
#include <string>
#include <utility>

namespace tv::app {

// A capacity of 0 becomes 1, so Write never pops from an empty deque.
LogRing::LogRing(size_t capacity, std::shared_ptr<engine::LogSink> next)
    : capacity_(std::max<size_t>(1, capacity)), next_(std::move(next)) {}

void LogRing::Write(engine::LogLevel level, std::string_view text) {
  {
    std::lock_guard lock(mutex_);
    if (lines_.size() == capacity_) lines_.pop_front();
    lines_.push_back({level, std::string(text)});
    ++written_.at(static_cast<size_t>(level));
  }
  // Called after the lock is released, so a slow sink holds up no reader; lines from different
  // threads may reach it in another order.
  if (next_) next_->Write(level, text);
}

std::vector<engine::LogEntry> LogRing::Last(size_t count) const {
  std::lock_guard lock(mutex_);
  const size_t taken = std::min(count, lines_.size());
  return {lines_.end() - static_cast<std::ptrdiff_t>(taken), lines_.end()};
}

size_t LogRing::Size() const {
  std::lock_guard lock(mutex_);
  return lines_.size();
}

size_t LogRing::WrittenCount(engine::LogLevel level) const {
  std::lock_guard lock(mutex_);
  return written_.at(static_cast<size_t>(level));
}

}  // namespace tv::app
