#pragma once
// The crew trials module: builds the stages from the trials table at login (Init), holds the daily
// attempt limit, the index of the stage whose battle was started last (the battle result screen reads
// it) and counts the claimable star rewards. Main loop only.
#include <cstdint>
#include <memory>
#include <vector>

#include "adventure/Trials.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv {

class TrialsManager final : public FrameworkModule {
 public:
  TV_CLASS(TrialsManager, FrameworkModule);

  // Installs the trials record's forwarder to this module (ITrialsManager) on the current runtime.
  TrialsManager();
  ~TrialsManager() override;

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // Set-up at the lobby login step, after the records have loaded. An empty trials table changes
  // nothing. Otherwise: the stages rebuilt in table order with their stored stars, mCurChallengeIndex
  // 0, mDailyLimit = "trials_daily_limit" (0 when absent: no attempts), and the two red-dot providers
  // registered (star rewards and attempts).
  void Init();

  // The stage at that index; null when the index is negative or beyond the list.
  Trials* GetTrials(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= mTrialsList.size()) return nullptr;
    return mTrialsList[static_cast<size_t>(index)].get();
  }
  // Star-reward rows reached by TotalStar and not yet claimed.
  int32_t GetCanGetStarRewardCount() const;

  // The stages in table order.
  std::vector<std::shared_ptr<Trials>> mTrialsList;
  // Trial first wins allowed per day.
  int32_t mDailyLimit = 0;
  // The stage whose battle was started last.
  int32_t mCurChallengeIndex = 0;

 private:
  class LimitForwarder;
  std::shared_ptr<LimitForwarder> limitForwarder_;
};

}  // namespace tv
