/*
 * Draws one gift reward over a quality frame, as a crew head or as an icon with its count. Refresh
 * first hides all three of these parts, so a reused cell keeps nothing of its last entry, then
 * turns on those the id calls for.
 */
#include "progression/UINewGiftReward.h"

#include <string>

#include "crew/CrewUi.h"
#include "data/UtilSpritePath.h"
#include "framework/Log.h"
#include "progression/GiftWindowParts.h"

namespace tv {

engine::FieldList UINewGiftReward::Fields() {
  using R = UINewGiftReward;
  return engine::FieldsOf<R>()
      .Field("imgQuality", &R::imgQuality)
      .Field("imgHead", &R::imgHead)
      .Field("imgIcon", &R::imgIcon)
      .Field("txtCount", &R::txtCount);
}

void UINewGiftReward::Refresh(const RewardEntry& entry) {
  CrewUi::SetActive(imgHead, false);
  CrewUi::SetActive(imgIcon, false);
  CrewUi::SetActive(txtCount, false);
  if (entry.size() < 2) {
    Log::Error("新手礼包：奖励条目不完整");
    return;
  }
  const int32_t id = entry[0];
  CrewUi::SetSprite(imgQuality, UtilSpritePath::GetQualityBottom(id));
  if (gift_ui::IsFragmentId(id)) {
    CrewUi::SetActive(imgHead, true);
    // A fragment's id is 10000 above the id used for the head: 10023 gives the head of 23.
    CrewUi::SetSprite(imgHead, UtilSpritePath::GetRoleHeadPath(id - 10000));
    return;
  }
  CrewUi::SetActive(imgIcon, true);
  CrewUi::SetSprite(imgIcon, UtilSpritePath::GetPropIconPath(id));
  CrewUi::SetActive(txtCount, true);
  CrewUi::SetText(txtCount, std::to_string(entry[1]));
}

}  // namespace tv
