#pragma once
// The world of the port building screen tests: the port world (PortFixture.h) with the shipped UI root
// and window templates, the popups, and its own level table, where every building stands on a stage
// the screens tell apart.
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

#include "crew/RegisterTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "lobby/RegisterTypes.h"
#include "port/PortMapBuilding.h"
#include "progression/RegisterTypes.h"
#include "ship/RegisterTypes.h"
#include "tests/port/PortFixture.h"
#include "ui/RegisterButtonTypes.h"
#include "ui/RegisterCrewWidgetTypes.h"
#include "ui/RegisterPopupTypes.h"
#include "ui/RegisterRedDotTypes.h"
#include "ui/RegisterRewardWidgetTypes.h"
#include "ui/RegisterTypes.h"
#include "ui/UI.h"

namespace port_test {

class PortScreensTest : public PortTest {
 protected:
  PortScreensTest() {
    engine::RegisterEngineTypes();
    engine::RegisterUiTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    tv::ui::RegisterTypes();
    tv::ui::RegisterRedDotTypes();
    tv::ui::RegisterPopupTypes();
    tv::ui::RegisterButtonTypes();
    tv::ui::RegisterRewardWidgetTypes();
    tv::ui::RegisterCrewWidgetTypes();
    tv::crew::RegisterTypes();
    tv::ship::RegisterTypes();
    tv::lobby::RegisterTypes();
    tv::progression::RegisterTypes();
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
    tv::PortSave::self.Load();
    runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "assets");
    runtime().SetScreenSize({1080, 1920});
    auto root =
        runtime().Service<engine::AssetStore>().Load<engine::ObjectTemplate>("UI/UIRoot.prefab").Result();
    if (root) engine::Instantiate(*root);
    world.Frames(1);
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
  static std::string TextOf(const engine::Ref<engine::Text>& text) {
    return text ? text->GetText() : "<none>";
  }
  template <class C>
  static bool Shown(const engine::Ref<C>& ref) {
    return ref && ref->GetObject().IsActiveSelf();
  }
  static bool Shown(const engine::Ref<engine::Object>& ref) { return ref && ref->IsActiveSelf(); }
};

}  // namespace port_test
