/*
 * Fills one reward tile from an entry of numbers: the first picks the icon's sprite path, the
 * second is written out as plain decimal text.
 */
#include "progression/UIMainTaskDetailRewardItem.h"

#include <string>

#include "crew/CrewUi.h"
#include "data/UtilSpritePath.h"
#include "engine/core/Object.h"
#include "framework/Log.h"

namespace tv {

engine::FieldList UIMainTaskDetailRewardItem::Fields() {
  return engine::FieldsOf<UIMainTaskDetailRewardItem>()
      .Field("imgIcon", &UIMainTaskDetailRewardItem::imgIcon)
      .Field("txtCount", &UIMainTaskDetailRewardItem::txtCount);
}

void UIMainTaskDetailRewardItem::Init(const RewardEntry& entry) {
  // Both index reads below rely on this check; numbers after the second are ignored.
  if (entry.size() < 2) {
    Log::Error("UIMainTaskDetailRewardItem " + GetObject().Name() + ": a reward entry without a count");
    return;
  }
  CrewUi::SetSprite(imgIcon, UtilSpritePath::GetPropIconPath(entry[0]));
  CrewUi::SetText(txtCount, std::to_string(entry[1]));
}

}  // namespace tv
