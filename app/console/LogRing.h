#pragma once
// The console's log: a sink that keeps the last lines written, with their levels, and drops the oldest
// beyond its capacity; it may pass every line on to another sink as well. Install it with
// engine::Log::SetSink (a LogCapture alive at the time still takes the lines first). Safe to write from
// any thread.
#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace tv::app {

class LogRing final : public engine::LogSink {
 public:
  static constexpr size_t kDefaultCapacity = 1000;

  explicit LogRing(size_t capacity = kDefaultCapacity, std::shared_ptr<engine::LogSink> next = nullptr);

  void Write(engine::LogLevel level, std::string_view text) override;

  // The last `count` lines kept (all of them when fewer), oldest first.
  std::vector<engine::LogEntry> Last(size_t count) const;
  size_t Size() const;
  // The lines of the level written since the start, those dropped included.
  size_t WrittenCount(engine::LogLevel level) const;
  size_t Capacity() const { return capacity_; }

 private:
  const size_t capacity_;
  const std::shared_ptr<engine::LogSink> next_;
  mutable std::mutex mutex_;
  std::deque<engine::LogEntry> lines_;
  std::array<size_t, 3> written_{};
};

}  // namespace tv::app
