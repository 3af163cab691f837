#pragma once
// The shipped world at rest, for the checks that every name a shipped table or template gives leads to
// something shipped: every class of every folder registered (the game's own list), the asset root on
// assets/ and every table of assets/Config loaded, without a scene or a module. Templates are built under
// a holder that stays inactive, so nothing of them wakes: what a check reads is the tree as authored.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "app/GameTypes.h"
#include "data/Config.h"
#include "data/ConfigTables.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "tests/data/DataParts.h"
#include "ui/UIAssets.h"
#include "ui/UIWindow.h"

namespace shipped_test {

class ShippedWorldTest : public testing_support::WorldTest {
 protected:
  data_test::Tables& tables = data_test::AddTables(world);

  ShippedWorldTest() {
    tv::app::RegisterGameTypes();
    runtime().Service<engine::AssetStore>().SetRoot(testing_support::SourceDir() / "assets");
    tv::Config::LoadSlots(tables.TableSlots(wordParamDic), false, runtime());
    holder_ = runtime().CreateObject("ShippedTemplates");
    holder_->SetActive(false);
    log().Clear();
  }

  // A window the window manager can make: a registered window class whose template ships where it looks
  // (UI::GetWindow: the built-in "UIPrefab/<name>/<name>" first, then the addressable one of that key).
  // Null otherwise.
  std::shared_ptr<engine::ObjectTemplate> WindowTemplate(std::string_view name) {
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(name);
    if (!type || !type->IsA(typeid(tv::UIWindow))) return nullptr;
    const std::string key = "UIPrefab/" + std::string(name) + "/" + std::string(name);
    if (auto builtin = tv::UIAssets::FindBuiltinTemplate(runtime(), key)) return builtin;
    std::string reason;
    return runtime().Service<engine::AssetStore>().TryLoad<engine::ObjectTemplate>(key + ".prefab", reason);
  }

  // A copy of the template as authored (nothing in it wakes).
  engine::Object* Built(const engine::ObjectTemplate& objectTemplate) {
    return tv::UIAssets::Local_LoadInstance(&objectTemplate, holder_, false);
  }

  // Config's own slot, held here so that the tables under test stay the current ones.
  tv::ConfigWorldParamDic wordParamDic;

 private:
  engine::Object* holder_ = nullptr;
};

}  // namespace shipped_test
