/*
 * Shows one item of a cost with its icon, quality frame and owned count against the needed one,
 * and opens the item's details on a click. RefreshShow keeps the id and count in mNeedProp, from
 * which OnClickConsume reads them, so a click matches the latest refresh.
 */
#include "ship/UIBoatLevelUpConsumptionItem.h"

#include <string>

#include "crew/CrewUi.h"
#include "crew/UILevelUpConsumeItem.h"
#include "data/ConfigTables.h"
#include "data/DataCenterProp.h"
#include "data/PlayerRecords.h"
#include "data/UtilSpritePath.h"
#include "engine/core/Delegate.h"
#include "framework/Log.h"
#include "ship/UIBoatWindow.h"
#include "ui/UI.h"
#include "ui/UIItemDetailsWindow.h"

namespace tv {

engine::FieldList UIBoatLevelUpConsumptionItem::Fields() {
  using T = UIBoatLevelUpConsumptionItem;
  return engine::FieldsOf<T>()
      .Field("imgIcon", &T::imgIcon)
      .Field("txtCount", &T::txtCount)
      .Field("imgBottom", &T::imgBottom)
      .Field("btnConsume", &T::btnConsume);
}

void UIBoatLevelUpConsumptionItem::Awake() {
  if (btnConsume) btnConsume->onClick.Add(engine::Bind<&UIBoatLevelUpConsumptionItem::OnClickConsume>(this));
}

void UIBoatLevelUpConsumptionItem::RefreshShow(const std::vector<int32_t>& needProp) {
  // Stored before the size check, so a list that is too short also turns the click off.
  mNeedProp = needProp;
  if (mNeedProp.size() < 2) {
    Log::Error("UIBoatLevelUpConsumptionItem: a cost row needs an item and a count; nothing shown");
    return;
  }
  const int32_t propId = mNeedProp[0];
  const int32_t need = mNeedProp[1];
  if (ConfigTables::PropRow(propId)) {
    if (UIPropIcon* icon = imgIcon.Get()) icon->RefreshShow(propId);
    CrewUi::SetSprite(imgBottom, UtilSpritePath::GetQualityBottom(propId));
  } else {
    Log::Error("UIBoatLevelUpConsumptionItem: the cost item " + std::to_string(propId) +
               " has no item row; shown without icon and frame");
    // The old picture is removed, or the row would go on showing an earlier item's icon beside the
    // new count.
    if (UIPropIcon* icon = imgIcon.Get())
      if (engine::Image* image = icon->image.Get()) image->SetSprite(nullptr);
    CrewUi::SetSprite(imgBottom, "");
  }
  const DataCenterProp* props = records::Props();
  // Without a prop record the player counts as owning none.
  const int64_t owned = props ? props->GetPropCount(propId) : 0;
  CrewUi::SetText(txtCount, UILevelUpConsumeItem::CountText(owned, need));
  // Owning exactly the needed number is enough: 10 of 10 takes the enough colour, 9 of 10 the
  // short one.
  CrewUi::SetColor(txtCount,
                   owned < need ? UILevelUpConsumeItem::kShortColor : UILevelUpConsumeItem::kEnoughColor);
}

void UIBoatLevelUpConsumptionItem::OnClickConsume() {
  if (!UI::instance || mNeedProp.size() < 2) return;
  UIItemDetailsWindow* details = UI::instance->GetWindow<UIItemDetailsWindow>();
  if (!details) return;
  // The callback captures nothing, so it does not depend on this row still existing when it runs,
  // and it tests UI::instance again for the same reason.
  details->ShowWindow(
      mNeedProp[0], mNeedProp[1],
      [] {
        if (UI::instance) UI::instance->HideWindow<UIBoatWindow>();
      },
      0);
}

}  // namespace tv
