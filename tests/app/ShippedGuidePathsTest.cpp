// Every click path of the shipped guide table names an object of the template it points into, read the
// way the guide finds its target (UtilGuide::GetClickTransform): "UI", the window's name, then a child
// path below the window's root; or "PORT", then a child path below the port map's root. Each "/" step
// names a child of the object before it, by its exact name (Transform::Child): no index, no wildcard.
#include <gtest/gtest.h>

#include <cctype>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "framework/EnumNames.h"
#include "framework/EnumText.h"
#include "framework/UtilString.h"
#include "port/PortMap.h"
#include "port/PortMapBuilding.h"
#include "port/PortMapView.h"
#include "progression/UtilGuide.h"
#include "tests/app/ShippedWorldSupport.h"

namespace shipped_test {
namespace {

using Steps = std::span<const std::string>;

class ShippedGuidePathsTest : public ShippedWorldTest {
 protected:
  // The object the steps lead to from `at`, inside the built tree `tree`; null when they lead nowhere.
  //
  // Some children exist only once the window has filled itself, so the template alone cannot show them;
  // they are read as the game makes them:
  // - A list item is named after its class or prototype and a number ("UIRoleMainItem0",
  //   "UIAdventureChapterItem2"): the step's name without its number (and a trailing "_") names the
  //   prototype in the tree (an object of that name, or one holding a component of that class) or the
  //   widget template of that class, and the rest of the path is read inside that prototype. The number
  //   itself depends on the player's state and is not checked.
  // - On the port map, a building's object and its overlay take the building's name (EPortBuilding) when
  //   the map starts: such a step matches the map's building of that type, or the overlay template, when
  //   the rest of the path resolves inside it.
  engine::Transform* Resolve(engine::Object& tree, engine::Transform& at, Steps steps) {
    if (steps.empty()) return &at;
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
        if (const auto widget = tv::UIAssets::FindBuiltinTemplate(runtime(), key))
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

  // What is wrong with the click path; empty when it names an object of its template.
  std::string Problem(const std::vector<std::string>& click) {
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
      const auto portMap = runtime().Service<engine::AssetStore>().TryLoad<engine::ObjectTemplate>(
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

  // Transform::Child's steps; an empty path (or an empty step) names nothing.
  static std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> steps;
    size_t start = 0;
    while (true) {
      const size_t slash = path.find('/', start);
      steps.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    for (const std::string& step : steps)
      if (step.empty()) return {"/"};
    return steps;
  }
};

TEST_F(ShippedGuidePathsTest, EveryGuideStepPointsAtAnObjectOfItsTemplate) {
  size_t checked = 0;
  for (const auto& row : tables.beginnerGuideList.values()) {
    if (row->type != 0 || !row->click) continue;  // lock steps point at nothing
    ++checked;
    EXPECT_EQ(Problem(*row->click), "") << "guide " << row->guideId << " step " << row->stepId;
  }
  EXPECT_GT(checked, 0u);
}

TEST_F(ShippedGuidePathsTest, APathIsReadAsTheGuideReadsIt) {
  using Click = std::vector<std::string>;
  const std::string box = "Content/boxContent/btnBox";
  const std::string card = "Content/panelRole/Scroll View/Viewport/Content/UIRoleMainItem0";
  struct Case {
    Click click;
    bool found;
  };
  const Case cases[] = {
      {{"UI", "UISailingWindow", box}, true},
      {{"UI", "UISailingWindow", "Content/boxContent/btnBoxes"}, false},
      {{"UI", "UISailingWindow", "Content//btnBox"}, false},
      {{"UI", "UISailingWindow", box + "\r"}, false},  // a CR LF file's last cell
      {{"UI", "UISailingWindow", "Content[0]/boxContent/btnBox"}, false},
      {{"UI", "UISailingWindow", "Content", "boxContent/btnBox"}, false},
      {{"UI", "UISailingWindows", box}, false},
      {{"UI", "SailingManager", box}, false},  // a class, but no window
      {{"UI", "UISailingWindow"}, false},
      {{"UI", "UIRoleMainWindow", card}, true},
      {{"UI", "UIRoleMainWindow", card + "/content/btnItem"}, true},
      {{"UI", "UIRoleMainWindow", card + "/imgNothing"}, false},
      {{"UI", "UIRoleMainWindow", "Content/panelRole/Scroll View/Viewport/Content/UIRoleCard0"}, false},
      {{"PORT", "ViewRect/Canvas/buildings/Bakery/imgResBg"}, true},
      {{"PORT", "ViewRect/Canvas/buildings/Bakery/imgNothing"}, false},
      {{"PORT", "ViewRect/Canvas/buildings/Bakehouse/imgResBg"}, false},
      {{"SHIP", "UISailingWindow", box}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Problem(c.click).empty(), c.found) << tv::UtilGuide::ClickText(c.click);
}

}  // namespace
}  // namespace shipped_test
