#pragma once
// The world of the game-case tests: the crew world (crew 10001 with tags 5 and 6, 10002 with tag 5) plus
// the case, case set and chapter rows below, a case manager initialised over them, a stand-in for the
// map's animations that answers each start event one frame later, the real map's boat when placed,
// and a recorder of the case events as text.
//
// Cases: 11 main (plot 9900801-9900803, building "b11"), 12 main; 101, 102 ordinary; 1002 ordinary
// explore 501 with a building; 1003 without parts ("0" style); 1004 ordinary battle 7001; 1005 ordinary
// with follow-ups 2001, 2002 (branch cases); 201, 202 assure, 301 protect; 3001 a guide case with a plot.
// Sets: 1 adventure of chapter 1 (main "11,0;12,5", value 3, branch "101,3;102,1", assure "201;202",
// protect "301"); 3 adventure (no main line, branch "1005,1", value 9); 9 guide (main "3001,0").
// Case 5002 has no parts and a complete condition that never holds. Chapters 1 (set 1) and 2 (set 1).
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "adventure/AdventureBoat.h"
#include "adventure/AdventureMap.h"
#include "adventure/GameCase.h"
#include "adventure/GameCaseManager.h"
#include "adventure/GameCaseState.h"
#include "adventure/RegisterTypes.h"
#include "data/DataCenterCase.h"
#include "framework/AdventureEventArgs.h"
#include "framework/FrameworkEntry.h"
#include "framework/Variables.h"
#include "tests/crew/CrewParts.h"

namespace adventure_test {

using testing_support::Row;
using testing_support::TestWorld;

// The game-case world's part: the rows, the case manager over them, the map stand-in and the recorder.
class GameCases {
 public:
  explicit GameCases(TestWorld& world);

  // Replaces the case table.
  void FillCases(std::initializer_list<Row<tv::ConfigGameCase>> rows) {
    world_.Fill(crew.data.tables->gameCaseDic, rows);
  }

  tv::DataCenterCase& record() { return *crew.data.dataCenter->m_dataCenterCase; }
  tv::GameCase& Case(int32_t caseId) {
    tv::GameCase* gameCase = manager->GetGameCase(caseId);
    EXPECT_NE(gameCase, nullptr) << caseId;
    return *gameCase;
  }

  // One frame of the framework: queued events first, then the machine.
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) tv::FrameworkEntry::Update(0.1f, 0.1f);
  }
  void Fire(std::shared_ptr<tv::GameEventArgs> e) { tv::EventComponent::instance->Fire(this, std::move(e)); }
  std::string State() const {
    const auto state = manager->CaseFsm()->CurrentState();
    std::string name = engine::ClassNameOf(typeid(*state));
    return name.substr(std::string("GameCaseState").size());
  }
  // The case and map events delivered since the last call.
  std::vector<std::string> Take() { return std::exchange(caseEvents_, {}); }

  // Puts the boat of a real (never opened) map on the cell; without a call there is no map.
  void PutBoat(int32_t x, int32_t y) {
    if (!tv::AdventureMap::Get()) {
      engine::Object* map = world_.runtime().CreateObject("AdventureMap");
      map->AddComponent<tv::AdventureMap>()->mBoat =
          world_.runtime().CreateObject("boat", map)->AddComponent<tv::AdventureBoat>();
    }
    tv::AdventureMap::Get()->mBoat->SetPosition(engine::Vector3Int{x, y, 0});
  }

  crew_test::Crew& crew;
  tv::GameCaseManager* manager = nullptr;
  // When set, the map answers its start events.
  bool mapAnswers = true;

 private:
  void SubscribeRecorder();
  void Record(const std::shared_ptr<tv::GameEventArgs>& e);

  TestWorld& world_;
  std::vector<std::string> caseEvents_;
};
inline GameCases& AddGameCases(TestWorld& world) {
  return world.Add<GameCases>();
}

class GameCaseTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  GameCases& cases = AddGameCases(world);
};

