#pragma once
// The world of the port building screen and port jump tests: the port world (PortFixture.h) with the
// shipped UI root, window templates and port map, the popups, a figure loader, its own level table, where
// every building stands on a stage the screens tell apart, and the feature table (the port locked until
// captain level 2, the collection until 4, the ship upgrade until 3; tests unlock what they need).
//
// Tables (file order):
//   Lobby 101 (phase 1, prosperity 10) -> 102 (level 2, phase 2, needs captain level 2, top).
//   Bakery 401 (bread every 60,000 ms, 1.5 a cycle = 90 an hour, store 100, one seat, prosperity 5) -> 402
//     (100 gold and two of item 10, 120,000 ms, one seat) -> 403 (phase 2, 2 a cycle, store 150, three
//     seats) -> 404 (phase 3, four seats, top).
//   Bank 501 (gold, one seat) -> 502 (100 gold, and among its items 50 gold and one of item 10, 60,000 ms).
//   Shipyard 201 -> 202: needs captain level 5, Lobby 102, main task 7002 and main stage 8002.
//   Museum 601 (top). Trading 701 (top). Dormitory 301 (level 0) -> 302.
//   Broken chains (types 8 and 9, one seat each): 801 -> 802 -> 801 again; 901 -> 999, which has no row.
//   Items: 1 gold, 2 diamonds, 3 bread, 10, 16 gold ticket, 17 bread ticket.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/RoleLoaderManager.h"
#include "framework/Register.h"
#include "lobby/UIJumpGuideWindow.h"
#include "lobby/UILobbyWindow.h"
#include "port/PortMap.h"
#include "port/PortMapBuilding.h"
#include "port/UIPortBuildingMenuWindow.h"
#include "port/UIPortBuildingUpgradeWindow.h"
#include "progression/FunctionManager.h"
#include "progression/RegisterTypes.h"
#include "sailing/RegisterSailingTypes.h"
#include "ship/RegisterTypes.h"
#include "ship/UIFormationRoomWindow.h"
#include "ship/UIPortBuildingDispatchTopPanel.h"
#include "tests/crew/CrewParts.h"
#include "tests/port/PortFixture.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"

namespace port_test {

// The label's text ("<none>" without one); whether the part is shown.
inline std::string TextOf(const engine::Ref<engine::Text>& text) {
  return text ? text->GetText() : "<none>";
}
template <class C>
bool Shown(const engine::Ref<C>& ref) {
  return ref && ref->GetObject().IsActiveSelf();
}
inline bool Shown(const engine::Ref<engine::Object>& ref) {
  return ref && ref->IsActiveSelf();
}

class PortScreensTest : public PortTest {
 protected:
  // The crew screens' part: the engine, UI, popup, widget, crew and lobby classes and the shipped UI root.
  crew_test::CrewScreens& screens = crew_test::AddCrewScreens(world);

  PortScreensTest() {
    tv::ship::RegisterTypes();
    tv::progression::RegisterTypes();
    tv::sailing::RegisterSailingTypes();
    tv::Register<tv::RoleLoaderManager>();
    // clang-format off
    world.Fill(data.tables->portBuildingList, data_test::Table({
        "buildingId\ttype\tphase\tlevel\tname\tupgradeId\tneedPlayerLevel\tneedPreId\tneedProgress\tneedMainStage\tneedMoney\tneedItem\tneedTime\toutputType\toutputCycle\toutputCount\toutputMax\troleMax\troleOutputCount\troleOutputMax\tbattleAddition\troleType\tactiveRoleLevel\tactiveEffect\tprosperity",
        "101\t1\t1\t1\t市政厅\t102\t0\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t0\t0\t0\t\t0\t0\t\t10",
        "102\t1\t2\t2\t市政厅\t0\t2\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t0\t0\t0\t\t0\t0\t\t20",
        "401\t4\t1\t1\t面包房\t402\t0\t0\t0\t0\t0\t\t0\t3\t60000\t1.5\t100\t1\t1\t10\t\t6\t5\t\t5",
        "402\t4\t1\t2\t面包房\t403\t0\t0\t0\t0\t100\t10,2\t120000\t3\t60000\t1.5\t100\t1\t1\t10\t\t6\t5\t\t5",
        "403\t4\t2\t3\t面包房\t404\t0\t0\t0\t0\t0\t\t60000\t3\t60000\t2\t150\t3\t1\t10\t\t6\t5\t\t8",
        "404\t4\t3\t4\t面包房\t0\t0\t0\t0\t0\t0\t\t60000\t3\t60000\t2\t150\t4\t1\t10\t\t6\t5\t\t9",
        "501\t5\t1\t1\t银行\t502\t0\t0\t0\t0\t0\t\t0\t1\t60000\t1\t50\t1\t1\t10\t\t5\t5\t\t5",
        "502\t5\t2\t2\t银行\t0\t0\t0\t0\t0\t100\t1,50;10,1\t60000\t1\t60000\t1\t50\t1\t1\t10\t\t5\t5\t\t6",
        "201\t2\t1\t1\t船坞\t202\t0\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t0\t0\t0\t\t0\t0\t\t5",
        "202\t2\t2\t2\t船坞\t0\t5\t102\t7002\t8002\t0\t\t0\t0\t0\t0\t0\t0\t0\t0\t\t0\t0\t\t6",
        "601\t6\t1\t1\t博物馆\t0\t0\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t0\t0\t0\t\t0\t0\t\t5",
        "701\t7\t1\t1\t贸易站\t0\t0\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t0\t0\t0\t\t0\t0\t\t5",
        "301\t3\t1\t0\t宿舍\t302\t0\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t0\t0\t0\t\t0\t0\t\t0",
        "302\t3\t1\t1\t宿舍\t0\t0\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t0\t0\t0\t\t0\t0\t\t1",
        "801\t8\t1\t1\t环\t802\t0\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t1\t0\t0\t\t0\t0\t\t0",
        "802\t8\t1\t2\t环\t801\t0\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t1\t0\t0\t\t0\t0\t\t0",
        "901\t9\t1\t1\t缺\t999\t0\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t1\t0\t0\t\t0\t0\t\t0"}));
    world.Fill(data.tables->portBuildingTypeList, data_test::Table({
        "type\tname\tnote", "1\t市政厅\t港口的中心", "4\t面包房\t烤面包", "2\t船坞\t修船"}));
    world.Fill(data.tables->propList, data_test::Table({
        "propId\tpropName\ttype\tquality", "1\t金币\t1\t1", "2\t钻石\t1\t4", "3\t面包\t1\t1", "10\t万能升星道具\t5\t3",
        "16\t金币券\t5\t2", "17\t面包券\t5\t2"}));
    // clang-format on
    world.Fill(
        data.tables->functionList,
        data_test::Table({"function_id\tunlock_condition\tlocked_notice", "1\t24,2\t船长等级达到2级后解锁",
                          "11\t24,4\t船长等级达到4级后解锁", "12\t24,3\t船长等级达到3级后解锁"}));
    tv::PortSave::self.Load();
    runtime().CreateObject("RoleLoader")->AddComponent<tv::RoleLoaderManager>();
    screens.Boot();
    AtMs(kStart);
    log().Clear();
  }

