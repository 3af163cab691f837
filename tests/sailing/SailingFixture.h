#pragma once
// The world of the sailing tests: the progress-record world (data centre for user 1234, event bus, Config
// object whose tables come from inline rows, server clock at 2026-03-10 12:00 UTC) with the sailing,
// progression and ship classes registered, the sailing module created (and so installed as the
// inventory's box listener), and a recorder of the box events.
//
// Tables: stages 1 (boxProb "6001,1;6002,1", 5 boxes, cost [3, 10], 600 s, betLimit 3, wish 1,2,3,
// stateReward 6003,1), 2 (10 boxes, 1800 s), 3 (1 box, 7000 s), 4 (cycle 0 s: a bad row), 5 (only zero
// weights: every draw fails); items 3 bread, 10015 (the crew member's item row, quality 4), 7 (quality 5),
// 10, 20015 (a fragment of quality 1), boxes 6001 (quality 2: gold 100 or experience 20, attached gold 10),
// 6002 (quality 3: item 10 or fragment 20015), 6003 (quality 4: crew 10015), 6004 (quality 2, no reward
// rows), 6005 (quality 3: item 7); crew 10015 of quality 4; award qualities of gold: 2 below 150, 3 from 150;
// a ship of level 1 holding 15 boxes; feature 8 locked behind captain level 3.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/PlayerPrefsUtil.h"
#include "engine/core/Delegate.h"
#include "framework/EventComponent.h"
#include "framework/Register.h"
#include "framework/ShipEventArgs.h"
#include "progression/FunctionManager.h"
#include "sailing/RegisterSailingTypes.h"
#include "sailing/SailingLogSave.h"
#include "sailing/SailingManager.h"
#include "sailing/SailingSave.h"
#include "tests/data/ProgressRecordsFixture.h"
#include "tests/support/EventLogSupport.h"

namespace sailing_test {

// "Create(box,count)" and "Open(quality,source,box)" in delivery order.
class BoxEventLog : public testing_support::EventLog {
 public:
  void Subscribe(tv::EventComponent& bus) {
    SubscribeTo(bus, {tv::SailCreateBoxEventArgs::EventId, tv::SailOpenBoxEventArgs::EventId});
  }

 private:
  void Record(const tv::GameEventArgs& e) override {
    if (const auto* c = dynamic_cast<const tv::SailCreateBoxEventArgs*>(&e))
      lines_.push_back("Create(" + std::to_string(c->boxId) + "," + std::to_string(c->boxNum) + ")");
    else if (const auto* o = dynamic_cast<const tv::SailOpenBoxEventArgs*>(&e))
      lines_.push_back("Open(" + std::to_string(static_cast<int32_t>(o->qualityType)) + "," +
                       std::to_string(static_cast<int32_t>(o->boxOpenSource)) + "," +
                       std::to_string(o->propId) + ")");
  }
};

class SailingTest : public data_test::ProgressRecordsTest {
 protected:
  static constexpr int32_t kBread = 3;

