#pragma once
// The world of the dungeon tests: the battle-flow world (shipped UI root and window templates, data
// centre, event bus) with a configuration object carrying the dungeon tables below, a seated captain,
// a recording ship scene and the analytics SDK stand-in.
//
// Types 1 (three attempts, open "1,3,5"), 2 (open "7") and 3 (every day). Dungeons t·10000 + 1…3 of each
// type: the first unconditional, the second needing captain level 10, the third port building 4 at
// level 3; group one "1001,5,50;1002,1,50" drawn "0,50;2,50" times, group two "1003,2,100" drawn once,
// first-clear "1001,10", shown "1,1001;0,1002". Enemy group 2001 has power 110 (monster 50001).
// Items 1001 (quality 2) and 1002 (quality 7); "month_card_dungeon_1_times" is 2.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "adventure/DungeonManager.h"
#include "adventure/UIDungeonChoiceWindow.h"
#include "data/Config.h"
#include "data/DataCenterDungeon.h"
#include "data/DataCenterUser.h"
#include "engine/platform/AnalyticsSdk.h"
#include "framework/FrameworkEntry.h"
#include "lobby/RegisterTypes.h"
#include "port/PortManager.h"
#include "sailing/RegisterTypes.h"
#include "ship/BoatManager.h"
#include "tests/battle/BattleParts.h"
#include "tests/support/ShipViewSupport.h"
#include "tests/support/WindowListSupport.h"
#include "ui/RedDotComponent.h"

namespace adventure_test {

// 2026-03-09 00:00:00 UTC, a Monday.
inline constexpr int32_t kMonday = 1'773'014'400;

using DungeonTypeRow = testing_support::Row<tv::ConfigDungeonType>;
using DungeonRow = testing_support::Row<tv::ConfigDungeon>;

// A dungeon row with the fixture's rewards.
inline DungeonRow FixtureDungeon(int32_t id, int32_t type, const std::string& condition,
                                 int32_t enemy = 2001) {
  return DungeonRow{{"id", id},
                    {"type", type},
                    {"name", "D" + std::to_string(id)},
                    {"condition", condition},
                    {"enemyGroupId", enemy},
                    {"mapId", 0},
                    {"firstRewards", "1001,10"},
                    {"rewardsOne", "1001,5,50;1002,1,50"},
                    {"rewardsTwo", "1003,2,100"},
                    {"rewardsOneNums", "0,50;2,50"},
                    {"rewardsTwoNums", "1,100"},
                    {"rewardIcons", "1,1001;0,1002"}};
}

class DungeonTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  battle_test::Battle& battle = battle_test::AddBattle(world);
  battle_test::BattleFlow& flow = battle_test::AddBattleFlow(world);

  DungeonTest() {
    tv::lobby::RegisterTypes();
    tv::sailing::RegisterTypes();
    config_ = runtime().CreateObject("Config")->AddComponent<tv::Config>();
    battle_test::FillOneMonsterArmy(world, *config_);
    world.Fill(config_->propList,
               "propId\tpropName\tquality\ttype\ticon\n1001\tA\t2\t3\ticonA\n1002\tB\t7\t3\ticonB\n");
    config_->wordParamDic.LoadContent("Key\tValue\nmonth_card_dungeon_1_times\t2\n", runtime());
    Types({{{"id", 1}, {"name", "Island"}, {"times", 3}, {"openDays", "1,3,5"}},
           {{"id", 2}, {"name", "Pirate"}, {"times", 3}, {"openDays", 7}},
           {{"id", 3}, {"name", "Treasure"}, {"times", 3}}});
    std::vector<DungeonRow> rows;
    for (const int32_t type : {1, 2, 3}) {
      rows.push_back(FixtureDungeon(type * 10000 + 1, type, "0"));
      rows.push_back(FixtureDungeon(type * 10000 + 2, type, "1,10"));
      rows.push_back(FixtureDungeon(type * 10000 + 3, type, "2,4,3"));
    }
    Dungeons(rows);
    crew.Own(10001);
    crew.Seat({10001});
    data.user().m_iLevel = 10;
    Building(4, 3);
    boat_ = testing_support::MakeShipView(runtime(), steps_, "Boat");
    sdk_ = &engine::AnalyticsSdk::Create(runtime());
    flow.ui().dicCommonAtlas[tv::ESpriteAtlasType::Common_Normal] = testing_support::MakeCommonAtlas(
        {"universal_img_role01", "universal_img_role02", "universal_img_role03", "universal_img_role04",
         "universal_img_role05", "iconA", "iconB"});
    saves.SetServerTime(kMonday + 12 * 3600);
    log().Clear();
  }

  void Types(std::initializer_list<DungeonTypeRow> rows) { world.Fill(config_->dungeonTypeList, rows); }
  void Dungeons(const std::vector<DungeonRow>& rows) { world.Fill(config_->dungeonList, rows); }
  void Building(int32_t type, int32_t level) {
    auto row = std::make_shared<tv::ConfigPortBuilding>();
    row->level = level;
    auto building = std::make_shared<tv::PortBuilding>();
    building->m_config = row;
    port()->m_buildingDic[type] = building;
  }

  std::shared_ptr<tv::DungeonManager> manager() {
    return tv::FrameworkEntry::GetModule<tv::DungeonManager>();
  }
  std::shared_ptr<tv::PortManager> port() { return tv::FrameworkEntry::GetModule<tv::PortManager>(); }
  tv::DataCenterDungeon& dungeons() { return *data.dataCenter->m_dataCenterDungeon; }
  tv::Dungeon& At(int32_t type, size_t index) { return *manager()->GetDungeonListByType(type).at(index); }
  void MonthCard() { data.user().m_monthCardExpireTime = data.Now() + 86400; }
  // The analytics track calls of dungeon results since the last look.
  std::vector<std::string> DungeonReports() {
    std::vector<std::string> reports;
    for (const auto& call : sdk_->Calls())
      if (call.arguments.find("dungeon_id") != std::string::npos) reports.push_back(call.arguments);
    sdk_->ClearCalls();
    return reports;
  }
  bool Logged(const std::string& part) {
    for (const auto& entry : log().Entries())
      if (entry.text.find(part) != std::string::npos) return true;
    return false;
  }

  static std::string SpriteName(const engine::Ref<engine::Image>& image) {
    return image && image->GetSprite() ? image->GetSprite()->Name() : "";
  }

  tv::Config* config_ = nullptr;
  tv::BoatManager* boat_ = nullptr;
  engine::AnalyticsSdk* sdk_ = nullptr;
  std::vector<std::string> steps_;
};

}  // namespace adventure_test
