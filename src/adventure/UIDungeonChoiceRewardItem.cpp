/*
 * Draws one reward tile from a [flag, prop id] pair and opens that item's details when tapped.
 * RefreshShow keeps its own copy of the pair, and OnClickReward takes the prop id from that copy,
 * so a tap needs neither the dungeon nor the row that filled the tile.
 */
#include "adventure/UIDungeonChoiceRewardItem.h"

#include <algorithm>
#include <utility>

#include "adventure/UIDungeonChoiceWindow.h"
#include "data/ConfigTables.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "ui/UI.h"
#include "ui/UIItemDetailsWindow.h"

namespace tv {
namespace {

// Hidden (and cleared) when the item has no row.
void ShowImage(engine::Image* image, bool shown, std::shared_ptr<engine::Sprite> sprite) {
  if (!image) return;
  // A hidden image also drops its sprite, so a reused tile does not hold on to the previous item's
  // picture.
  image->SetSprite(shown ? std::move(sprite) : nullptr);
  image->GetObject().SetActive(shown);
}

}  // namespace

engine::FieldList UIDungeonChoiceRewardItem::Fields() {
  using T = UIDungeonChoiceRewardItem;
  return engine::FieldsOf<T>()
      .Field("imgFrame", &T::imgFrame)
      .Field("imgIcon", &T::imgIcon)
      .Field("imgFirstPass", &T::imgFirstPass)
      .Field("btnItem", &T::btnItem)
      .Field("qualitySpName", &T::qualitySpName);
}

void UIDungeonChoiceRewardItem::Awake() {
  engine::Behaviour::Awake();
  engine::Button* button = btnItem.Get();
  // Falls back to a button on the tile's own object when the field is not set.
  if (!button) button = GetObject().GetComponent<engine::Button>();
  if (button) button->onClick.Add(engine::Bind<&UIDungeonChoiceRewardItem::OnClickReward>(this));
}

void UIDungeonChoiceRewardItem::RefreshShow(const std::vector<int32_t>& propInfo, bool showFirstPass) {
  mPropInfo = propInfo;
  GetObject().SetActive(true);
  // Absent entries read as 0, so a lone [1] gives flag 1 and prop id 0.
  const int32_t flag = propInfo.size() > 0 ? propInfo[0] : 0;
  const int32_t propId = propInfo.size() > 1 ? propInfo[1] : 0;
  const ConfigProp* row = ConfigTables::PropRow(propId);
  std::shared_ptr<engine::Sprite> icon;
  std::shared_ptr<engine::Sprite> frame;
  if (row && UI::instance) {
    icon = UI::instance->GetSprite(row->icon, ESpriteAtlasType::Common_Normal);
    if (!qualitySpName.empty()) {
      // Quality 1 to 5 picks its frame; anything outside stays on the nearest one.
      const int32_t last = static_cast<int32_t>(qualitySpName.size()) - 1;
      // With five names, quality 3 gives index 2, quality 0 gives 0 and quality 9 gives 4. The
      // empty test above is needed because std::clamp requires an upper bound not below 0.
      const int32_t index = std::clamp(row->quality - 1, 0, last);
      frame =
          UI::instance->GetSprite(qualitySpName[static_cast<size_t>(index)], ESpriteAtlasType::Common_Normal);
    }
  }
  ShowImage(imgIcon.Get(), row != nullptr, icon);
  ShowImage(imgFrame.Get(), row != nullptr, frame);
  if (engine::Image* badge = imgFirstPass.Get()) badge->GetObject().SetActive(showFirstPass && flag == 1);
}

void UIDungeonChoiceRewardItem::OnClickReward() {
  // Covers a tile that has never been filled, whose pair is still empty.
  if (mPropInfo.size() < 2 || !UI::instance) return;
  UIItemDetailsWindow* details = UI::instance->GetWindow<UIItemDetailsWindow>();
  if (!details) return;
  // Taking the go-to leaves the dungeon screen for the place it leads to.
  details->ShowWindow(
      mPropInfo[1], 0,
      [] {
        // Runs later than the tap, so it captures nothing from the tile and checks the UI again.
        if (UI::instance) UI::instance->HideWindow<UIDungeonChoiceWindow>();
      },
      0);
}

}  // namespace tv
