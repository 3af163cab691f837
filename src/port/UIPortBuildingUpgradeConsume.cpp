/*
 * Fills one cost cell of the upgrade window and opens the item's details when it is tapped. Init
 * stores the id and count in mNeedProp before drawing, and OnClickConsume reads them back, so a
 * tap before the first Init does nothing.
 */
#include "port/UIPortBuildingUpgradeConsume.h"

#include <string>

#include "data/DataCenter.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/Util.h"
#include "ui/UI.h"
#include "ui/UIItemDetailsWindow.h"

namespace tv {

engine::FieldList UIPortBuildingUpgradeConsume::Fields() {
  using C = UIPortBuildingUpgradeConsume;
  return engine::FieldsOf<C>()
      .Field("imgBg", &C::imgBg)
      .Field("imgGold", &C::imgGold)
      .Field("txtGold", &C::txtGold);
}

void UIPortBuildingUpgradeConsume::Awake() {
  if (engine::Button* button = GetObject().GetComponent<engine::Button>())
    button->onClick.Add(engine::Bind<&UIPortBuildingUpgradeConsume::OnClickConsume>(this));
}

void UIPortBuildingUpgradeConsume::Init(int32_t propId, int32_t count) {
  mNeedProp = std::vector<int32_t>{propId, count};
  // The frame sprite's name ends in the item's quality, so quality 4 asks for
  // universal_img_role04.
  if (engine::Image* bg = imgBg.Get(); bg && UI::instance)
    bg->SetSprite(
        UI::instance->GetSprite("universal_img_role0" + std::to_string(DataCenter::GetRewardQuality(propId)),
                                ESpriteAtlasType::Common_Normal));
  if (UIPropIcon* icon = imgGold.Get()) icon->RefreshShow(propId);
  const DataCenterProp* props = records::Props();
  // Without player records the cell shows 0 owned and takes the short colour. The owned number
  // goes through GetShowNum, while the needed count is written out in full.
  const int32_t owned = props ? props->GetPropCount(propId) : 0;
  const bool enough = props && props->HaveEnoughProp(propId, count);
  if (engine::Text* text = txtGold.Get()) {
    text->SetText(Util::GetShowNum(owned, false, 1) + "/" + std::to_string(count));
    text->SetColor(Util::HexToColor(enough ? enoughColor : shortColor));
  }
}

void UIPortBuildingUpgradeConsume::OnClickConsume() {
  if (!mNeedProp || mNeedProp->size() < 2 || !UI::instance) return;
  UIItemDetailsWindow* details = UI::instance->GetWindow<UIItemDetailsWindow>();
  if (!details) return;
  details->ShowWindow((*mNeedProp)[0], (*mNeedProp)[1],
                      [] {
                        // The callback captures nothing, so it does not depend on this cell still
                        // existing, and it checks UI::instance again because it runs later.
                        if (UI::instance) UI::instance->HideWindow("UIPortBuildingUpgradeWindow");
                      },
                      0);
}

}  // namespace tv
