#pragma once
// The shipped world at rest, for the checks that every name a shipped table or template gives leads to
// something shipped: every class of every folder registered (the game's own list), the asset root on
// assets/ and every table of assets/Config loaded, without a scene or a module; and the shipped templates
// as authored, with the guide's click paths read against them.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "app/GameTypes.h"
#include "data/Config.h"
#include "data/ConfigTables.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "framework/EnumNames.h"
#include "framework/EnumText.h"
#include "port/PortMap.h"
#include "port/PortMapBuilding.h"
#include "port/PortMapView.h"
#include "progression/UtilGuide.h"
#include "tests/data/DataParts.h"
#include "ui/UIAssets.h"
#include "ui/UIWindow.h"

namespace shipped_test {

// Copies of shipped templates as authored, built under a holder that stays inactive so nothing of them
// wakes, and the guide's click paths read against them.
class ShippedTemplates {
 public:
  explicit ShippedTemplates(engine::Runtime& runtime) : runtime_(runtime) {
    holder_ = runtime.CreateObject("ShippedTemplates");
    holder_->SetActive(false);
  }

  // A window the window manager can make: a registered window class whose template ships where it looks
  // (UI::GetWindow: the built-in "UIPrefab/<name>/<name>" first, then the addressable one of that key).
  // Null otherwise.
  std::shared_ptr<engine::ObjectTemplate> WindowTemplate(std::string_view name) {
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(name);
    if (!type || !type->IsA(typeid(tv::UIWindow))) return nullptr;
    const std::string key = "UIPrefab/" + std::string(name) + "/" + std::string(name);
    if (auto builtin = tv::UIAssets::FindBuiltinTemplate(runtime_, key)) return builtin;
    std::string reason;
    return runtime_.Service<engine::AssetStore>().TryLoad<engine::ObjectTemplate>(key + ".prefab", reason);
  }

  // A copy of the template as authored.
  engine::Object* Built(const engine::ObjectTemplate& objectTemplate) {
    return tv::UIAssets::Local_LoadInstance(&objectTemplate, holder_, false);
  }

  // What is wrong with a click path as the guide and the jump guide read it (UtilGuide::GetClickTransform):
  // "UI", the window's name, then a child path below the window's root; or "PORT", then a child path below
  // the port map's root. Each "/" step names a child of the object before it by its exact name
  // (Transform::Child): no index, no wildcard. Empty when it names an object of its template.
  std::string ClickProblem(const std::vector<std::string>& click) {
    const std::string text = tv::UtilGuide::ClickText(click);
    if (click.empty()) return "";
    if (click[0] == "UI") {
      if (click.size() != 3) return text + ": the guide reads \"UI\", a window and one child path";
      const auto window = WindowTemplate(click[1]);
      if (!window) return text + ": " + click[1] + " is no registered window with a shipped template";
      engine::Object* built = Built(*window);
      return Resolve(*built, built->GetTransform(), Split(click[2])) ? "" : text + ": no such object";
    }
    if (click[0] == "PORT") {
      if (click.size() != 2) return text + ": the guide reads \"PORT\" and one child path";
      std::string reason;
      const auto portMap = runtime_.Service<engine::AssetStore>().TryLoad<engine::ObjectTemplate>(
          tv::PortMap::kTemplatePath, reason);
      if (!portMap) return text + ": the port map does not load: " + reason;
      engine::Object* built = Built(*portMap);
      tv::PortMap* map = built->FindComponentBelow<tv::PortMap>(engine::Inactive::Include);
      if (!map) return text + ": the port map template holds no port map";
      StartMap(*map);
      return Resolve(*built, map->GetTransform(), Split(click[1])) ? "" : text + ": no such object";
    }
    return text + ": neither a window (\"UI\") nor the port map (\"PORT\")";
  }

 private:
  using Steps = std::span<const std::string>;

