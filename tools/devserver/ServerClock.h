#pragma once
// The local game server's clock: the system's wall clock, or from the first Follow on a clock of its
// host's, plus an offset that tests and the command line may set, so the client can be shown any server
// time. Any thread may call it.
#include <atomic>
#include <chrono>
#include <cstdint>

namespace tv::devserver {

class ServerClock {
 public:
  void SetOffset(std::chrono::milliseconds offset) { offsetMillis_.store(offset.count()); }
  // The host's time now, in milliseconds since the epoch: the clock stands there until the next call.
  void Follow(int64_t unixMillis) { followedMillis_.store(unixMillis); }
  int64_t NowMillis() const {
    int64_t base = followedMillis_.load();
    if (base == kWallClock) {
      const auto now = std::chrono::system_clock::now().time_since_epoch();
      base = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    }
    return base + offsetMillis_.load();
  }
  int64_t NowSeconds() const { return NowMillis() / 1000; }

 private:
  static constexpr int64_t kWallClock = INT64_MIN;
  std::atomic<int64_t> offsetMillis_{0};
  std::atomic<int64_t> followedMillis_{kWallClock};
};

}  // namespace tv::devserver
