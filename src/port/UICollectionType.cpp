/*
 * Runs one tab: InitItem gives it a kind and the window to report to, RefreshRedPoint works out
 * the dot from the config table, the preferences and the collection record, and a tap hands the
 * kind back to the window. InitItem has to come first, since until then the kind is 0 and there is
 * no window to tell.
 */
#include "port/UICollectionType.h"

#include <string>

#include "crew/CrewUi.h"
#include "data/ConfigTables.h"
#include "data/DataCenterCollection.h"
#include "data/PlayerPrefsUtil.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "port/UICollectionWindow.h"

namespace tv {

engine::FieldList UICollectionType::Fields() {
  return engine::FieldsOf<UICollectionType>()
      .Field("imgBg", &UICollectionType::imgBg)
      .Field("txtTypeName", &UICollectionType::txtTypeName)
      .Field("imgRedPoint", &UICollectionType::imgRedPoint);
}

void UICollectionType::Awake() {
  if (auto* button = GetObject().GetComponent<engine::Button>())
    button->onClick.Add(engine::Bind<&UICollectionType::OnClickItem>(this));
}

void UICollectionType::InitItem(int32_t kind, UICollectionWindow* window) {
  collectType = kind;
  collectWin = engine::Ref<UICollectionWindow>(window);
  CrewUi::SetText(txtTypeName, std::to_string(kind));
}

void UICollectionType::RefreshRedPoint() {
  CrewUi::SetActive(imgRedPoint, HaveRedPoint());
}

bool UICollectionType::HaveRedPoint() const {
  const ConfigTables* tables = ConfigTables::Current();
  const DataCenterCollection* antiques = records::Collection();
  const auto* rows = tables ? tables->collectionList.GetCollections(collectType) : nullptr;
  // Without rows for the kind or a collection record the dot stays off, even if a new mark is
  // stored in the preferences.
  if (!rows || !antiques) return false;
  for (const auto& row : *rows) {
    const int32_t id = row->collectionId;
    if (PlayerPrefsUtil::GetBool(PlayerPrefsUtil::CollectionRedPoint, id) || antiques->CanActivate(id) ||
        antiques->CanCollectionStarUp(id))
      return true;
  }
  return false;
}

void UICollectionType::OnClickItem() {
  // The tab keeps no selection of its own; if the reference yields no window, the tap is dropped.
  if (UICollectionWindow* window = collectWin.Get()) window->OnSelectType(collectType);
}

}  // namespace tv
