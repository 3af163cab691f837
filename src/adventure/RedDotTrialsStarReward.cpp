/*
 * Supplies the star-reward badge by passing on the trials manager's count unchanged.
 */
#include "adventure/RedDotTrialsStarReward.h"

#include "adventure/TrialsManager.h"
#include "framework/FrameworkEntry.h"

namespace tv {

int32_t RedDotTrialsStarReward::GetCount() {
  return FrameworkEntry::GetModule<TrialsManager>()->GetCanGetStarRewardCount();
}

}  // namespace tv
