/*
 * Passes true so that reached point rewards light the badge as well as finished tasks.
 */
#include "progression/RedDotRegularTask.h"

#include "framework/FrameworkEntry.h"
#include "progression/RegularTaskManager.h"

namespace tv {

int32_t RedDotRegularTask::GetCount() {
  return FrameworkEntry::GetModule<RegularTaskManager>()->HaveClaimableReward(true) ? 1 : 0;
}

}  // namespace tv
