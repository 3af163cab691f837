/*
 * Fills the before/after rows that compare two level rows of a port building. RefreshRows is the
 * entry for a whole set: it filters the items with Applies, then calls Init on those left, which
 * reads both numbers through ValueOf. The kind set on each item decides both whether it is shown
 * and which number it reads.
 */
#include "port/UIPortBuildingUpgradeDataItem.h"

#include "data/ConfigPort.h"
#include "framework/Util.h"
#include "port/PortManager.h"

namespace tv {
namespace {

void SetActive(const engine::Ref<engine::Object>& ref, bool active) {
  if (engine::Object* object = ref.Get()) object->SetActive(active);
}

// None and unknown kinds do not apply, so an item whose kind was left at its default is hidden.
bool Applies(EPortBuildingData kind, const ConfigPortBuilding& shown) {
  switch (kind) {
    case EPortBuildingData::Output:
    case EPortBuildingData::Storage:
    case EPortBuildingData::Dispatch:
      return shown.outputType != 0;
    case EPortBuildingData::Prosperity:
      return true;
    default:
      return false;
  }
}

}  // namespace

engine::FieldList UIPortBuildingUpgradeDataItem::Fields() {
  using I = UIPortBuildingUpgradeDataItem;
  return engine::FieldsOf<I>()
      .Field("ePortBuildingData", &I::ePortBuildingData)
      .Field("txtBeforeValue", &I::txtBeforeValue)
      .Field("imgArrow", &I::imgArrow)
      .Field("txtAfterValue", &I::txtAfterValue)
      .Field("imgLine", &I::imgLine)
      .Field("imgUpArrow", &I::imgUpArrow);
}

int32_t UIPortBuildingUpgradeDataItem::ValueOf(EPortBuildingData kind, const ConfigPortBuilding& row) {
  switch (kind) {
    case EPortBuildingData::Output:
      return PortManager::GetHourOutput(row);
    case EPortBuildingData::Storage:
      return row.outputMax;
    case EPortBuildingData::Dispatch:
      return row.roleMax;
    case EPortBuildingData::Prosperity:
      return row.prosperity;
    default:
      return 0;
  }
}

void UIPortBuildingUpgradeDataItem::Init(bool notLast, const ConfigPortBuilding& beforeConfig,
                                         const ConfigPortBuilding* afterConfig) {
  SetActive(imgLine, notLast);
  const int32_t before = ValueOf(ePortBuildingData, beforeConfig);
  if (engine::Text* text = txtBeforeValue.Get()) text->SetText(Util::GetShowNum(before, false, 1));
  // The arrow and the after-value are switched on as well as off here, because the same item may
  // be filled again with or without an after row.
  SetActive(imgArrow, afterConfig != nullptr);
  if (engine::Text* text = txtAfterValue.Get()) text->GetObject().SetActive(afterConfig != nullptr);
  if (!afterConfig) {
    SetActive(imgUpArrow, false);
    return;
  }
  const int32_t after = ValueOf(ePortBuildingData, *afterConfig);
  // Only a strict rise counts: 120 to 150 gets upColor and the up arrow, while 120 to 120, or a
  // drop, gets keepColor and no arrow.
  const bool grows = after > before;
  if (engine::Text* text = txtAfterValue.Get()) {
    text->SetText(Util::GetShowNum(after, false, 1));
    text->SetColor(Util::HexToColor(grows ? upColor : keepColor));
  }
  SetActive(imgUpArrow, grows);
}

void UIPortBuildingUpgradeDataItem::RefreshRows(
    const std::vector<engine::Ref<UIPortBuildingUpgradeDataItem>>& items, const ConfigPortBuilding& shown,
    const ConfigPortBuilding& beforeConfig, const ConfigPortBuilding* afterConfig) {
  // Two passes are needed, since the last applying row, the one without a separator, is known only
  // once all items have been filtered.
  std::vector<UIPortBuildingUpgradeDataItem*> rows;
  for (const engine::Ref<UIPortBuildingUpgradeDataItem>& ref : items) {
    UIPortBuildingUpgradeDataItem* item = ref.Get();
    if (!item) continue;
    const bool applies = Applies(item->ePortBuildingData, shown);
    item->GetObject().SetActive(applies);
    if (applies) rows.push_back(item);
  }
  // With three applying rows, indexes 0 and 1 get a separator and 2 does not; a single row gets
  // none.
  for (size_t i = 0; i < rows.size(); ++i) rows[i]->Init(i + 1 < rows.size(), beforeConfig, afterConfig);
}

}  // namespace tv
