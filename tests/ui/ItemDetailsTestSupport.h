#pragma once
// Shared pieces of the item popup and jump guide tests: the window-manager fixture with the shipped UI
// root (interface camera, camera canvases) and the asset root at assets/, the popup classes and buttons
// registered, the tables of the item popup written inline, a Common_Normal atlas holding every sprite
// those rows name, and a data centre holding item 5 × 3. The feature module reads the sample's first
// function row (the port stays locked until captain level 2) and locks the dungeon types and the trials,
// so those jumps end with their notes.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "WindowTestSupport.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/RegisterTypes.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectTransform.h"
#include "framework/FrameworkEntry.h"
#include "framework/Register.h"
#include "lobby/JumpManager.h"
#include "lobby/RegisterTypes.h"
#include "progression/FunctionManager.h"
#include "ui/RegisterButtonTypes.h"
#include "ui/RegisterItemDetailsTypes.h"
#include "ui/UtilUI.h"

namespace ui_window_tests {

// The locked notes of the function table: the port, the three dungeon types, the trials.
inline constexpr const char* kPortLocked = "船长等级达到2级后解锁";
inline constexpr const char* kIslandLocked = "岛屿争夺未开放";
inline constexpr const char* kPiratesLocked = "海盗追猎未开放";
inline constexpr const char* kTreasureLocked = "寻宝之旅未开放";
inline constexpr const char* kTrialsLocked = "船员试炼未开放";

class ItemDetailsTest : public testing_support::WorldTest {
 protected:
  Windows& windows = AddWindows(world);

  ItemDetailsTest() {
    tv::data::RegisterTypes();
    tv::ui::RegisterButtonTypes();
    tv::ui::RegisterItemDetailsTypes();
    // The jumps of the access rows and the jump guide.
    tv::lobby::RegisterTypes();
    tv::Register<tv::FunctionManager>();
    runtime().Service<engine::AssetStore>().SetRoot(SourceRoot() / "assets");
    FillTables();
  }
  void FillTables() {
    world.Fill(tables_.propList, TableText({"propId\tpropName\tpropDes\tquality\tgetJumpId\ticon\tuseState",
                                            "2\t钻石\t珍贵的货币\t4\t6\ticon2\t0",  //
                                            "5\t罗盘\t指引方向\t2\t1,2,3,4,5\ticon5\t2",
                                            "6\t海图\t通往远方\t1\t8,9,10\ticon6\t0",  //
                                            "7\t酒桶\t可以打开\t1\t\ticon7\t1",
                                            "8\t旧钥匙\t无处可去\t1\t13\ticon8\t0",  //
                                            "9\t怪瓶\t用途不明\t1\t\ticon9\t3",
                                            "20001\t胡须猫碎片\t集齐可招募胡须猫\t3\t6\ticon20001\t0"}));
    world.Fill(tables_.jumpList,
               TableText({"jumpId\tjumpDes\tjumpPath\tparameters", "1\t前往副本一\tCopy\t1",
                          "2\t前往主线\tMainStage\t0", "3\t前往副本三\tCopy\t2", "4\t前往出航\tSailing\t0",
                          "5\t前往船员\tCrew\t0", "6\t前往商店\tShop\t0", "7\t前往副本七\tCopy\t3",
                          "8\t前往试炼\tTrials\t0", "9\t前往面包房\tBakery\t0", "10\t前往银行\tBank\t0",
                          "11\t前往交易所\tTrading\t0", "12\t前往远方\tFar\t0"}));
    world.Fill(tables_.functionList,
               TableText({"function_id\tunlock_condition\tlocked_notice", "1\t24,2\t船长等级达到2级后解锁",
                          "4\t24,9\t岛屿争夺未开放", "13\t24,9\t海盗追猎未开放", "14\t24,9\t寻宝之旅未开放",
                          "15\t24,9\t船员试炼未开放"}));
    world.Fill(tables_.roleList,
               TableText({"roleId\troleName\tquality\tmodelName", "10001\t胡须猫\t3\tcat01"}));
  }

  // The shipped UI root, a Common_Normal atlas with the fixture's sprites and a data centre holding
  // item 5 × 3.
  void BootShipped() {
    ASSERT_NO_FATAL_FAILURE(windows.BootShippedRoot());
    ui().dicCommonAtlas[tv::ESpriteAtlasType::Common_Normal] = MakeAtlas(
        {"universal_img_role01", "universal_img_role02", "universal_img_role03", "universal_img_role04",
         "icon2", "icon5", "icon6", "icon7", "icon8", "icon9", "fragments_purple", "icon_cat01_1"});
    dataCenter_ = runtime().CreateObject("DataCenter")->AddComponent<tv::DataCenter>();
    const std::array<int32_t, 2> compasses{5, 3};
    dataCenter_->m_dataCenterProp->AddProp(compasses, tv::PropSource::None, 0, true);
    log().Clear();
  }

  // Where the rectangle's centre is on screen, through the interface camera.
  engine::Vector2 ScreenCentre(const engine::Component& component) {
    const engine::RectTransform* rect = engine::RectTransform::Of(component.GetObject());
    const engine::Vector3 screen =
        ui().mUICamera->WorldToScreenPoint(tv::UtilUI::GetUICenterWorldPosition(*rect));
    return {screen.x, screen.y};
  }
  // A tap: the press lands next frame, the release (and click) the one after.
  void TapAt(engine::Vector2 screen) {
    engine::InputInjector(runtime()).Tap(screen);
    Frames(2);
  }
  void TapOn(const engine::Component& component) { TapAt(ScreenCentre(component)); }

  tv::ConfigTables tables_;
  tv::DataCenter* dataCenter_ = nullptr;
};

}  // namespace ui_window_tests
