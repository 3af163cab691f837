#pragma once
// The local game server's clock: the system's wall clock plus an offset that tests and the command line
// may set, so the client can be shown any server time. Any thread may call it.
#include <atomic>
#include <chrono>
#include <cstdint>

namespace tv::devserver {

class ServerClock {
 public:
  void SetOffset(std::chrono::milliseconds offset) { offsetMillis_.store(offset.count()); }
  int64_t NowMillis() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() + offsetMillis_.load();
  }
  int64_t NowSeconds() const { return NowMillis() / 1000; }

 private:
  std::atomic<int64_t> offsetMillis_{0};
};

}  // namespace tv::devserver
