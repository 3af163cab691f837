/*
 * Draws an id and count as a tile. The RewardEntry overload of Refresh only checks the length and
 * forwards to the other one, which blanks the tile, turns on one of three looks chosen by the id,
 * and then sets the quality frame and the size. Sizes are computed from what Awake measured, so
 * Awake has to run before a scaling Refresh.
 */
#include "ui/UIRewardItem_Simple.h"

#include <string>

#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIRewardIcon.h"

namespace tv {

engine::FieldList UIRewardItem_Simple::Fields() {
  using T = UIRewardItem_Simple;
  return engine::FieldsOf<T>()
      .Field("imgQuality", &T::imgQuality)
      .Field("imgRoleFragment", &T::imgRoleFragment)
      .Field("imgRoleFrame", &T::imgRoleFrame)
      .Field("numText", &T::numText)
      .Field("fixContent", &T::fixContent)
      .Field("imgRole", &T::imgRole)
      .Field("imgRoleQuality", &T::imgRoleQuality)
      .Field("objRoleFragment", &T::objRoleFragment)
      .Field("objRole", &T::objRole)
      .Field("imgNormalIcon", &T::imgNormalIcon);
}

void UIRewardItem_Simple::Awake() {
  // Measured before any scaling, because SetScale overwrites the live size and the original could
  // not be read back afterwards.
  if (const engine::RectTransform* rect = engine::RectTransform::Of(GetObject()))
    originSize = rect->SizeDelta();
}

void UIRewardItem_Simple::Refresh(const RewardEntry& reward, float scale, int32_t fontSize) {
  if (reward.size() < 2) {
    engine::Log::Error("UIRewardItem_Simple " + GetObject().Name() + ": a reward needs [id, count], got " +
                       std::to_string(reward.size()) + " numbers");
    return;
  }
  Refresh(reward[0], reward[1], scale, fontSize);
}

void UIRewardItem_Simple::Refresh(int32_t id, int32_t count, float scale, int32_t fontSize) {
  HideAll();
  // HideAll covers the three looks but not the count. Without this line a tile reused with a
  // negative count would keep showing its previous number.
  RewardLook::SetActive(numText, false);
  propId = id;
  propNum = count;
  // Zero is still printed as "0"; a negative count leaves the number hidden and the font size
  // untouched.
  if (count >= 0) {
    if (engine::Text* text = numText.Get()) {
      text->GetObject().SetActive(true);
      text->SetText(std::to_string(count));
    }
    SetFontSize(fontSize);
  }
  // The fragment test comes first, so an id that passed both tests would get the fragment look.
  if (RewardLook::IsFragmentId(id)) {
    RewardLook::SetActive(objRoleFragment.Get(), true);
    RewardLook::FillIcon(id, nullptr, imgRoleFragment.Get(), imgRoleFrame.Get());
  } else if (DataCenter::IsRoleId(id)) {
    RewardLook::SetActive(objRole.Get(), true);
    ShowRole(id);
  } else {
    RewardLook::SetActive(imgNormalIcon, true);
    RewardLook::FillIcon(id, imgNormalIcon.Get(), nullptr, nullptr);
  }
  // Quality counts from 1 and the array from 0: quality 1 picks "universal_img_role01" at index 0,
  // quality 4 picks "universal_img_role04" at index 3. The clamped value has to stay within 1 to 4
  // to match the four names.
  RewardLook::SetSprite(imgQuality.Get(),
                        qualitySpName[static_cast<size_t>(RewardLook::ClampedQuality(id) - 1)]);
  SetScale(scale);
}

void UIRewardItem_Simple::ShowRole(int32_t id) {
  const ConfigTables* tables = ConfigTables::Current();
  const auto role = tables ? tables->roleList.GetRoleById(id) : nullptr;
  // Covers both missing tables and an id without a row. Refresh carries on afterwards and still
  // sets the quality frame and the scale.
  if (!role) {
    engine::Log::Error("UIRewardItem_Simple " + GetObject().Name() + ": no crew row " + std::to_string(id));
    return;
  }
  RewardLook::SetSprite(imgRole.Get(), role->GetRoleIconPath(EHeadType::square));
  RewardLook::SetSprite(imgRoleQuality.Get(), role->GetQualityIconPath());
}

void UIRewardItem_Simple::HideAll() {
  RewardLook::SetActive(objRoleFragment.Get(), false);
  RewardLook::SetActive(objRole.Get(), false);
  RewardLook::SetActive(imgNormalIcon, false);
}

void UIRewardItem_Simple::SetFontSize(int32_t size) {
  if (size == 0) return;
  if (engine::Text* text = numText.Get()) text->SetFontSize(size);
}

void UIRewardItem_Simple::SetScale(float scale) {
  if (scale == 0) return;
  // With an originSize of 100 × 100, scale 0.5 gives 50 × 50, and a later scale 2 gives 200 × 200
  // rather than 100 × 100.
  if (engine::RectTransform* rect = engine::RectTransform::Of(GetObject()))
    rect->SetSizeDelta({originSize.x * scale, originSize.y * scale});
  if (engine::Transform* content = fixContent.Get()) content->SetLocalScale({scale, scale, scale});
}

}  // namespace tv
