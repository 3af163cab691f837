/*
 * Writes the shop module's DataShop as JSON text and reads it back, going through the module
 * itself, so nothing is held here between a save and a load.
 */
#include "progression/ShopSave.h"

#include <memory>

#include "data/JsonWriter.h"
#include "framework/FrameworkEntry.h"
#include "progression/ShopManager.h"

namespace tv {

std::optional<std::string> ShopSave::ToJson(std::string* error) {
  JsonWriter out;
  FrameworkEntry::GetModule<ShopManager>()->dataShop.ToJson(out);
  if (!out.Ok() && error) *error = out.Error();
  return out.Take();
}

void ShopSave::Save() {
  std::string error;
  const std::optional<std::string> json = ToJson(&error);
  SaveWritten(json, error);
}

void ShopSave::Load() {
  const std::shared_ptr<ShopManager> shop = FrameworkEntry::GetModule<ShopManager>();
  // Start from a fresh, initialised DataShop, so nothing from an earlier load stays when the
  // record is read.
  shop->dataShop = DataShop();
  shop->dataShop.Init();
  LoadJson([&shop](const JsonValue& root) { shop->dataShop.FromJson(root); });
}

}  // namespace tv
