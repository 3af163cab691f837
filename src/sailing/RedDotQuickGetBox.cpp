/*
 * Takes the badge number from the sailing module's own count of free quick collections.
 */
#include "sailing/RedDotQuickGetBox.h"

#include "framework/FrameworkEntry.h"
#include "sailing/SailingManager.h"

namespace tv {

int32_t RedDotQuickGetBox::GetCount() {
  return FrameworkEntry::GetModule<SailingManager>()->GetRemainingFreeQuickGetBoxTimes();
}

}  // namespace tv
