/*
 * Lists the bag with reused rows. Showing the window walks the bag's entries, takes a row for each
 * from items, fills it, then hides the rows beyond the last one used.
 */
#include "debug/UIBagWindow.h"

#include "data/DataCenterProp.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "sailing/SailingTilePool.h"

namespace tv {

engine::FieldList UIBagWindow::Fields() {
  using W = UIBagWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("uibagItem", &W::uibagItem)
      .Field("content", &W::content)
      .Field("btnBack", &W::btnBack);
}

void UIBagWindow::Awake() {
  UIWindow::Awake();
  if (btnBack) btnBack->onClick.Add(engine::Bind<&UIBagWindow::OnClickBack>(this));
}

void UIBagWindow::Show() {
  UIWindow::Show();
  RefreshShow();
}

void UIBagWindow::RefreshShow() {
  const DataCenterProp* props = records::Props();
  size_t used = 0;
  if (props) {
    engine::Object* parent = content ? &content->GetObject() : nullptr;
    for (const DataProp* prop : props->GetInBagProp()) {
      UIBagItem* row = sailing_tiles::PooledTile(items, used, uibagItem.Get(), parent);
      if (!row) break;
      row->GetObject().SetActive(true);
      row->Refresh(*prop);
      ++used;
    }
  }
  // Reached without bag data too: used is then 0, so rows left from an earlier show all count as
  // spare.
  sailing_tiles::HideSpareTiles(items, used);
}

}  // namespace tv
