#pragma once
// The world of the trials tests: the battle-flow world (crew tables, data centre, shipped UI root and
// window templates) with the trial tables below, a trials module built over them, the common atlas
// holding every sprite the screens ask for, the analytics recorder and the ship-scene hooks recorded.
//
// Crew (from the crew fixture): 10001 tags 5 and 6, 10002 tag 5, 10003 tag 5, 10004 tag 6; tags 5 海盗,
// 6 厨艺. Stages (ids 101...): 101 bonuses "1,10;2,20" needing "5,2|6,1;6,1", stars "1;2,5;4,50", reward
// 10 x5, enemy 9001 (no row); 102 stars "3,5,2", reward 10 x8; further stages "1" only. Star rewards:
// eight rows at 3, 6, ... 24 stars, each [10, row + 1]. Statements for star types 1-4 and effects 1-2.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "adventure/TrialsManager.h"
#include "adventure/UITrialsWindow.h"
#include "data/DataCenterTrials.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture.h"
#include "engine/platform/AnalyticsSdk.h"
#include "framework/FrameworkEntry.h"
#include "lobby/RegisterTypes.h"
#include "platform/AnalyticsTools.h"
#include "sailing/RegisterTypes.h"
#include "ship/BoatManager.h"
#include "tests/battle/BattleParts.h"
#include "ui/RedDotComponent.h"

namespace adventure_test {

class TrialsTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  battle_test::Battle& battle = battle_test::AddBattle(world);
  battle_test::BattleFlow& flow = battle_test::AddBattleFlow(world);

  TrialsTest() {
    tv::lobby::RegisterTypes();  // the lobby, restored after a battle, talks to the sailing module
    tv::sailing::RegisterTypes();
    world.Fill(
        data.tables->trialsStarStatementDic,
        "id\tstatement\n1\t战斗胜利\n2\t{0}回合内胜利\n3\t上阵{0}名{1}\n4\t胜利时剩余生命不低于{0}%\n");
    world.Fill(data.tables->trialsEffectStatementDic,
               "id\tstatement\n1\t上阵{0}时攻击提高{1}%\n2\t上阵{0}时生命提高{1}%\n");
    StarRewards(8);
    Stages(3);
    boat_ = runtime().CreateObject("BoatManager")->AddComponent<tv::BoatManager>();
    boat_->hideBoatHook = [this] { scene_.push_back("hide"); };
    boat_->showBoatHook = [this] { scene_.push_back("show"); };
    sdk_ = &engine::AnalyticsSdk::Create(runtime());
    auto page = std::make_shared<engine::Texture>("Common_Normal", 1024, 16);
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (const char* name : {"adventure_img_star01", "adventure_img_star02", "adventure_img_box01",
                             "adventure_img_box02", "universal_img_role01", "universal_img_role02",
                             "universal_img_role03", "universal_img_role04", "universal_img_role05"}) {
      sprites.push_back(engine::Sprite::Cut(page, {sprites.size() * 16.0f, 0, 16, 16}, {0.5f, 0.5f}));
      sprites.back()->SetName(name);
    }
    flow.ui().dicCommonAtlas[tv::ESpriteAtlasType::Common_Normal] =
        std::make_shared<engine::SpriteAtlas>("Common_Normal", page, std::move(sprites));
    log().Clear();
  }

  // Stage 101 and 102 as the header says, then stages 103... with the one victory star.
  void Stages(int count) {
    std::vector<testing_support::Row<tv::ConfigTrials>> rows{{{"id", 101},
                                                              {"name", "试炼一"},
                                                              {"effect", "1,10;2,20"},
                                                              {"effectCondition", "5,2|6,1;6,1"},
                                                              {"enemyId", 9001},
                                                              {"reward", "10,5"},
                                                              {"starCondition", "1;2,5;4,50"}}};
    if (count > 1)
      rows.push_back({{"id", 102},
                      {"name", "试炼二"},
                      {"enemyId", 9002},
                      {"reward", "10,8"},
                      {"starCondition", "3,5,2"}});
    for (int i = 3; i <= count; ++i)
      rows.push_back({{"id", 100 + i},
                      {"name", "试炼" + std::to_string(i)},
                      {"enemyId", 9003},
                      {"reward", "10,1"},
                      {"starCondition", 1}});
    world.Fill(data.tables->trialsList, rows);
  }
  void StarRewards(int count) {
    std::string text = "starNum\treward\n";
    for (int i = 0; i < count; ++i)
      text += std::to_string(3 * (i + 1)) + "\t10," + std::to_string(i + 1) + "\n";
    world.Fill(data.tables->trialsStarRewardList, text);
  }
  // Builds the module over the tables with that daily limit.
  tv::TrialsManager& Build(int32_t dailyLimit = 3) {
    tv::TrialsManager& module = trials();
    module.Init();
    module.mDailyLimit = dailyLimit;
    return module;
  }

  tv::TrialsManager& trials() { return *tv::FrameworkEntry::GetModule<tv::TrialsManager>(); }
  tv::DataCenterTrials& record() { return *data.dataCenter->m_dataCenterTrials; }
  tv::Trials& Stage(int32_t index) {
    tv::Trials* stage = trials().GetTrials(index);
    EXPECT_NE(stage, nullptr) << index;
    return *stage;
  }
  int64_t Saves() { return saves.manager()->GetGameSaveDataVersion(tv::EGameSaveType::DataCenter_Trials); }

  static tv::BattleResult Win(int32_t round, int32_t remainHp, int32_t totalHp,
                              std::vector<int32_t> crew = {}) {
    tv::BattleResult result(tv::EBattleResponse::Success);
    result.Round = round;
    result.RemainHp = remainHp;
    result.TotalHp = totalHp;
    result.ShipCrewIds = std::move(crew);
    return result;
  }

  // The trials reports sent since the last look, as their properties.
  std::vector<std::string> TrialsReports() {
    std::vector<std::string> reports;
    for (const engine::SdkCall& call : sdk_->Calls())
      if (call.arguments.find("\"trials_id\"") != std::string::npos) {
        const size_t from = call.arguments.find("\"trials_id\"");
        const size_t to =
            std::min(call.arguments.find(",\"new_user\"", from), call.arguments.find('}', from));
        reports.push_back(call.arguments.substr(from, to - from));
      }
    sdk_->ClearCalls();
    return reports;
  }

  tv::BoatManager* boat_ = nullptr;
  engine::AnalyticsSdk* sdk_ = nullptr;
  std::vector<std::string> scene_;
};

}  // namespace adventure_test
