/*
 * Draws one reward of a crew collection into a reusable tile, resetting whatever the tile showed
 * for its previous reward.
 */
#include "crew/UIRoleCollectReward.h"

#include <string>

#include "crew/CrewUi.h"
#include "ui/UIRewardIcon.h"

namespace tv {

engine::FieldList UIRoleCollectReward::Fields() {
  using R = UIRoleCollectReward;
  return engine::FieldsOf<R>()
      .Field("imgBg", &R::imgBg)
      .Field("imgIcon", &R::imgIcon)
      .Field("objFragment", &R::objFragment)
      .Field("imgFragment", &R::imgFragment)
      .Field("imgFragmentFrame", &R::imgFragmentFrame)
      .Field("txtNum", &R::txtNum);
}

void UIRoleCollectReward::Refresh(const std::vector<int32_t>& reward) {
  // [1001, 5] gives id 1001 with count 5, [1001] gives count -1 and thus no number, and an empty
  // list gives id 0. A count of 0 is still shown.
  itemId = reward.empty() ? 0 : reward[0];
  count = reward.size() > 1 ? reward[1] : -1;
  CrewUi::SetActive(imgIcon, false);
  CrewUi::SetActive(objFragment, false);
  CrewUi::SetActive(txtNum, false);
  if (count >= 0) {
    CrewUi::SetActive(txtNum, true);
    CrewUi::SetText(txtNum, std::to_string(count));
  }
  RewardLook::FillIcon(itemId, imgIcon.Get(), imgFragment.Get(), imgFragmentFrame.Get());
  if (RewardLook::IsFragmentId(itemId))
    CrewUi::SetActive(objFragment, true);
  else
    CrewUi::SetActive(imgIcon, true);
  // Quality 1..4 becomes array index 0..3; without the clamp, quality 5 would read past the end.
  CrewUi::SetSprite(imgBg, qualitySpName[static_cast<size_t>(RewardLook::ClampedQuality(itemId) - 1)]);
}

}  // namespace tv
