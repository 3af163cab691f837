#pragma once
// The parts of a test world that the battle folder offers (TestWorld.h says how parts compose):
//   AddBattle      the crew (data centre, roster, crew tables of tests/fixtures/crew) with the skill rows
//                  below in place of the crew ones, monsters written per test, the port module with its
//                  battle-addition hook, and a random source whose every draw a test scripts (Battle)
//   AddBattleFlow  the battle with the shipped assets (scene "Battle", window templates, figures,
//                  skeletons), the shipped UI root kept across scenes like the data centre and the event bus,
//                  the figure tables below, and the audio records cleared (BattleFlow)
//
// Skills (level 1): active 2010 Vertigo [100,50,2], 2014 Poison [120,10,2], 2015 Bleed [100,10,2], 2011
// Life steal [100,50], 2019 Recover [100,10,5,2], 2020 No-heal [100,30,2], 2016 Purify [100] (all chance
// 100), 2030 / 2060 Purify at chance 30 / 60, 2150 Purify [150] + Strike back [0], 2099 Vertigo with a
// short list [100,50], 2098 effect 5 [10]; strike back 2012 [80], rebound 2013 [10] (chance 100);
// passives 30nn effect nn [10] for nn 1-9, 17, 18 and 3070 CritDamage 20, 3080 DamageUp 10, 3090
// DamageDown 20, 3010 effect 10 (ignored). Crew 10001 (skills 1001, 1002, 1003 of the crew table) is
// not in the skill rows here, so it has no skills. Monsters 50001-50003 (attack 10/20/30, HP 100/200/300).
//
// Flow tables: monsters 50001 (seaimp), 50002 (shark, monsterType 2), 50003 (no template "monster_ghost");
// enemy groups 2001 (armyType 1, [50001], "battlescene1"), 2002 (armyType 2, [50001, 50002], "Battle"),
// 2003 (armyType 1, [50003]), 2004 (armyType 2, six 50002: stronger than the crew); battle_position for 1–6
// members of types 1–3 as shipped.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "adventure/RegisterAdventureTypes.h"
#include "battle/Battle.h"
#include "battle/BattleActManager.h"
#include "battle/BattleUtil.h"
#include "battle/Fighter.h"
#include "battle/RegisterTypes.h"
#include "battle/RoleModel.h"
#include "battle/UIBattleLoadWindow.h"
#include "battle/UIBattleResultWindow.h"
#include "battle/UIBattleWindow.h"
#include "data/Config.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Random.h"
#include "engine/media/AudioManager.h"
#include "engine/media/RegisterMediaTypes.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RegisterUiTypes.h"
#include "framework/BattleEventArgs.h"
#include "framework/FrameworkEntry.h"
#include "framework/RegisterTypes.h"
#include "port/PortManager.h"
#include "progression/RegisterGiftTypes.h"
#include "progression/RegisterTypes.h"
#include "support/TapSupport.h"
#include "tests/crew/CrewParts.h"
#include "ui/RegisterTypes.h"
#include "ui/UI.h"

namespace battle_test {

using testing_support::Row;
using testing_support::TestWorld;

// One weak monster (50001: attack 10, 100 hit points) and the one-monster army 2001 that fields it, in
// battle scene "Battle": the enemy side of the screens' battles.
inline void FillOneMonsterArmy(TestWorld& world, tv::Config& config) {
  world.Fill(config.monsterList, {{{"monsterId", 50001},
                                   {"roleName", "m"},
                                   {"basicAttackValue", 10},
                                   {"basicHPValue", 100},
                                   {"quality", 1},
                                   {"modelName", "m"},
                                   {"monsterType", 1},
                                   {"prefabName", "m"}}});
  world.Fill(config.enemyList,
             "armyId\tarmyName\tarmyType\tlistMonsterId\tbattleScene\n2001\tG\t1\t50001\tBattle\n");
}

struct MonsterRow {
  int32_t id;
  int32_t attack;
  int32_t hp;
  std::vector<int32_t> skills;
};

class Battle {
 public:
  static constexpr double kEndOfScript = 1e9;

