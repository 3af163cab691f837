/*
 * Reduces the battle pass module's answer on unclaimed rewards to a count of 1 or 0.
 */
#include "progression/RedDotBattlePass.h"

#include "framework/FrameworkEntry.h"
#include "progression/BattlePassManager.h"

namespace tv {

int32_t RedDotBattlePass::GetCount() {
  return FrameworkEntry::GetModule<BattlePassManager>()->HaveUnClaimedReward() ? 1 : 0;
}

}  // namespace tv
