/*
 * Fills one bag row from an owned item: the name comes from the item's table row, the count and id
 * from the item itself.
 */
#include "debug/UIBagItem.h"

#include <string>

#include "data/ConfigShop.h"
#include "data/ConfigTables.h"
#include "data/DataCenterProp.h"
#include "data/PlayerDataSupport.h"

namespace tv {

engine::FieldList UIBagItem::Fields() {
  using C = UIBagItem;
  return engine::FieldsOf<C>()
      .Field("txtName", &C::txtName)
      .Field("txtCount", &C::txtCount)
      .Field("txtId", &C::txtId);
}

void UIBagItem::Refresh(const DataProp& owned) {
  // A plain pointer: the row does not keep the item alive.
  prop = &owned;
  const ConfigTables* tables = player_data::Tables();
  config = tables ? tables->propList.GetProp(owned.GetPropId()) : nullptr;
  if (txtName) txtName->SetText(config ? config->propName : "");
  if (txtCount) txtCount->SetText(std::to_string(owned.GetNum()));
  if (txtId) txtId->SetText(std::to_string(owned.GetPropId()));
}

}  // namespace tv
