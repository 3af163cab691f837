#pragma once
// The sailing module. Only the offline flag, the pending level-up, the lobby set-up and the question the
// quick collection's badge asks exist so far; the sailing loop's own work fills in the rest.
#include <cstdint>
#include <functional>
#include <optional>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv {

// A rise of the player level waiting to be shown after box rewards.
struct DataUserLevelUpInfo {
  int32_t originLevel = 0;
  int32_t currentLevel = 0;
};

class SailingManager : public FrameworkModule {
 public:
  TV_CLASS_NAME(SailingManager);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // Set-up at the lobby login step, after the records have loaded; the module's own work fills it in.
  void Init() {}
  // Free quick box collections left today; answered by remainingFreeQuickGetBoxTimesHook, 0 without one.
  int32_t GetRemainingFreeQuickGetBoxTimes() {
    return remainingFreeQuickGetBoxTimesHook ? remainingFreeQuickGetBoxTimesHook() : 0;
  }

  // The offline catch-up since the last login or return from the background has run.
  bool isOfflineReward = false;
  // Set when the player level rose; cleared when the level-up window closes.
  std::optional<DataUserLevelUpInfo> dataUserLevelUpInfo;
  std::function<int32_t()> remainingFreeQuickGetBoxTimesHook;
};

}  // namespace tv