  explicit Battle(TestWorld& world);

  // Replaces the monster table.
  void Monsters(const std::vector<MonsterRow>& rows);
  // The port's one building, whose battleAddition rows give the map.
  void PortAddition(const tv::OrderedMap<int32_t, int32_t>& addition) {
    auto row = std::make_shared<tv::ConfigPortBuilding>();
    std::vector<tv::IntArray> rows;
    for (const auto& [effect, value] : addition) rows.emplace_back(std::vector<int32_t>{effect, value});
    row->battleAddition = std::move(rows);
    tv::FrameworkEntry::GetModule<tv::PortManager>()->m_buildingDic.insert_or_assign(
        static_cast<int32_t>(tv::EPortBuilding::Museum), std::make_shared<tv::PortBuilding>(row));
  }
  // Plays the two sides with the scripted draws, which must all be used: a value out of every range
  // follows them, so one draw too many throws and one too few leaves a value over.
  tv::DataBattle Play(tv::Fighter& left, tv::Fighter& right, const std::vector<double>& draws,
                      const tv::DataBattleParam& param = {});

  crew_test::Crew& crew;
  engine::Random random{7};

 private:
  TestWorld& world_;
};
inline Battle& AddBattle(TestWorld& world) {
  return world.Add<Battle>();
}

// Rows of numbers as the optional rows of a request.
inline tv::IntRows Rows(std::initializer_list<std::vector<int32_t>> rows) {
  std::vector<tv::IntArray> out;
  for (const auto& row : rows) out.emplace_back(row);
  return out;
}

inline tv::DataFigherParam Side(std::vector<int32_t> ids,
                                tv::EFighterType type = tv::EFighterType::NormalMonster,
                                tv::IntRows temp = std::nullopt) {
  tv::DataFigherParam param;
  param.fighterName = "side";
  param.listId = std::move(ids);
  param.fighterType = type;
  param.tempAttrAdd = std::move(temp);
  return param;
}

class BattleFlow {
 public:
  explicit BattleFlow(TestWorld& world);

  void KeepAcrossScenes(const char* name) {
    if (engine::Object* object = world_.runtime().FindObject(name)) world_.runtime().KeepAcrossScenes(object);
  }
  void BootUi();
  // The shipped assets have no lobby scene yet: the return loads the empty "Lobby" of
  // tests/fixtures/battle-flow/lobby (every template the return needs is loaded by then). The folder
  // "broken" also holds a "Battle" scene without a playback manager.
  void UseFixtureRoot(const char* folder = "lobby") {
    world_.runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "tests" / "fixtures" /
                                                           "battle-flow" / folder);
  }

  // Taps the centre of the component's graphic (press and release land in the next two frames).
  void TapOn(const engine::Component* component) {
    ASSERT_NE(component, nullptr);
    ASSERT_TRUE(testing_support::TapCentre(world_.runtime(), component->GetObject()));
    world_.Frames(2);
  }
  template <class C>
  void TapOn(const engine::Ref<C>& component) {
    TapOn(component.Get());
  }

  tv::UI& ui() { return *tv::UI::instance; }
  tv::UIBattleLoadWindow* LoadWindow() { return ui().GetWindow<tv::UIBattleLoadWindow>(); }
  tv::UIBattleWindow* Hud() { return ui().FindWindow<tv::UIBattleWindow>(); }
  tv::UIBattleResultWindow* ResultWindow() { return ui().FindWindow<tv::UIBattleResultWindow>(); }
  tv::BattleActManager* Manager() { return tv::BattleActManager::instance; }
  bool ResultShown() {
    const tv::UIBattleResultWindow* window = ResultWindow();
    return window && window->IsVisible();
  }
  // The names of the audio calls of a kind ("PlaySound" ...) since the last clear.
  std::vector<std::string> Cues();

  Battle& battle;

 private:
  TestWorld& world_;
};
inline BattleFlow& AddBattleFlow(TestWorld& world) {
  return world.Add<BattleFlow>();
}

