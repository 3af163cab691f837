#pragma once
// The world of the ship record tests: the crew world (data centre, event bus, save module) with its tables
// replaced by the ship's own, a recording analytics SDK, a ship scene whose room figures are recorded, and
// a log of the ship's events.
//
// Tables: ship levels 1-6 over stages 1-3 (level 1 seats captain + rooms 1, 2 of one seat each; level 2
// "1,5;2,10" conditions; level 6 three seats everywhere), each level up costs 5 of item 10; room skills of
// room 1 [5, 5, 6] (HP +50) and room 2 [5, 6, 6] (damage up 15), rooms 3-9 [7, 7, 7] (damage down 1);
// eight crew:
//   10001 tags 5|5 quality 5 power 1100    10002 tag 5 quality 4 power 490
//   10003 tag 6 quality 3 power 880        10004 tags 6|7 quality 2 power 770
//   10005 tag 7 quality 1 power 660        10006 tags 5|6 quality 3 power 1055, passive HP +10%
//   10007 and 10008 (powers 110, 120): a bond pair, each one's bond skill needs the other aboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crew/DataCenterRole.h"
#include "engine/platform/AnalyticsSdk.h"
#include "framework/ShipEventArgs.h"
#include "ship/Boat.h"
#include "ship/BoatManager.h"
#include "ship/BoatRoomManager.h"
#include "ship/DataBoatRoom.h"
#include "ship/DataCenterBoat.h"
#include "tests/crew/CrewParts.h"
#include "tests/support/EventLogSupport.h"

namespace ship_test {

// "Role(id,state)", "Power(old,new)", "Room(count,[old],[new])", "LevelUp" in delivery order.
class ShipEventLog : public testing_support::EventLog {
 public:
  void Subscribe(tv::EventComponent& bus) {
    SubscribeTo(bus, {tv::RoleInfoChangeEventArgs::EventId, tv::PowerChangeEventArgs::EventId,
                      tv::BoatRoomChangeEventArgs::EventId, tv::BoatLevelUpEventArgs::EventId});
  }

 private:
  static std::string Ids(const std::vector<int32_t>& ids) {
    std::string text;
    for (const int32_t id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    return "[" + text + "]";
  }
  void Record(const tv::GameEventArgs& e) override {
    if (const auto* role = dynamic_cast<const tv::RoleInfoChangeEventArgs*>(&e))
      lines_.push_back("Role(" + std::to_string(role->roleId) + ")");
    else if (const auto* power = dynamic_cast<const tv::PowerChangeEventArgs*>(&e))
      lines_.push_back("Power(" + std::to_string(power->originPower) + "," +
                       std::to_string(power->currentPower) + ")");
    else if (const auto* room = dynamic_cast<const tv::BoatRoomChangeEventArgs*>(&e))
      lines_.push_back("Room(" + std::to_string(room->roleCount) + "," + Ids(room->originRoleIds) + "," +
                       Ids(room->currentRoleIds) + ")");
    else if (dynamic_cast<const tv::BoatLevelUpEventArgs*>(&e))
      lines_.push_back("LevelUp");
  }
};

// The ship scene's room figures, as calls with the member's state at that moment.
class RecordingRoomManager : public tv::BoatRoomManager {
 public:
  void AddRoleModel(int32_t roleId, const tv::DataBoatRoom& room, tv::ESeatFormation isFormation) override {
    calls.push_back("add " + std::to_string(roleId) + " room " + std::to_string(room.roomIndex) +
                    (isFormation == tv::ESeatFormation::Inside ? " inside" : " outside") + State(roleId));
  }
  void RemoveRoleModel(int32_t roleId, const tv::DataBoatRoom& room) override {
    calls.push_back("remove " + std::to_string(roleId) + " room " + std::to_string(room.roomIndex) +
                    State(roleId));
  }
  void RefreshBoatRoom(const tv::DataBoatRoom& room) override {
    calls.push_back("refresh room " + std::to_string(room.roomIndex));
  }
  std::vector<std::string> calls;

 private:
  static std::string State(int32_t roleId) {
    const tv::BaseRole* role = tv::DataCenter::instance->m_dataCenterRole->GetRoleById(roleId);
    return role ? " state " + std::to_string(role->roleState.roleState) : "";
  }
};

class ShipTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);

  ShipTest() {
    FillShipTables(*data.tables);
    sdk_ = &engine::AnalyticsSdk::Create(runtime());
    shipEvents_.Subscribe(*tv::EventComponent::instance);
    log().Clear();
  }

