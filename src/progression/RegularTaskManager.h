#pragma once
// The daily and weekly task module (created on first request). Only its lobby set-up and the question the
// task centre's badge asks exist yet; the tasks' own work fills in the rest and installs the answer.
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "progression/ETaskType.h"

namespace tv {

class RegularTaskManager final : public FrameworkModule {
 public:
  TV_CLASS(RegularTaskManager, FrameworkModule);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // Set-up at the lobby login step, after the records have loaded.
  void Init() {}
  // One task event from the task feeder, handed to updateProgressHook (nothing without one) until the
  // daily and weekly tasks take it themselves.
  void UpdateProgress(ETaskType eTaskType, const std::vector<int32_t>& parameters) const {
    if (updateProgressHook) updateProgressHook(eTaskType, parameters);
  }
  // The task centre has a claimable task, or (withPointRewards) a claimable point reward; answered by
  // haveClaimableRewardHook, false without one.
  bool HaveClaimableReward(bool withPointRewards) const {
    return haveClaimableRewardHook && haveClaimableRewardHook(withPointRewards);
  }

  std::function<bool(bool withPointRewards)> haveClaimableRewardHook;

  std::function<void(ETaskType, const std::vector<int32_t>&)> updateProgressHook;
};

}  // namespace tv
