/*
 * Reduces the shop module's answer on a free box to a count of 1 or 0.
 */
#include "progression/RedDotShopBox.h"

#include "framework/FrameworkEntry.h"
#include "progression/ShopManager.h"

namespace tv {

int32_t RedDotShopBox::GetCount() {
  return FrameworkEntry::GetModule<ShopManager>()->CanClaimFreeBox() ? 1 : 0;
}

}  // namespace tv
