/*
 * Decides how a reward id looks and applies that to the images a widget passes in. The id range
 * picks the fragment look or the normal icon, and FillIcon sets the sprites for it. Visibility is
 * left to the caller: UIRewardIcon switches its parts at once and then fills them, while other
 * widgets can delay the switch.
 */
#include "ui/UIRewardIcon.h"

#include <algorithm>
#include <string>

#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "ui/UI.h"

namespace tv {

// Quality 0 becomes 1 and 5 becomes 4, so a caller that subtracts 1 gets an index from 0 to 3.
int32_t RewardLook::ClampedQuality(int32_t id) {
  return std::clamp(DataCenter::GetRewardQuality(id), 1, static_cast<int32_t>(kQualityCount));
}

void RewardLook::SetSprite(engine::Image* image, std::string_view spriteName) {
  if (!image) return;
  image->SetSprite(UI::instance ? UI::instance->GetSprite(spriteName, ESpriteAtlasType::Common_Normal)
                                : nullptr);
}

void RewardLook::FillIcon(int32_t id, engine::Image* normalIcon, engine::Image* roleFragment,
                          engine::Image* roleFrame) {
  const std::string icon = DataCenter::GetRewardIcon(id);
  if (!IsFragmentId(id)) {
    SetSprite(normalIcon, icon);
    if (normalIcon) {
      // The scale is written for ordinary items too: an image that last showed a crew head at 0.85
      // must return to 1.
      const float scale = DataCenter::IsRoleId(id) ? kRoleIconScale : 1.0f;
      normalIcon->GetTransform().SetLocalScale({scale, scale, scale});
    }
    return;
  }
  SetSprite(roleFragment, icon);
  // Fragment 20003 belongs to crew 10003. The icon is already set by now, so an unknown crew
  // member still gets the new icon beside the old frame.
  const int32_t roleId = id - kFragmentOffset;
  const ConfigTables* tables = ConfigTables::Current();
  const auto role = tables ? tables->roleList.GetRoleById(roleId) : nullptr;
  if (!role) {
    engine::Log::Error("reward " + std::to_string(id) + ": no crew row " + std::to_string(roleId) +
                       " for the fragment frame");
    return;
  }
  SetSprite(roleFrame, role->GetFragmentFramePath());
}

engine::FieldList UIRewardIcon::Fields() {
  return engine::FieldsOf<UIRewardIcon>()
      .Field("imgNormalIcon", &UIRewardIcon::imgNormalIcon)
      .Field("objRoleFragment", &UIRewardIcon::objRoleFragment)
      .Field("imgRoleFragment", &UIRewardIcon::imgRoleFragment)
      .Field("imgRoleFrame", &UIRewardIcon::imgRoleFrame);
}

void UIRewardIcon::RefreshShow(int32_t id) {
  const bool fragment = RewardLook::IsFragmentId(id);
  RewardLook::SetActive(objRoleFragment.Get(), fragment);
  RewardLook::SetActive(imgNormalIcon, !fragment);
  RewardLook::FillIcon(id, imgNormalIcon.Get(), imgRoleFragment.Get(), imgRoleFrame.Get());
}

}  // namespace tv