  // A map building of that kind at the world position, tied to its model (no port map or camera: its
  // screen position is its world position).
  tv::PortMapBuilding& MapBuilding(tv::EPortBuilding type, engine::Vector3 position = {}) {
    auto* building = world.Make<tv::PortMapBuilding>(std::string(tv::ToText(type)));
    building->ePortBuilding = type;
    building->m_portBuilding = port().m_buildingDic.at(static_cast<int32_t>(type));
    building->GetTransform().SetPosition(position);
    return *building;
  }
  // The picture of that kind on the shipped port map (entered by a jump).
  tv::PortMapBuilding& OnMap(tv::EPortBuilding type) {
    return *port().GetPortMap()->GetPortMapBuilding(type);
  }

  tv::UIPortBuildingUpgradeWindow& Upgrade(tv::EPortBuilding type) {
    auto& window = Window<tv::UIPortBuildingUpgradeWindow>();
    window.ShowWindow(MapBuilding(type));
    return window;
  }
  tv::UIPortBuildingMenuWindow& Menu(tv::EPortBuilding type, engine::Vector3 at = {540, 960, 0}) {
    auto& menu = Window<tv::UIPortBuildingMenuWindow>();
    menu.ShowWindow(MapBuilding(type, at));
    return menu;
  }
  // The crew assignment window's building header, shown and refreshed for the building.
  tv::UIPortBuildingDispatchTopPanel& Header(tv::EPortBuilding type) {
    tv::UIPortBuildingDispatchTopPanel& header =
        *Window<tv::UIFormationRoomWindow>().uIPortBuildingDispatchTopPanel;
    header.ShowPanel(port().m_buildingDic.at(static_cast<int32_t>(type)));
    header.RefreshShow();
    return header;
  }
  // The confirm dialog's message while it is open.
  std::string Alert() {
    auto* alert = tv::UI::instance->FindWindow<tv::UIAlertWindow>();
    return alert && alert->IsVisible() ? TextOf(alert->txtMsg) : "";
  }

  // --- jumps
  // The lobby on its Sail tab, as the player stands before a jump.
  tv::UILobbyWindow& Lobby() {
    auto& lobby = Window<tv::UILobbyWindow>();
    if (lobby.curLobbyBtn == tv::ELobbyBtnType::None) {
      lobby.ShowWindow(tv::ELobbyBtnType::Sail);
      world.Frames(2);
    }
    return lobby;
  }
  void Unlock(tv::EFunction function) {
    tv::FrameworkEntry::GetModule<tv::FunctionManager>()->m_unlockFunctions.push_back(
        static_cast<int32_t>(function));
  }
  // Frames until the port camera has stopped moving.
  void Arrive() {
    ASSERT_TRUE(world.RunUntil([this] { return port().GetPortMap() && !port().GetPortMap()->IsFocusing(); }));
    world.Frames(1);
  }
  std::vector<std::vector<std::string>> GuidePaths() {
    auto* guide = tv::UI::instance->FindWindow<tv::UIJumpGuideWindow>();
    return guide && guide->IsVisible() ? guide->m_clicks : std::vector<std::vector<std::string>>{};
  }
  bool InTown() {
    return Lobby().curLobbyBtn == tv::ELobbyBtnType::Town && port().GetPortMap() &&
           port().GetPortMap()->IsActive();
  }

  template <class W>
  W& Window() {
    W* window = tv::UI::instance->GetWindow<W>();
    EXPECT_NE(window, nullptr);
    return *window;
  }
  template <class W>
  bool Visible() {
    return tv::UI::instance->IsWindowVisible<W>();
  }
};

}  // namespace port_test
