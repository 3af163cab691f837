#pragma once
// The ship view's part of a world: the view as the game ships it (assets/Boat, the real templates) on the
// ship record's world, a 1080 × 1920 screen, the crew model loader, the port and sailing modules the crew
// behaviour and the hull read, and the shipped crew behaviour rows, with helpers to make and set up the
// view.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "battle/RegisterTypes.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/render/RegisterRenderTypes.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/ResLoader.h"
#include "framework/ShipEventArgs.h"
#include "port/RegisterTypes.h"
#include "sailing/RegisterTypes.h"
#include "sailing/SailingManager.h"
#include "ship/BoatManager.h"
#include "ship/RegisterTypes.h"
#include "tests/data/DataParts.h"
#include "tests/ship/ShipFixture.h"
#include "tests/support/TestWorld.h"

namespace ship_scene_test {

class ShipScene {
 public:
  explicit ShipScene(testing_support::TestWorld& world) : world_(world) {
    data_test::PlayerData& data = data_test::AddPlayerData(world);
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    tv::battle::RegisterTypes();
    tv::ship::RegisterTypes();
    tv::port::RegisterTypes();
    tv::sailing::RegisterTypes();
    world.runtime().SetScreenSize({1080, 1920});
    world.runtime().Service<engine::AssetStore>().SetRoot(Assets());
    // The shipped crew behaviour, so the figures' actors have their states.
    world.Fill(data.tables->roleAIList, Text("Config/role_ai.txt"));
    world.Fill(data.tables->roleAIChatList, Text("Config/role_ai_chat.txt"));
  }

  // The view object made from its template; null when it cannot be made.
  tv::BoatManager* MakeView() {
    engine::Object* object = tv::ResLoader::LoadPrefab(std::string(tv::BoatManager::kTemplatePath));
    return object ? object->GetComponent<tv::BoatManager>() : nullptr;
  }
  // The view made and set up at login, with the crew seated as the test seated them.
  tv::BoatManager& SetUpView() {
    tv::BoatManager* view = MakeView();
    EXPECT_NE(view, nullptr);
    view->InitBoatManager();
    return *view;
  }
  tv::SailingManager& sailing() { return *tv::FrameworkEntry::GetModule<tv::SailingManager>(); }
  static std::filesystem::path Assets() { return testing_support::SourceDir() / "assets"; }

 private:
  static std::string Text(const std::string& file) {
    std::ifstream in(Assets() / file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  testing_support::TestWorld& world_;
};

inline ShipScene& AddShipScene(testing_support::TestWorld& world) {
  return world.Add<ShipScene>();
}

}  // namespace ship_scene_test
