#pragma once
// The ship view as the game ships it (assets/Boat, the real templates), on the ship record's world: a
// 1080 × 1920 screen, the crew model loader, the port and sailing modules the crew behaviour and the hull
// read, and helpers to make and set up the view.
#include <gtest/gtest.h>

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
#include "tests/ship/ShipFixture.h"

namespace ship_scene_test {

class ShipSceneTest : public ship_test::ShipTest {
 protected:
  ShipSceneTest() {
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    tv::battle::RegisterTypes();
    tv::ship::RegisterTypes();
    tv::port::RegisterTypes();
    tv::sailing::RegisterTypes();
    runtime().SetScreenSize({1080, 1920});
    runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "assets");
    // The shipped crew behaviour, so the figures' actors have their states.
    Load(tables_->roleAIList);
    Load(tables_->roleAIChatList);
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
};

}  // namespace ship_scene_test
