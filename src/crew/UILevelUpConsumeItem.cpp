/*
 * Shows one required item with the held and needed amounts, and opens that item's details on a
 * click. RefreshShow stores the three ids and amounts first, since OnClickItem reads them later.
 * It then chooses between the crew card and the plain item form, and each form has its own source
 * for the held count.
 */
#include "crew/UILevelUpConsumeItem.h"

#include "crew/CrewUi.h"
#include "crew/DataCenterRole.h"
#include "crew/UIRoleDetailWindow.h"
#include "crew/UIRoleMainWindow.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DataCenterProp.h"
#include "data/UtilSpritePath.h"
#include "engine/core/Delegate.h"
#include "framework/Util.h"
#include "ui/UI.h"
#include "ui/UIItemDetailsWindow.h"

namespace tv {

engine::FieldList UILevelUpConsumeItem::Fields() {
  using C = UILevelUpConsumeItem;
  return engine::FieldsOf<C>()
      .Field("objCard", &C::objCard)
      .Field("imgFragmentFrame", &C::imgFragmentFrame)
      .Field("imgHead", &C::imgHead)
      .Field("objItem", &C::objItem)
      .Field("imgIcon", &C::imgIcon)
      .Field("imgQualityBg", &C::imgQualityBg)
      .Field("txtCount", &C::txtCount)
      .Field("btnItem", &C::btnItem);
}

void UILevelUpConsumeItem::Awake() {
  if (btnItem) btnItem->onClick.Add(engine::Bind<&UILevelUpConsumeItem::OnClickItem>(this));
}

std::string UILevelUpConsumeItem::CountText(int64_t held, int64_t needed) {
  return Util::GetShowNum(held, false, 1) + "/" + Util::GetShowNum(needed, true, 1);
}

void UILevelUpConsumeItem::RefreshShow(int32_t role, int32_t item, int32_t count) {
  roleId = role;
  itemId = item;
  need = count;
  const DataCenter* dataCenter = DataCenter::instance;
  const ConfigTables* tables = ConfigTables::Current();
  int64_t held = 0;
  // Selects the quality background. In the card form it is replaced by the crew member's fragment
  // item, so the background follows the fragment and not item 10 itself.
  int32_t rowId = itemId;
  const bool card = itemId == kStarUpItem;
  CrewUi::SetActive(objCard, card);
  CrewUi::SetActive(objItem, !card);
  if (card) {
    const auto row = tables ? tables->roleList.GetRoleById(roleId) : nullptr;
    if (row) {
      CrewUi::SetSprite(imgFragmentFrame, row->GetFragmentFramePath());
      CrewUi::SetSprite(imgHead, row->GetRoleIconPath(EHeadType::square));
      rowId = row->GetFragmentPropId();
    }
    // Looked up by crew id, apart from the config row, so the count is filled in even when no row
    // was found for the images.
    if (dataCenter && dataCenter->m_dataCenterRole)
      held = dataCenter->m_dataCenterRole->GetTotalStarUpPropCount(roleId);
  } else {
    CrewUi::SetSprite(imgIcon, UtilSpritePath::GetPropIconPath(itemId));
    if (dataCenter && dataCenter->m_dataCenterProp) held = dataCenter->m_dataCenterProp->GetPropCount(itemId);
  }
  // An id without an item row is passed on as 0.
  const bool hasRow = tables && tables->propList.GetProp(rowId);
  CrewUi::SetSprite(imgQualityBg, UtilSpritePath::GetQualityBottom(hasRow ? rowId : 0));
  CrewUi::SetText(txtCount, CountText(held, need));
  // Compares the raw amounts, not the shortened text. Equal counts as enough: 5 held of 5 gives
  // kEnoughColor, 4 of 5 gives kShortColor.
  CrewUi::SetColor(txtCount, held < need ? kShortColor : kEnoughColor);
}

void UILevelUpConsumeItem::OnClickItem() {
  if (!UI::instance) return;
  UIItemDetailsWindow* details = UI::instance->GetWindow<UIItemDetailsWindow>();
  if (!details) return;
  // The go-to action captures nothing from this entry, so it can run after the entry is gone; it
  // looks the UI up again for the same reason.
  details->ShowWindow(
      itemId, need,
      [] {
        if (!UI::instance) return;
        UI::instance->HideWindow<UIRoleMainWindow>();
        UI::instance->HideWindow<UIRoleDetailWindow>();
      },
      roleId);
}

}  // namespace tv
