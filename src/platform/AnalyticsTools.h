#pragma once
// The game's reporter to the analytics service. Only the start and the play-time report exist so far;
// the other reports come with the analytics reporter itself. Main loop only.
#include <string_view>

namespace engine {
class Runtime;
}

namespace tv {

class AnalyticsTools {
 public:
  AnalyticsTools() = delete;

  // Starts the analytics service once: when its scene object exists, nothing happens; otherwise the
  // object is made, the service's own logging switched off and the service started (normal mode, the
  // local time zone).
  static void Init(engine::Runtime& runtime);

  // Sends GameTime {"game_time": seconds} and adds the seconds to the user's running "game_time".
  // Nothing is sent while the service has not been started.
  static void SendGameTime(engine::Runtime& runtime, float seconds);

  // The application id and receiver endpoint; empty until the deployment settings provide them.
  static constexpr std::string_view kAppId{};
  static constexpr std::string_view kServerUrl{};
};

}  // namespace tv
