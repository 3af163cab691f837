#pragma once
// The crew trials module. Only what the trial progress record and the battle result screen read is here:
// the daily attempt limit, the stages (empty until the module's own work fills them at Init) and the
// index of the stage whose battle was started last.
#include <cstdint>
#include <memory>
#include <vector>

#include "adventure/Trials.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv {

class TrialsManager final : public FrameworkModule {
 public:
  TV_CLASS_NAME(TrialsManager);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // Set-up at the lobby login step, after the records have loaded; the module's own work fills it in.
  void Init() {}

  // The stage at that index; null when the index is negative or beyond the list.
  Trials* GetTrials(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= mTrialsList.size()) return nullptr;
    return mTrialsList[static_cast<size_t>(index)].get();
  }

  // The stages in table order.
  std::vector<std::shared_ptr<Trials>> mTrialsList;
  // Trial challenges allowed per day.
  int32_t mDailyLimit = 0;
  // The stage whose battle was started last.
  int32_t mCurChallengeIndex = 0;
};

}  // namespace tv
