#pragma once
// The world of the port tests: the crew world (data centre, roster, event bus, save module) with the port
// module and the port's level table, a recording analytics SDK, a log of the port's events, and the
// buildings made by loading the port record (nothing stored: every building at its first row).
//
// Tables (file order Lobby, Bank, Bakery, Shipyard, Museum):
//   Lobby 101 -> 102 (level 2, needs player level 5, top).
//   Bank 501 -> 502 -> 503: gold every 60,000 ms, 1.5 a cycle, store 12; two seats for tag 5, each
//     member +0.5 a cycle and +4 store; with both seats at level 10 or more: +1 a cycle, +3 store and
//     damage up (8) +100; always attack (1) +10. 502 needs player level 3, Lobby 102, 100 gold and two
//     of item 10, and builds 120,000 ms; 503 needs 502's level again.
//   Bakery 401 -> 402: bread every 60,000 ms, 1.5 a cycle, store 100; three seats for tag 6.
//   Shipyard 201 -> 202 -> 203: 202 needs rows 999 (none), 102, 502 and 998 (none), main task 7002 and
//     main stage 8002; 203 needs main task 7999 and stage 8999, which have no rows.
//   Museum 601 -> 602; main tasks 7001, 7002; main stages 8001, 8002; items 3 (bread) and 10.
//   Crew: 10001 (tags 5, 6), 10002 (5), 10003 (5), 10004 (6) of the crew fixture.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/AnalyticsSdk.h"
#include "framework/FrameworkEntry.h"
#include "framework/PortEventArgs.h"
#include "framework/UtilTime.h"
#include "port/PortManager.h"
#include "port/PortSave.h"
#include "port/RegisterPortTypes.h"
#include "tests/crew/CrewParts.h"
#include "tests/support/EventLogSupport.h"

namespace port_test {

// "Output(type,increase)", "GetOutput(type,count,source)", "Dispatch", "Upgrade(type,level)".
class PortEventLog : public testing_support::EventLog {
 public:
  void Subscribe(tv::EventComponent& bus) {
    SubscribeTo(bus, {tv::PortBuildingOutputEventArgs::EventId, tv::PortBuildingGetOutputEventArgs::EventId,
                      tv::PortBuildingRoleDispatchEventArgs::EventId, tv::PortBuildingUpgradeEvent::EventId});
  }