  SailingTest() {
    tv::sailing::RegisterSailingTypes();
    tv::Register<tv::FunctionManager>();
    Fill(config_->propList,
         "propId\tpropName\tpropDes\tquality\ttype\tparameters\tgetJumpId\ticon\tinBag\tuseReward\tattachRewa"
         "rd\t"
         "useState\tuseJumpId\tmaxLimit\teffectTime\n"
         "3\tBread\t\t1\t5\t\t\ticon3\t1\t\t\t0\t\t0\t0\n"
         "10015\tCat\t\t4\t17\t\t\ticon10015\t0\t\t\t0\t\t0\t0\n"
         "7\tRelic\t\t5\t5\t\t\ticon7\t1\t\t\t0\t\t0\t0\n"
         "10\tStar\t\t3\t5\t\t\ticon10\t1\t\t\t0\t\t0\t0\n"
         "20015\tShard\t\t1\t4\t\t\ticon20015\t1\t\t\t0\t\t0\t0\n"
         "6001\tBlue\t\t2\t18\t\t\tskin6001\t1\t1,100,50;1003,20,50\t1,10\t1\t\t0\t0\n"
         "6002\tPurple\t\t3\t18\t\t\tskin6002\t1\t10,5,50;20015,3,50\t\t1\t\t0\t0\n"
         "6003\tOrange\t\t4\t18\t\t\tskin6003\t1\t10015,1,100\t\t1\t\t0\t0\n"
         "6004\tEmpty\t\t2\t18\t\t\tskin6004\t1\t\t1,10\t1\t\t0\t0\n"
         "6005\tRelicBox\t\t3\t18\t\t\tskin6005\t1\t7,1,1\t\t1\t\t0\t0\n");
    Fill(config_->roleList,
         "roleId\troleName\tintroduction\tlistLabel\tbasicAttackValue\tbasicHPValue\tlistSkill\tquality\t"
         "growAttack\tgrowHP\tmodelName\tplayerName\tprefabName\n"
         "10015\tCat\t\t\t10\t10\t\t4\t1\t1\tm\tp\tpre\n");
    Fill(config_->boxAwardQualityList,
         "propId\tuseLevel\tpropNum\tquality\n"
         "1\t1,100\t0,150\t2\n"
         "1\t1,100\t150,100000\t3\n");
    Fill(config_->mainStageList,
         "id\tname\tcondition\tisBoss\tenemyId\tbattleMapId\tstateItemReward\tstateReward\tunLockMapId\tboxPr"
         "ob\t"
         "boxNum_Once\tautoCost_Once\tautoTime_Once\tbetLimit\twishBox\trewardNote\tbeforePlot\tafterPlot\n"
         "1\tA\t0\t0\t1\t1\t\t6003,1\t0\t6001,1;6002,1\t5\t3,10\t600\t3\t1,2,3\t\t\t\n"
         "2\tB\t0\t0\t1\t1\t\t\t0\t6001,1;6002,1\t10\t3,10\t1800\t3\t1\t\t\t\n"
         "3\tC\t0\t0\t1\t1\t\t\t0\t6001,1\t1\t3,10\t7000\t3\t1\t\t\t\n"
         "4\tBad\t0\t0\t1\t1\t\t\t0\t6001,1\t5\t3,10\t0\t3\t1\t\t\t\n"
         "5\tNoDraw\t0\t0\t1\t1\t\t\t0\t6001,0\t5\t3,10\t600\t3\t1\t\t\t\n");
    Fill(config_->boatList,
         "boatLevel\tstage\tboxMax\troomCount\troomLevel\tlevelUpCondition\tlevelUpProp\troomCongratulation\n"
         "1\t1\t15\t1\t1\t0\t\t\n");
    Fill(config_->functionList, "function_id\tunlock_condition\tlocked_notice\n8\t24,3\tlocked\n");
    boxEvents_.Subscribe(*tv::EventComponent::instance);
    user().m_iLevel = 10;
    sailing_ = tv::FrameworkEntry::GetModule<tv::SailingManager>();
    log().Clear();
  }

  tv::SailingManager& sailing() { return *sailing_; }
  const tv::ConfigMainStage& Stage(int32_t id) { return *config_->mainStageList.GetConfig(id); }
  // The stage drives production and Init has run (a second before the fixture's noon, so the first pass
  // comes at noon), production switched on, the catch-up done.
  void Ready(int32_t stageId = 1) {
    const int32_t noon = tv::UtilTime::GetServerTime(runtime());
    At(noon - 1);
    tv::PlayerPrefsUtil::SetInt(tv::PlayerPrefsUtil::StartCreateBox, 1);
    sailing().SetMainStageConfig(Stage(stageId), false);
    sailing().Init();
    sailing().isOfflineReward = true;
    At(noon);
  }
  void Give(int32_t propId, int32_t count) { props().AddProp(propId, count, tv::PropSource::None); }
  int32_t Held(int32_t propId) { return props().GetPropCount(propId); }
  // One module pass at that server second.
  void PassAt(int64_t second) {
    At(second);
    sailing().Update(0, 0);
  }
  // Delivers the queued events (without a sailing pass of its own) and returns the box events.
  std::vector<std::string> BoxEvents() {
    const int64_t checked = sailing().checkRateTime;
    sailing().checkRateTime = tv::UtilTime::GetServerTime(runtime());
    tv::FrameworkEntry::Update(0, 0);
    sailing().checkRateTime = checked;
    events_.Take();
    return boxEvents_.Take();
  }
  std::vector<std::string> ErrorLines() {
    std::vector<std::string> lines;
    for (const auto& entry : log().Entries())
      if (entry.level == engine::LogLevel::Error) lines.push_back(entry.text);
    return lines;
  }

  std::shared_ptr<tv::SailingManager> sailing_;
  BoxEventLog boxEvents_;
};

}  // namespace sailing_test