// ---

inline GameCases::GameCases(TestWorld& world) : crew(crew_test::AddCrew(world)), world_(world) {
  tv::adventure::RegisterTypes(engine::TypeRegistry::Global());
  tv::ConfigTables& tables = *crew.data.tables;
  // clang-format off
  FillCases({
      {{"id", 11}, {"name", "Main1"}, {"type", 1}, {"triggerCondition", 0}, {"rudderIconType", 1},
       {"quality", 2}, {"completeCondition", 0}, {"parts", "1,9900801,9900803"}, {"outputs", "1,200"},
       {"mapStyle", "b11"}, {"mapPosition", "2,3"}, {"outputPosition", "2,4"}},
      {{"id", 12}, {"name", "Main2"}, {"type", 1}, {"triggerCondition", 0}, {"rudderIconType", 1},
       {"quality", 3}, {"completeCondition", 0}, {"parts", "1,9900804,9900804"}, {"outputs", "1,300"},
       {"mapStyle", "b12"}, {"mapPosition", "4,3"}, {"outputPosition", "4,4"}},
      {{"id", 101}, {"name", "Ord1"}, {"type", 3}, {"repeatable", 1}, {"triggerCondition", 0},
       {"rudderIconType", 2}, {"quality", 1}, {"completeCondition", 0}, {"outputs", "1,10"}},
      {{"id", 102}, {"name", "Ord2"}, {"type", 3}, {"repeatable", 1}, {"triggerCondition", 0},
       {"rudderIconType", 2}, {"quality", 1}, {"completeCondition", 0}, {"outputs", "1,20"}},
      {{"id", 1002}, {"name", "Explore"}, {"type", 3}, {"repeatable", 1}, {"triggerCondition", 0},
       {"rudderIconType", 3}, {"quality", 1}, {"completeCondition", 0}, {"parts", "3,501"},
       {"outputs", "1,50"}, {"mapStyle", "b1002"}, {"mapPosition", "6,6"}, {"outputPosition", "6,7"}},
      {{"id", 1003}, {"name", "Empty"}, {"type", 3}, {"repeatable", 1}, {"mapStyle", 0}},
      {{"id", 1004}, {"name", "Fight"}, {"type", 3}, {"repeatable", 1}, {"triggerCondition", 0},
       {"rudderIconType", 2}, {"quality", 2}, {"completeCondition", 0}, {"parts", "2,7001"},
       {"outputs", "1,70"}, {"outputPosition", "8,8"}},
      {{"id", 1005}, {"name", "Fork"}, {"type", 3}, {"repeatable", 1}, {"triggerCondition", 0},
       {"rudderIconType", 2}, {"quality", 1}, {"completeCondition", 0}, {"branchCaseId", "2001,2002"}},
      {{"id", 2001}, {"name", "BranchA"}, {"type", 2}, {"triggerCondition", 0}, {"completeCondition", 0}},
      {{"id", 2002}, {"name", "BranchB"}, {"type", 2}, {"triggerCondition", 0}, {"completeCondition", 0}},
      {{"id", 201}, {"name", "AssureA"}, {"type", 2}, {"triggerCondition", 0}, {"completeCondition", 0}},
      {{"id", 202}, {"name", "AssureB"}, {"type", 2}, {"triggerCondition", 0}, {"completeCondition", 0}},
      {{"id", 301}, {"name", "Protect"}, {"type", 3}, {"repeatable", 1}, {"triggerCondition", 0},
       {"completeCondition", 0}},
      {{"id", 5002}, {"name", "Unmet"}, {"type", 3}, {"repeatable", 1}, {"triggerCondition", 0},
       {"completeCondition", "1,9999"}, {"outputs", "1,5"}},
      {{"id", 3001}, {"name", "Guide"}, {"type", 3}, {"triggerCondition", 0}, {"completeCondition", 0},
       {"parts", "1,9900901,9900902"}, {"effects", "2,1"}, {"outputs", "1,5"}},
  });
  // clang-format on
  world.Fill(tables.gameCaseSetDic,
             testing_support::Table(
                 {"id\tname\ttype\tchapterId\tmainLibrary\tbranchAssureValue\tbranchLibrary\t"
                  "branchAssureLibrary\tbranchProtectLibrary\tgraduateAssureValue\tgraduateRandomLibrary\t"
                  "graduateAssureLibrary",
                  "1\tSea\t1\t1\t11,0;12,5\t3\t101,3;102,1\t201;202\t301\t0\t101,1\t101,1",
                  "3\tForks\t1\t2\t\t9\t1005,1\t\t301\t0\t\t",
                  "9\tGuide\t3\t0\t3001,0\t0\t3001,1\t3001\t3001\t0\t3001,1\t3001,1"}));
  // clang-format off
  world.Fill(tables.adventureChapterList, {
      {{"chapterId", 1}, {"name", "Bay"}, {"poolId", 1}},
      {{"chapterId", 2}, {"name", "Strait"}, {"poolId", 1}},
  });
  // clang-format on
  manager = world.Make<tv::GameCaseManager>("GameCaseManager");
  manager->Init();
  SubscribeRecorder();
  world.log().Clear();
}