 private:
  static std::string Type(const std::shared_ptr<tv::PortBuilding>& building) {
    return std::to_string(building && building->m_config ? building->m_config->type : -1);
  }
  void Record(const tv::GameEventArgs& e) override {
    if (const auto* output = dynamic_cast<const tv::PortBuildingOutputEventArgs*>(&e)) {
      std::ostringstream increase;
      increase << output->incrCount;
      lines_.push_back("Output(" + Type(output->portBuilding) + "," + increase.str() + ")");
    } else if (const auto* get = dynamic_cast<const tv::PortBuildingGetOutputEventArgs*>(&e)) {
      lines_.push_back("GetOutput(" + Type(get->portBuilding) + "," + std::to_string(get->getCount) + "," +
                       std::to_string(static_cast<int32_t>(get->propSource)) + ")");
    } else if (dynamic_cast<const tv::PortBuildingRoleDispatchEventArgs*>(&e)) {
      lines_.push_back("Dispatch");
    } else if (const auto* upgrade = dynamic_cast<const tv::PortBuildingUpgradeEvent*>(&e)) {
      lines_.push_back("Upgrade(" + Type(upgrade->portBuilding) + "," +
                       std::to_string(upgrade->portBuilding->m_config->level) + ")");
    }
  }
};

class PortTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);

  static constexpr int64_t kStart = int64_t{data_test::kDay} * 1000 + 12 * 3600 * 1000;

  PortTest() {
    tv::port::RegisterPortTypes();
    // clang-format off
    world.Fill(data.tables->portBuildingList, data_test::Table({
        "buildingId\ttype\tlevel\tname\tupgradeId\tneedPlayerLevel\tneedPreId\tneedProgress\tneedMainStage\tneedMoney\tneedItem\tneedTime\toutputType\toutputCycle\toutputCount\toutputMax\troleMax\troleOutputCount\troleOutputMax\tbattleAddition\troleType\tactiveRoleLevel\tactiveEffect",
        "101\t1\t1\t市政厅1级\t102\t0\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t0\t0\t0\t\t0\t0\t",
        "102\t1\t2\t市政厅2级\t0\t5\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t0\t0\t0\t\t0\t0\t",
        "501\t5\t1\t银行1级\t502\t0\t0\t0\t0\t0\t\t0\t1\t60000\t1.5\t12\t2\t0.5\t4\t1,10\t5\t10\t1,1;2,3;3,8,100",
        "502\t5\t2\t银行2级\t503\t3\t102\t0\t0\t100\t10,2\t120000\t1\t60000\t1.5\t12\t2\t0.5\t4\t1,10\t5\t10\t1,1;2,3;3,8,100",
        "503\t5\t3\t银行3级\t0\t0\t502\t0\t0\t0\t\t60000\t1\t60000\t2\t20\t2\t0.5\t4\t1,20\t5\t10\t",
        "401\t4\t1\t面包房1级\t402\t0\t0\t0\t0\t0\t\t0\t3\t60000\t1.5\t100\t3\t1\t10\t\t6\t5\t",
        "402\t4\t2\t面包房2级\t0\t0\t0\t0\t0\t0\t\t0\t3\t60000\t2\t100\t3\t1\t10\t\t6\t5\t",
        "201\t2\t1\t船坞1级\t202\t0\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t0\t0\t0\t\t0\t0\t",
        "202\t2\t2\t船坞2级\t203\t0\t999,102,502,998\t7002\t8002\t0\t\t0\t0\t0\t0\t0\t0\t0\t0\t\t0\t0\t",
        "203\t2\t3\t船坞3级\t0\t0\t0\t7999\t8999\t0\t\t0\t0\t0\t0\t0\t0\t0\t0\t\t0\t0\t",
        "601\t6\t1\t博物馆1级\t602\t0\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t0\t0\t0\t\t0\t0\t",
        "602\t6\t2\t博物馆2级\t0\t0\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t0\t0\t0\t\t0\t0\t"}));
    // clang-format on
    world.Fill(data.tables->propList,
               data_test::Table({"propId\tpropName\ttype", "3\t面包\t1", "10\t万能升星道具\t5"}));
    world.Fill(data.tables->mainTaskList, data_test::Table({"taskId\tname", "7001\t一", "7002\t二"}));
    world.Fill(data.tables->mainStageList, data_test::Table({"id\tname", "8001\t一", "8002\t二"}));
    AtMs(kStart);
    sdk_ = &engine::AnalyticsSdk::Create(runtime());
    portEvents_.Subscribe(*tv::EventComponent::instance);
    tv::PortSave::self.Load();
    log().Clear();
  }

  tv::PortManager& port() { return *tv::FrameworkEntry::GetModule<tv::PortManager>(); }
  tv::PortBuilding& Building(tv::EPortBuilding type) {
    return *port().m_buildingDic.at(static_cast<int32_t>(type));
  }
  tv::BaseRole& Member(int32_t roleId) { return *data.roster().GetRoleById(roleId); }
  void AtMs(int64_t ms) { tv::UtilTime::JuageServerTimeOffset(ms, runtime()); }
  // Delivers the queued events; the port's since the last look.
  std::vector<std::string> PortEvents() {
    tv::FrameworkEntry::Update(0, 0);
    data.events.Take();
    crew.crewEvents.Take();
    return portEvents_.Take();
  }
  int64_t PortVersion() { return saves.manager()->GetGameSaveDataVersion(tv::EGameSaveType::Port); }
  std::string StoredPort() { return saves.Stored(tv::EGameSaveType::Port); }

  engine::AnalyticsSdk* sdk_ = nullptr;
  PortEventLog portEvents_;
};

}  // namespace port_test
