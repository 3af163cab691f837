#pragma once
// The world of the crew tests: the player-data world (data centre for user 1234, event bus, save module,
// recorders) with the crew tables of tests/fixtures/crew loaded into a fresh table set, and a recorder of
// the crew and power events. Tests may replace a table with Fill.
//
// Fixture tables: crew 10001 (quality 4, tags 5 and 6, skills 1001 active, 1003 bond "1;10002,10003",
// 1002 passive), 10002 (quality 2, tag 5), 10003 (quality 3, tag 5), 10004 (tag 6, skill 1004 "3;5,2");
// stars 1-5 (growupAttribute 100/120/133/150/200, skillPoint 1/1/1/2/2, needProp "10,30;1,5000");
// levels 1-30 at "1,100"; captain caps 1->20, 2->20, 3->30; skills with maxLevel 3 and
// fightingCapacity "1,10;2,20"; tags 5 and 6; monster 50001; crew sets 501 (10001-10003) and 502;
// items 10, 10000 (a head) and the fragments 20001-20004; ship level 1 with three seats in every room.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleUtil.h"
#include "crew/DataCenterRole.h"
#include "framework/AddressableManager.h"
#include "framework/PlayerEventArgs.h"
#include "framework/ShipEventArgs.h"
#include "ship/DataCenterBoat.h"
#include "tests/data/ConfigTablesFixture.h"
#include "tests/data/PlayerDataFixture.h"
#include "tests/support/EventLogSupport.h"

namespace crew_test {

// A map's entries in its order, for comparisons.
inline std::vector<std::pair<int32_t, int32_t>> Entries(const tv::OrderedMap<int32_t, int32_t>& map) {
  return {map.begin(), map.end()};
}

// The crew and ship-power events the bus delivered, as text: "Role(id,type,[p0,p1])",
// "Power(old,new)".
class CrewEventLog : public testing_support::EventLog {
 public:
  void Subscribe(tv::EventComponent& bus) {
    SubscribeTo(bus, {tv::RoleInfoChangeEventArgs::EventId, tv::PowerChangeEventArgs::EventId});
  }

 private:
  void Record(const tv::GameEventArgs& e) override {
    if (const auto* role = dynamic_cast<const tv::RoleInfoChangeEventArgs*>(&e)) {
      std::string parameters;
      for (const int32_t p : role->parameters.value_or(std::vector<int32_t>{}))
        parameters += (parameters.empty() ? "" : ",") + std::to_string(p);
      lines_.push_back("Role(" + std::to_string(role->roleId) + "," +
                       std::to_string(static_cast<int32_t>(role->roleInfoEventType)) + ",[" + parameters +
                       "])");
    } else if (const auto* power = dynamic_cast<const tv::PowerChangeEventArgs*>(&e)) {
      lines_.push_back("Power(" + std::to_string(power->originPower) + "," +
                       std::to_string(power->currentPower) + ")");
    }
  }
};

class CrewTest : public data_test::PlayerDataTest {
 protected:
  CrewTest() {
    // A fresh set, so the persistence tables loaded by the base make way for the crew ones.
    tables_ = std::make_unique<tv::ConfigTables>();
    runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "tests" / "fixtures" / "crew");
    LoadCrewTables(*tables_);
    crewEvents_.Subscribe(*tv::EventComponent::instance);
    user().m_iLevel = 1;
    log().Clear();
  }
  ~CrewTest() override {
    tv::BattleUtil::is_Test = false;
    tv::BattleUtil::test_fighter_left.reset();
    tv::BattleUtil::test_fighter_right.reset();
  }

  // The crew fixture tables into the set (the asset root must be tests/fixtures/crew).
  void LoadCrewTables(tv::ConfigTables& tables) {
    Load(tables.propList);
    Load(tables.userLevelList);
    Load(tables.roleList);
    Load(tables.roleStarList);
    Load(tables.roleLevelList);
    Load(tables.skillList);
    Load(tables.roleTagList);
    Load(tables.monsterList);
    Load(tables.roleCollectList);
    Load(tables.boatList);
  }
  template <class Container>
  void Load(Container& container) {
    // The base loaded its own prop and user_level texts under the same keys: drop those cached loads.
    tv::AddressableManager::Unload(std::string(Container::kDataPath.filePath));
    container.Load(Container::kDataPath.filePath, false, runtime());
    container.LinkInfo();
    if (container.values().empty())
      ADD_FAILURE() << "crew fixture table missing: " << Container::kDataPath.filePath;
  }
  // Replaces the container's rows with those of the text (TAB-separated cells) and links them.
  template <class Container>
  void Fill(Container& container, const std::string& text) {
    container.LoadContent(text, runtime());
    container.LinkInfo();
  }

  tv::DataCenterRole& roster() { return *dataCenter_->m_dataCenterRole; }
  tv::DataCenterBoat& boat() { return *dataCenter_->m_dataCenterBoat; }

  // A member put straight into the roster (no grant, no event), made as a first gain makes it.
  tv::BaseRole& Own(int32_t roleId) {
    tv::BaseRole& role = roster().dicRoles[roleId];
    role.Init(roleId);
    roster().AddDicRoleLabel(role);
    return role;
  }
  // Seats the ids as they are (owned or not, no state change, no event), each on the ship's first free
  // seat in room order, and counts their tags there.
  void Seat(std::initializer_list<int32_t> roleIds) {
    if (boat().m_listDataBoatRooms.empty()) boat().InitData();
    for (const int32_t roleId : roleIds) {
      for (const auto& room : boat().m_listDataBoatRooms) {
        tv::DataBoatFormation& seats = room->GetBoatFormation();
        if (seats.IsFull()) continue;
        seats.m_listRoles.push_back({roleId, seats.GetDefaultEmptyRolePos()});
        break;
      }
      boat().AddDicRoleLabel(roleId);
    }
    boat().roleIds = boat().GetAllRoleIds();
  }
  void Give(int32_t propId, int32_t count) { props().AddProp(propId, count, tv::PropSource::None); }

  // Delivers the queued events and returns the crew and power ones.
  std::vector<std::string> CrewEvents() {
    tv::FrameworkEntry::Update(0, 0);
    events_.Take();
    return crewEvents_.Take();
  }

  CrewEventLog crewEvents_;
};

}  // namespace crew_test