  // The object the steps lead to from `at`, inside the built tree `tree`; null when they lead nowhere.
  //
  // Some children exist only once the window has filled itself, so the template alone cannot show them;
  // they are read as the game makes them:
  // - A list item is named after its class or prototype and a number ("UIRoleMainItem0"): the step's
  //   name without its number (and a trailing "_") names the prototype in the tree (an object of that
  //   name, or one holding a component of that class) or the widget template of that class, and the rest
  //   of the path is read inside that prototype. The number itself depends on the player's state and is
  //   not checked. An item that takes a name of neither kind is not found.
  // - On the port map, a building's object and its overlay take the building's name (EPortBuilding) when
  //   the map starts: such a step matches the map's building of that type, or the overlay template, when
  //   the rest of the path resolves inside it.
  engine::Transform* Resolve(engine::Object& tree, engine::Transform& at, Steps steps) {
    if (steps.empty()) return &at;
    if (steps.front().empty()) return nullptr;
    if (engine::Transform* child = at.Child(steps.front())) return Resolve(tree, *child, steps.subspan(1));
    for (engine::Transform* made : MadeAs(tree, steps.front()))
      if (engine::Transform* found = Resolve(tree, *made, steps.subspan(1))) return found;
    return nullptr;
  }

  std::vector<engine::Transform*> MadeAs(engine::Object& tree, const std::string& step) {
    std::vector<engine::Transform*> made;
    for (const auto& member : tv::EnumNames<tv::EPortBuilding>::members) {
      if (tv::ToText(member.value) != step) continue;
      for (tv::PortMapBuilding* building :
           tree.FindComponentsBelow<tv::PortMapBuilding>(engine::Inactive::Include))
        if (building->ePortBuilding == member.value) made.push_back(&building->GetTransform());
      if (tv::PortMap* map = tree.FindComponentBelow<tv::PortMap>(engine::Inactive::Include);
          map && map->prefUIPortBuildingAppend)
        made.push_back(&Built(*map->prefUIPortBuildingAppend)->GetTransform());
      return made;
    }
    std::string stem = step;
    while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back()))) stem.pop_back();
    if (stem.size() == step.size()) return made;
    if (!stem.empty() && stem.back() == '_') stem.pop_back();
    if (stem.empty()) return made;
    for (engine::Object* object : AllBelow(tree)) {
      bool prototype = object->Name() == stem;
      for (engine::Component* component : object->Components())
        prototype = prototype || engine::ClassNameOf(typeid(*component)) == stem;
      if (prototype) made.push_back(&object->GetTransform());
    }
    if (made.empty() && engine::TypeRegistry::Global().Find(stem))
      for (const std::string& key : {"UIPrefab/Widgets/" + stem, "UIPrefab/" + stem + "/" + stem})
        if (const auto widget = tv::UIAssets::FindBuiltinTemplate(runtime_, key))
          made.push_back(&Built(*widget)->GetTransform());
    return made;
  }

  // What the map does to its tree when it starts (PortMap::Init): its buildings, specials, actors and
  // canvas go under its view.
  static void StartMap(tv::PortMap& map) {
    tv::PortMapView* view = map.portMapView.Get();
    if (!view) return;
    for (engine::Transform* moved : {map.transBuildings.Get(), map.transSpecials.Get(), map.transRoles.Get(),
                                     map.m_canvas ? &map.m_canvas->GetTransform() : nullptr})
      if (moved) moved->SetParent(&view->GetTransform(), engine::KeepWorld::Yes);
  }

  static std::vector<engine::Object*> AllBelow(engine::Object& root) {
    std::vector<engine::Object*> all{&root};
    for (size_t i = 0; i < all.size(); ++i)
      for (engine::Object* child : all[i]->Children()) all.push_back(child);
    return all;
  }

  // Transform::Child's steps, empty ones kept (an empty step names nothing).
  static std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> steps;
    for (size_t start = 0;;) {
      const size_t slash = path.find('/', start);
      steps.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
      if (slash == std::string::npos) return steps;
      start = slash + 1;
    }
  }

  engine::Runtime& runtime_;
  engine::Object* holder_ = nullptr;
};

class ShippedWorldTest : public testing_support::WorldTest {
 protected:
  data_test::Tables& tables = data_test::AddTables(world);

  ShippedWorldTest() {
    tv::app::RegisterGameTypes();
    runtime().Service<engine::AssetStore>().SetRoot(testing_support::SourceDir() / "assets");
    tv::Config::LoadSlots(tables.TableSlots(wordParamDic), false, runtime());
    log().Clear();
  }

  // Config's own slot, held here so that the tables under test stay the current ones.
  tv::ConfigWorldParamDic wordParamDic;
  ShippedTemplates templates{runtime()};
};

}  // namespace shipped_test
