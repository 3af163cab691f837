#pragma once
// The world of the main-stage screen tests: the battle-flow world (shipped UI root and window templates,
// data centre, event bus) with the lobby, sailing and progression classes, a Config object carrying the
// rows below, a seated captain, a recording ship scene and the analytics SDK stand-in.
//
// Stages (Stages(n), 4 or 10 rows): ids 101.., names "S1".., unconditional, bosses at list positions 1, 4
// and 6, enemy group 2001, rewards "1001,10" and "1002,1" (combined [1001,10], [1002,1]), note "N" + id.
// The first stage has the stories 1–2 before and 3–3 after it. Enemy group 2001 (monster 50001) has power
// 110 and the head "icon_m_1"; items 1001 (quality 2, "iconA") and 1002 (quality 3, "iconB"); statement 1
// "等级{0}".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Config.h"
#include "data/DataCenterMainStage.h"
#include "engine/platform/AnalyticsSdk.h"
#include "framework/FrameworkEntry.h"
#include "lobby/RegisterTypes.h"
#include "progression/MainStageManager.h"
#include "progression/RegisterProgressionTypes.h"
#include "progression/UIMainStageDetailsWindow.h"
#include "progression/UIMainStageNode.h"
#include "progression/UIMainStageWindow.h"
#include "sailing/RegisterTypes.h"
#include "tests/battle/BattleParts.h"
#include "tests/support/ShipViewSupport.h"
#include "tests/support/WindowListSupport.h"
#include "ui/LockWindow.h"
#include "ui/UIAlertWindow.h"

namespace progression_test {

using StageRow = testing_support::Row<tv::ConfigMainStage>;

inline StageRow FixtureStage(int32_t index) {
  const int32_t id = 101 + index;
  const bool boss = index == 1 || index == 4 || index == 6;
  return StageRow{{"id", id},
                  {"name", "S" + std::to_string(index + 1)},
                  {"condition", "0"},
                  {"isBoss", boss ? 1 : 0},
                  {"enemyId", 2001},
                  {"stateItemReward", "1001,10"},
                  {"stateReward", "1002,1"},
                  {"rewardNote", "N" + std::to_string(id)},
                  {"beforePlot", index == 0 ? "1,2" : ""},
                  {"afterPlot", index == 0 ? "3,3" : ""}};
}

class MainStageScreensTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  battle_test::Battle& battle = battle_test::AddBattle(world);
  battle_test::BattleFlow& flow = battle_test::AddBattleFlow(world);

  MainStageScreensTest() {
    tv::lobby::RegisterTypes();
    tv::sailing::RegisterTypes();
    tv::progression::RegisterProgressionTypes();
    config_ = runtime().CreateObject("Config")->AddComponent<tv::Config>();
    battle_test::FillOneMonsterArmy(world, *config_);
    world.Fill(config_->propList,
               "propId\tpropName\tquality\ttype\ticon\n1001\tA\t2\t3\ticonA\n1002\tB\t3\t3\ticonB\n");
    world.Fill(config_->conditionStatementDic, data_test::Table({"id\tstatement", "1\t等级{0}"}));
    Stages(10);
    crew.Own(10001);
    crew.Seat({10001});
    data.user().m_iLevel = 10;
    boat_ = testing_support::MakeShipView(runtime(), steps_, "Boat");
    sdk_ = &engine::AnalyticsSdk::Create(runtime());
    flow.ui().dicCommonAtlas[tv::ESpriteAtlasType::Common_Normal] = testing_support::MakeCommonAtlas(
        {"universal_img_role01", "universal_img_role02", "universal_img_role03", "universal_img_role04",
         "universal_img_role05", "iconA", "iconB", "icon_m_1", "player_img_avatar_male",
         "player_img_avatar_female", "onlyNormal"});
    log().Clear();
  }

  // The first n fixture stages, built anew by the module at the current progress.
  void Stages(int32_t count, const std::vector<StageRow>& extra = {}) {
    std::vector<StageRow> rows;
    for (int32_t i = 0; i < count; ++i) rows.push_back(FixtureStage(i));
    rows.insert(rows.end(), extra.begin(), extra.end());
    world.Fill(config_->mainStageList, rows);
    stages().Init();
  }
  // Current index = index, cleared = index − 1, every state recomputed.
  void Progress(int32_t index) { record().SetCurProgressIndex(index); }

  tv::MainStageManager& stages() { return *tv::FrameworkEntry::GetModule<tv::MainStageManager>(); }
  tv::DataCenterMainStage& record() { return *data.center().m_dataCenterMainStage; }
  std::shared_ptr<tv::MainStage> Stage(int32_t index) { return stages().GetMainStageByIndex(index); }

  tv::UIMainStageWindow* Strip() { return flow.ui().GetWindow<tv::UIMainStageWindow>(); }
  tv::UIMainStageDetailsWindow* Details() { return flow.ui().GetWindow<tv::UIMainStageDetailsWindow>(); }
  bool DetailsShown() {
    const auto* window = flow.ui().FindWindow<tv::UIMainStageDetailsWindow>();
    return window && window->IsVisible();
  }
  // The message of the alert dialog when it is shown, else "".
  std::string Alert() {
    const auto* alert = flow.ui().FindWindow<tv::UIAlertWindow>();
    return alert && alert->IsVisible() && alert->txtMsg ? alert->txtMsg->GetText() : "";
  }
  std::vector<std::string> LockNames() {
    return tv::LockWindow::instance ? tv::LockWindow::instance->lockSet : std::vector<std::string>{};
  }
  // The analytics track calls of main-stage challenges since the last look.
  std::vector<std::string> ChallengeReports() {
    std::vector<std::string> reports;
    for (const auto& call : sdk_->Calls())
      if (call.arguments.find("\"result\"") != std::string::npos) reports.push_back(call.arguments);
    sdk_->ClearCalls();
    return reports;
  }

  static std::string SpriteName(const engine::Ref<engine::Image>& image) {
    return image && image->GetSprite() ? image->GetSprite()->Name() : "";
  }
  template <class C>
  static bool Shown(const engine::Ref<C>& part) {
    return part && part->GetObject().IsActiveSelf();
  }

  tv::Config* config_ = nullptr;
  tv::BoatManager* boat_ = nullptr;
  engine::AnalyticsSdk* sdk_ = nullptr;
  std::vector<std::string> steps_;
};

}  // namespace progression_test
