#pragma once
// The world of the port map tests: the port screens' world (the shipped UI root and window templates, a
// figure loader) with its own level table, where every building kind has a row (the Bakery with three
// phases, free to upgrade, a minute to build), item icons in the common atlas, no crew owned, and the
// feature table with the ship upgrade (12) locked until captain level 3.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/RegisterTypes.h"
#include "battle/RoleLoaderManager.h"
#include "engine/ui/InputInjector.h"
#include "port/PortMap.h"
#include "port/PortMapBuilding.h"
#include "port/PortMapShip.h"
#include "port/UIPortBuildingAppend.h"
#include "progression/FunctionManager.h"
#include "tests/port/PortScreensFixture.h"
#include "tests/support/WindowListSupport.h"
#include "ui/UI.h"
#include "ui/UILitAlertItem.h"

namespace port_test {

class PortMapTest : public PortScreensTest {
 protected:
  PortMapTest() {
    tv::battle::RegisterTypes();
    // clang-format off
    world.Fill(data.tables->portBuildingList, data_test::Table({
        "buildingId\ttype\tphase\tlevel\tname\tupgradeId\tneedPlayerLevel\tneedPreId\tneedProgress\tneedMainStage\tneedMoney\tneedItem\tneedTime\toutputType\toutputCycle\toutputCount\toutputMax\troleMax",
        "101\t1\t1\t1\t市政厅1级\t102\t0\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t0",
        "102\t1\t2\t2\t市政厅2级\t0\t5\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t0",
        "201\t2\t1\t1\t船坞1级\t0\t0\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t0",
        "301\t3\t1\t1\t宿舍1级\t0\t0\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t0",
        "401\t4\t1\t1\t面包房1级\t402\t0\t0\t0\t0\t0\t\t60000\t3\t60000\t1.5\t10\t3",
        "402\t4\t2\t2\t面包房2级\t403\t0\t0\t0\t0\t0\t\t60000\t3\t60000\t2\t100\t3",
        "403\t4\t3\t3\t面包房3级\t0\t0\t0\t0\t0\t0\t\t0\t3\t60000\t2\t100\t3",
        "501\t5\t1\t1\t银行1级\t0\t0\t0\t0\t0\t0\t\t0\t1\t60000\t1.5\t12\t0",
        "601\t6\t1\t1\t博物馆1级\t0\t0\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t0",
        "701\t7\t1\t1\t交易所1级\t0\t0\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t0"}));
    world.Fill(data.tables->functionList, data_test::Table({
        "function_id\tunlock_condition\tlocked_notice", "12\t24,3\t船长等级达到3级后解锁"}));
    // clang-format on
    world.Fill(data.tables->propList,
               {{{"propId", 1}, {"propName", "金币"}, {"type", 6}, {"icon", "icon1"}},
                {{"propId", 3}, {"propName", "面包"}, {"type", 3}, {"icon", "icon3"}},
                {{"propId", 10}, {"propName", "万能升星道具"}, {"type", 4}, {"icon", "icon10"}}});
    tv::PortSave::self.Load();
    if (tv::UI::instance)
      tv::UI::instance->dicCommonAtlas[tv::ESpriteAtlasType::Common_Normal] =
          testing_support::MakeCommonAtlas({"icon1", "icon3", "icon10"});
    // The map's tests own the crew they walk.
    data.roster().dicRoles.clear();
    data.roster().dicRoleLabelCount.clear();
    log().Clear();
  }

  // The warnings and errors logged, but for sound cues (the game ships no cue table).
  std::vector<std::string> Problems() {
    std::vector<std::string> out;
    for (const auto& entry : log().Entries())
      if (entry.level >= engine::LogLevel::Warning && entry.text.rfind("Audio: no cue", 0) != 0)
        out.push_back(entry.text);
    return out;
  }
  // Enters the port (the map made on the first entry) and runs a frame (the camera's set-up).
  tv::PortMap& Enter() {
    port().Into();
    world.Frames(1);
    return *port().GetPortMap();
  }
  tv::PortMapBuilding& MapBuilding(tv::EPortBuilding type) {
    return *port().GetPortMap()->GetPortMapBuilding(type);
  }
  engine::Camera& Camera() { return *port().GetPortMap()->GetCamera(); }
  float CameraX() { return Camera().GetTransform().Position().x; }
  // A finger tap on the world point through the port camera (press next frame, release the one after).
  void TapWorld(engine::Vector3 point) {
    const engine::Vector3 screen = Camera().WorldToScreenPoint(point);
    engine::InputInjector(runtime()).Tap({screen.x, screen.y});
    world.Frames(2);
  }
  void TapBuilding(tv::EPortBuilding type) { TapWorld(MapBuilding(type).GetWorldPosition()); }
  // The texts of the toasts on screen.
  std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    if (!tv::UI::instance) return out;
    for (auto* item : tv::UI::instance->GetObject().FindComponentsBelow<tv::UILitAlertItem>())
      if (item->txtTip && item->GetObject().IsActiveInTree()) out.push_back(item->txtTip->GetText());
    return out;
  }
};

}  // namespace port_test
