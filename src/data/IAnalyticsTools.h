#pragma once
// What the player records report to analytics. The analytics reporter of the platform services implements
// it and installs itself as the runtime's service (runtime.SetService<IAnalyticsTools>); without one the
// records report nothing. Calls never fail their caller.
#include <cstdint>
#include <string_view>

#include "framework/GameEnums.h"

namespace tv {

class IAnalyticsTools {
 public:
  virtual ~IAnalyticsTools() = default;

  // One item gain (positive change) or spend (negative change).
  virtual void SendAddProp(int32_t propId, std::string_view propName, int32_t changeCount,
                           PropSource source) = 0;
  // After the profile has stored a new level; reads the level itself.
  virtual void SendUserLevelUp() = 0;
  // The shared analytics user id was just made (isNewUser).
  virtual void MarkNewUser() = 0;
};

}  // namespace tv
