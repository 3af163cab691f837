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
#include "tests/crew/CrewFixture.h"

namespace adventure_test {

inline constexpr std::string_view kCaseHeader =
    "id\tname\ttype\trepeatable\ttriggerCondition\trudderIconType\tquality\tcompleteCondition\tbranchCaseId\t"
    "parts\t"
    "effects\toutputs\tlog\tmapStyle\tmapPosition\toutputPosition";

class GameCaseTest : public crew_test::CrewTest {
 protected:
  GameCaseTest() {
    tv::adventure::RegisterTypes(engine::TypeRegistry::Global());
    FillCases(
        {"11\tMain1\t1\t0\t0\t1\t2\t0\t\t1,9900801,9900803\t\t1,200\t\tb11\t2,3\t2,4",
         "12\tMain2\t1\t0\t0\t1\t3\t0\t\t1,9900804,9900804\t\t1,300\t\tb12\t4,3\t4,4",
         "101\tOrd1\t3\t1\t0\t2\t1\t0\t\t\t\t1,10\t\t\t\t", "102\tOrd2\t3\t1\t0\t2\t1\t0\t\t\t\t1,20\t\t\t\t",
         "1002\tExplore\t3\t1\t0\t3\t1\t0\t\t3,501\t\t1,50\t\tb1002\t6,6\t6,7",
         "1003\tEmpty\t3\t1\t\t0\t0\t\t\t\t\t\t\t0\t\t",
         "1004\tFight\t3\t1\t0\t2\t2\t0\t\t2,7001\t\t1,70\t\t\t\t8,8",
         "1005\tFork\t3\t1\t0\t2\t1\t0\t2001,2002\t\t\t\t\t\t\t",
         "2001\tBranchA\t2\t0\t0\t0\t0\t0\t\t\t\t\t\t\t\t", "2002\tBranchB\t2\t0\t0\t0\t0\t0\t\t\t\t\t\t\t\t",
         "201\tAssureA\t2\t0\t0\t0\t0\t0\t\t\t\t\t\t\t\t", "202\tAssureB\t2\t0\t0\t0\t0\t0\t\t\t\t\t\t\t\t",
         "301\tProtect\t3\t1\t0\t0\t0\t0\t\t\t\t\t\t\t\t",
         "5002\tUnmet\t3\t1\t0\t0\t0\t1,9999\t\t\t\t1,5\t\t\t\t",
         "3001\tGuide\t3\t0\t0\t0\t0\t0\t\t1,9900901,9900902\t2,1\t1,5\t\t\t\t"});
    Fill(tables_->gameCaseSetDic,
         data_test::Table(
             {"id\tname\ttype\tchapterId\tmainLibrary\tbranchAssureValue\tbranchLibrary\t"
              "branchAssureLibrary\tbranchProtectLibrary\tgraduateAssureValue\tgraduateRandomLibrary\t"
              "graduateAssureLibrary",
              "1\tSea\t1\t1\t11,0;12,5\t3\t101,3;102,1\t201;202\t301\t0\t101,1\t101,1",
              "3\tForks\t1\t2\t\t9\t1005,1\t\t301\t0\t\t",
              "9\tGuide\t3\t0\t3001,0\t0\t3001,1\t3001\t3001\t0\t3001,1\t3001,1"}));
    Fill(tables_->adventureChapterList,
         data_test::Table({"chapterId\tname\tpoolId", "1\tBay\t1", "2\tStrait\t1"}));
    manager_ = runtime().CreateObject("GameCaseManager")->AddComponent<tv::GameCaseManager>();
    manager_->Init();
    SubscribeRecorder();
    log().Clear();
  }

  void FillCases(std::initializer_list<std::string_view> rows) {
    std::vector<std::string_view> lines{kCaseHeader};
    lines.insert(lines.end(), rows.begin(), rows.end());
    std::string text;
    for (const std::string_view line : lines) text += std::string(line) + "\n";
    Fill(tables_->gameCaseDic, text);
  }

  tv::DataCenterCase& record() { return *dataCenter_->m_dataCenterCase; }
  tv::GameCase& Case(int32_t caseId) {
    tv::GameCase* gameCase = manager_->GetGameCase(caseId);
    EXPECT_NE(gameCase, nullptr) << caseId;
    return *gameCase;
  }

  // One frame of the framework: queued events first, then the machine.
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) tv::FrameworkEntry::Update(0.1f, 0.1f);
  }
  void Fire(std::shared_ptr<tv::GameEventArgs> e) { tv::EventComponent::instance->Fire(this, std::move(e)); }
  std::string State() const {
    const auto state = manager_->CaseFsm()->CurrentState();
    std::string name = engine::ClassNameOf(typeid(*state));
    return name.substr(std::string("GameCaseState").size());
  }
  // The case and map events delivered since the last call.
  std::vector<std::string> Take() { return std::exchange(caseEvents_, {}); }

  tv::GameCaseManager* manager_ = nullptr;
  // Puts the boat of a real (never opened) map on the cell; without a call there is no map.
  void PutBoat(int32_t x, int32_t y) {
    if (!tv::AdventureMap::Get()) {
      engine::Object* map = runtime().CreateObject("AdventureMap");
      map->AddComponent<tv::AdventureMap>()->mBoat =
          runtime().CreateObject("boat", map)->AddComponent<tv::AdventureBoat>();
    }
    tv::AdventureMap::Get()->mBoat->SetPosition(engine::Vector3Int{x, y, 0});
  }
  // When set, the map answers its start events.
  bool mapAnswers_ = true;

 private:
  void SubscribeRecorder() {
    using Handler = engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>;
    for (const int32_t id : {tv::AdventureMapLeaveLocationStartEventArgs::EventId,
                             tv::AdventureMapShowCaseStartEventArgs::EventId,
                             tv::AdventureMapArriveLocationStartEventArgs::EventId,
                             tv::AdventureMapBattleStartEventArgs::EventId, tv::CaseResultEventArgs::EventId,
                             tv::AdventureCaseCompleteEventArgs::EventId})
      tv::EventComponent::instance->Subscribe(
          id, Handler::FromFunction([this](const std::any&, const std::shared_ptr<tv::GameEventArgs>& e) {
            Record(e);
          }),
          false);
  }
  void Record(const std::shared_ptr<tv::GameEventArgs>& e) {
    using namespace tv;
    if (dynamic_cast<const AdventureMapLeaveLocationStartEventArgs*>(e.get())) {
      caseEvents_.push_back("Leave");
      if (mapAnswers_) Fire(AdventureMapLeaveLocationEndEventArgs::Create());
    } else if (const auto* show = dynamic_cast<const AdventureMapShowCaseStartEventArgs*>(e.get())) {
      caseEvents_.push_back("Show(" + std::to_string(show->mCaseId) + "," + show->mMapStyle + ")");
      if (mapAnswers_) Fire(AdventureMapShowCaseEndEventArgs::Create());
    } else if (const auto* arrive = dynamic_cast<const AdventureMapArriveLocationStartEventArgs*>(e.get())) {
      caseEvents_.push_back(std::string("Arrive(") + (arrive->mIsDisposable ? "popup" : "map") + ")");
      if (mapAnswers_) Fire(AdventureMapArriveLocationEndEventArgs::Create());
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
  std::vector<std::string> caseEvents_;
};

}  // namespace adventure_test