inline void GameCases::SubscribeRecorder() {
  using Handler = engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>;
  for (const int32_t id :
       {tv::AdventureMapLeaveLocationStartEventArgs::EventId, tv::AdventureMapShowCaseStartEventArgs::EventId,
        tv::AdventureMapArriveLocationStartEventArgs::EventId, tv::AdventureMapBattleStartEventArgs::EventId,
        tv::CaseResultEventArgs::EventId, tv::AdventureCaseCompleteEventArgs::EventId})
    tv::EventComponent::instance->Subscribe(
        id, Handler::FromFunction([this](const std::any&, const std::shared_ptr<tv::GameEventArgs>& e) {
          Record(e);
        }),
        false);
}

inline void GameCases::Record(const std::shared_ptr<tv::GameEventArgs>& e) {
  using namespace tv;
  if (dynamic_cast<const AdventureMapLeaveLocationStartEventArgs*>(e.get())) {
    caseEvents_.push_back("Leave");
    if (mapAnswers) Fire(AdventureMapLeaveLocationEndEventArgs::Create());
  } else if (const auto* show = dynamic_cast<const AdventureMapShowCaseStartEventArgs*>(e.get())) {
    caseEvents_.push_back("Show(" + std::to_string(show->mCaseId) + "," + show->mMapStyle + ")");
    if (mapAnswers) Fire(AdventureMapShowCaseEndEventArgs::Create());
  } else if (const auto* arrive = dynamic_cast<const AdventureMapArriveLocationStartEventArgs*>(e.get())) {
    caseEvents_.push_back(std::string("Arrive(") + (arrive->mIsDisposable ? "popup" : "map") + ")");
    if (mapAnswers) Fire(AdventureMapArriveLocationEndEventArgs::Create());
  } else if (dynamic_cast<const AdventureMapBattleStartEventArgs*>(e.get())) {
    caseEvents_.push_back("Battle");
  } else if (const auto* result = dynamic_cast<const CaseResultEventArgs*>(e.get())) {
    caseEvents_.push_back("Result(" + std::to_string(result->mCaseId) + "," +
                          std::to_string(static_cast<int>(result->mResult)) + ",outputs " +
                          std::to_string(result->mOutputs ? result->mOutputs->size() : 0) + ",record " +
                          std::to_string(record().mCurCaseId) + ")");
  } else if (const auto* complete = dynamic_cast<const AdventureCaseCompleteEventArgs*>(e.get())) {
    caseEvents_.push_back("Complete(" + std::to_string(complete->mCaseId) + "," +
                          std::to_string(static_cast<int>(complete->mResult)) + ")");
  }
}

}  // namespace adventure_test