// Crew 10001 (a player side of 100 HP) against monster 50001 (a normal side of 50 HP) in "battlescene1",
// without rounds.
inline tv::DataBattle OneOnOne() {
  tv::DataBattle record;
  record.leftName = "船长";
  record.rightName = "海怪群";
  record.leftType = 1;
  record.rightType = 2;
  record.leftId = {10001};
  record.rightId = {50001};
  record.leftFighter_HP = 100;
  record.rightFighter_HP = 50;
  record.sceneName = "battlescene1";
  return record;
}

// ---

inline Battle::Battle(TestWorld& world) : crew(crew_test::AddCrew(world)), world_(world) {
  tv::Register<tv::PortManager>();
  std::vector<Row<tv::ConfigSkill>> skills;
  const auto skill = [&](int32_t id, int32_t type, int32_t e1, const std::string& a1, int32_t e2,
                         const std::string& a2, int32_t rate) {
    skills.push_back({{"skillId", id},
                      {"skillName", "s"},
                      {"iconName", "i"},
                      {"skillType", type},
                      {"effectId1", e1},
                      {"eff1Attr", a1.empty() ? "" : "1," + a1},
                      {"effectId2", e2},
                      {"eff2Attr", a2.empty() ? "" : "1," + a2},
                      {"useRate", "1," + std::to_string(rate)},
                      {"maxLevel", 3},
                      {"quality", 1},
                      {"fightingCapacity", "1,10"}});
  };
  skill(2010, 1, 10, "100,50,2", 0, "", 100);
  skill(2014, 1, 14, "120,10,2", 0, "", 100);
  skill(2015, 1, 15, "100,10,2", 0, "", 100);
  skill(2011, 1, 11, "100,50", 0, "", 100);
  skill(2019, 1, 19, "100,10,5,2", 0, "", 100);
  skill(2020, 1, 20, "100,30,2", 0, "", 100);
  skill(2016, 1, 16, "100", 0, "", 100);
  skill(2030, 1, 16, "100", 0, "", 30);
  skill(2060, 1, 16, "100", 0, "", 60);
  skill(2150, 1, 16, "150", 12, "0", 100);
  skill(2099, 1, 10, "100,50", 0, "", 100);
  skill(2098, 1, 5, "10", 0, "", 100);
  skill(2012, 3, 12, "80", 0, "", 100);
  skill(2013, 3, 13, "10", 0, "", 100);
  for (const int32_t effect : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 18})
    skill(3000 + effect, 2, effect, "10", 0, "", 100);
  skill(3070, 2, 7, "20", 0, "", 100);
  skill(3080, 2, 8, "10", 0, "", 100);
  skill(3090, 2, 9, "20", 0, "", 100);
  world.Fill(crew.data.tables->skillList, skills);
  Monsters({{50001, 10, 100, {}}, {50002, 20, 200, {}}, {50003, 30, 300, {}}});
  world.log().Clear();
}

inline void Battle::Monsters(const std::vector<MonsterRow>& rows) {
  std::vector<Row<tv::ConfigMonster>> monsters;
  for (const MonsterRow& row : rows) {
    std::string skills;
    for (const int32_t id : row.skills) skills += (skills.empty() ? "" : "|") + std::to_string(id);
    monsters.push_back({{"monsterId", row.id},
                        {"roleName", "m"},
                        {"basicAttackValue", row.attack},
                        {"basicHPValue", row.hp},
                        {"listSkill", skills},
                        {"quality", 1},
                        {"modelName", "m"},
                        {"monsterType", 1},
                        {"prefabName", "m"}});
  }
  world_.Fill(crew.data.tables->monsterList, monsters);
}

inline tv::DataBattle Battle::Play(tv::Fighter& left, tv::Fighter& right, const std::vector<double>& draws,
                                   const tv::DataBattleParam& param) {
  for (const double draw : draws) random.Force({draw});
  random.Force({kEndOfScript});
  tv::DataBattle record = tv::Battle(random, world_.runtime()).StartBattle(left, right, param);
  EXPECT_EQ(random.ForcedCount(), 1u) << "the draws were not used up exactly";
  random.ClearForced();
  return record;
}