  // The ship's tables above the crew tables; for a test that makes its own current tables.
  void FillShipTables(tv::ConfigTables& tables) {
    world.Fill(tables.boatList,
               data_test::Table(
                   {"boatLevel\tstage\tboxMax\troomLevel\tlevelUpCondition\tlevelUpProp",
                    "1\t1\t10\t1,1,0,0,0,0,0,0,0\t0\t10,5", "2\t1\t20\t2,1,1,0,0,0,0,0,0\t1,5;2,10\t10,5",
                    "3\t2\t30\t2,2,1,1,0,0,0,0,0\t0\t10,5", "4\t2\t40\t3,2,2,1,1,1,0,0,0\t0\t10,5",
                    "5\t3\t50\t3,3,2,2,1,1,1,1,1\t0\t10,5", "6\t3\t60\t3,3,3,3,3,3,3,3,3\t0\t10,5"}));
    std::string rooms = "roomId\troleType\teffect\n1\t5|5|6\t2,50\n2\t5|6|6\t8,15\n";
    for (int32_t roomId = 3; roomId <= 9; ++roomId) rooms += std::to_string(roomId) + "\t7|7|7\t9,1\n";
    world.Fill(tables.boatRoomSkillList, rooms);
    world.Fill(
        tables.skillList,
        data_test::Table({"skillId\tskillName\tskillType\teffectId1\teff1Attr\tuseRate\tmaxLevel\tcondition\t"
                          "fightingCapacity",
                          "2001\t坚韧\t2\t2\t1,10\t1,100\t3\t0\t1,0",
                          "3001\t同舟\t2\t3\t1,5\t1,100\t3\t1;10008\t1,0",
                          "3002\t共济\t2\t4\t1,6\t1,100\t3\t1;10007\t1,0"}));
    world.Fill(
        tables.roleList,
        data_test::Table({"roleId\troleName\tlistLabel\tbasicAttackValue\tbasicHPValue\tlistSkill\tquality\t"
                          "modelName",
                          "10001\ta\t5|5\t100\t1000\t\t5\tm", "10002\tb\t5\t90\t400\t\t4\tm",
                          "10003\tc\t6\t80\t800\t\t3\tm", "10004\td\t6|7\t70\t700\t\t2\tm",
                          "10005\te\t7\t60\t600\t\t1\tm", "10006\tf\t5|6\t50\t1005\t2001\t3\tm",
                          "10007\tg\t7\t10\t100\t3001\t2\tm", "10008\th\t7\t20\t100\t3002\t2\tm"}));
  }

  // A ship scene whose model's room figures are recorded.
  RecordingRoomManager& Figures() {
    if (!figures_) {
      engine::Object* scene = runtime().CreateObject("BoatManager");
      auto* manager = scene->AddComponent<tv::BoatManager>();
      auto* model = runtime().CreateObject("Boat", scene)->AddComponent<tv::Boat>();
      figures_ = model->GetObject().AddComponent<RecordingRoomManager>();
      model->boatRoomManager = engine::Ref<tv::BoatRoomManager>(figures_);
      manager->boat = engine::Ref<tv::Boat>(model);
    }
    return *figures_;
  }
  // Owns the members (free) and loads the ship (nothing stored: a new ship).
  void OwnAndLoad(std::initializer_list<int32_t> roleIds) {
    for (const int32_t roleId : roleIds) crew.Own(roleId);
    data.boat().Load();
  }
  // Delivers the queued events; the ship's events since the last look.
  std::vector<std::string> ShipEvents() {
    tv::FrameworkEntry::Update(0, 0);
    data.events.Take();
    crew.crewEvents.Take();
    return shipEvents_.Take();
  }
  // The stored ship record's version; 0 when never saved.
  int64_t SavedVersion() {
    return saves.manager()->GetGameSaveDataVersion(tv::EGameSaveType::DataCenter_Boat);
  }
  // The "cur_formation" reports since the last look.
  std::vector<std::string> FormationReports() {
    std::vector<std::string> reports;
    for (const engine::SdkCall& call : sdk_->Calls())
      if (call.arguments.find("cur_formation") != std::string::npos) reports.push_back(call.arguments);
    sdk_->ClearCalls();
    return reports;
  }
  tv::BaseRole& Member(int32_t roleId) { return *data.roster().GetRoleById(roleId); }
  std::vector<int32_t> Seated(int32_t position) { return data.boat().GetBoatRoom(position)->GetRoleIds(); }

  engine::AnalyticsSdk* sdk_ = nullptr;
  ShipEventLog shipEvents_;
  RecordingRoomManager* figures_ = nullptr;
};

}  // namespace ship_test
