#pragma once
// The battle-pass module (created on first request). Only its lobby set-up and the question the pass's
// badge asks exist yet; the battle pass's own work fills in the rest and installs the answer.
#include <functional>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv {

class BattlePassManager final : public FrameworkModule {
 public:
  TV_CLASS(BattlePassManager, FrameworkModule);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // Set-up at the lobby login step, after the records have loaded.
  void Init() {}
  // A reached level's reward is not yet claimed; answered by haveUnClaimedRewardHook, false without one.
  bool HaveUnClaimedReward() const { return haveUnClaimedRewardHook && haveUnClaimedRewardHook(); }

  std::function<bool()> haveUnClaimedRewardHook;
};

}  // namespace tv