inline BattleFlow::BattleFlow(TestWorld& world) : battle(AddBattle(world)), world_(world) {
  engine::RegisterEngineTypes();
  engine::RegisterUiTypes();
  engine::RegisterRenderTypes();
  engine::RegisterAnimTypes();
  engine::RegisterMediaTypes();
  tv::framework::RegisterTypes();
  tv::ui::RegisterTypes();
  tv::progression::RegisterTypes();
  tv::battle::RegisterTypes();
  tv::progression::RegisterGiftTypes();
  tv::adventure::RegisterAdventureTypes();
  engine::Runtime& runtime = world.runtime();
  runtime.SetLayerName(5, "UI");
  runtime.SetLayerName(10, "Battle");
  tv::ConfigTables& tables = *battle.crew.data.tables;
  // clang-format off
  world.Fill(tables.monsterList, {
      {{"monsterId", 50001}, {"roleName", "海怪"}, {"basicAttackValue", 10}, {"basicHPValue", 100}, {"quality", 1},
       {"modelName", "seaimp"}, {"monsterType", 1}, {"prefabName", "monster_seaimp"}},
      {{"monsterId", 50002}, {"roleName", "鲨鱼"}, {"basicAttackValue", 20}, {"basicHPValue", 200}, {"quality", 2},
       {"modelName", "shark"}, {"monsterType", 2}, {"prefabName", "monster_shark"}},
      {{"monsterId", 50003}, {"roleName", "幽灵"}, {"basicAttackValue", 30}, {"basicHPValue", 300}, {"quality", 3},
       {"modelName", "ghost"}, {"monsterType", 1}, {"prefabName", "monster_ghost"}}});
  // clang-format on
  world.Fill(tables.enemyList,
             "armyId\tarmyName\tarmyType\tlistMonsterId\tbattleScene\n"
             "2001\t海怪群\t1\t50001\tbattlescene1\n"
             "2002\t鲨鱼王\t2\t50001|50002\tBattle\n"
             "2003\t幽灵船\t1\t50003\tbattlescene1\n"
             "2004\t鲨鱼阵\t2\t50002|50002|50002|50002|50002|50002\tbattlescene1\n");
  std::string positions = "roleNum\tlistColumn\tuseType\tmodelScale\n";
  const char* columns[] = {"1", "1,1", "1,2", "2,2", "2,3", "3,3"};
  const char* scales[] = {"1.0", "1.0", "0.95", "0.9", "0.85", "0.8"};
  for (int type = 1; type <= 3; ++type)
    for (int n = 1; n <= 6; ++n)
      positions += std::to_string(n) + "\t" + columns[n - 1] + "\t" + std::to_string(type) + "\t" +
                   scales[n - 1] + "\n";
  world.Fill(tables.battlePositionList, positions);
  runtime.Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "assets");
  KeepAcrossScenes("Event");
  KeepAcrossScenes("DataCenter");
  BootUi();
  runtime.Service<engine::AudioManager>().ClearRecords();
  world.log().Clear();
}

inline void BattleFlow::BootUi() {
  engine::Runtime& runtime = world_.runtime();
  runtime.SetScreenSize({1080, 1920});
  runtime.SetSafeArea({0, 0, 1080, 1920});
  auto root = runtime.Service<engine::AssetStore>().Load<engine::ObjectTemplate>("UI/UIRoot.prefab").Result();
  ASSERT_NE(root, nullptr);
  engine::Object* ui = engine::Instantiate(*root);
  ASSERT_NE(ui, nullptr);
  runtime.KeepAcrossScenes(ui);
  world_.Frames(1);
}

inline std::vector<std::string> BattleFlow::Cues() {
  std::vector<std::string> out;
  for (const engine::AudioRecord& record : world_.runtime().Service<engine::AudioManager>().Records())
    if (record.call == engine::AudioCall::PlaySound) out.push_back(record.cue);
  return out;
}

}  // namespace battle_test
