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
  // A new crew member joined the roster (after it was added, so the roster's totals include it).
  virtual void SendAddCrew(int32_t roleId, std::string_view propName, int32_t quality, PropSource source) = 0;
  // Every save of the main-stage record reports the completed stage index.
  virtual void SendCompleteMainStage(int32_t stageIndex) = 0;
};

}  // namespace tv
