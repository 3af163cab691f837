#pragma once
// The world of the battle tests: the crew world (data centre, roster, crew tables of tests/fixtures/crew)
// with the skill rows below in place of the crew ones, monsters written per test, the port module with
// its battle-addition hook, and a random source whose every draw a test scripts.
//
// Skills (level 1): active 2010 Vertigo [100,50,2], 2014 Poison [120,10,2], 2015 Bleed [100,10,2], 2011
// Life steal [100,50], 2019 Recover [100,10,5,2], 2020 No-heal [100,30,2], 2016 Purify [100] (all chance
// 100), 2030 / 2060 Purify at chance 30 / 60, 2150 Purify [150] + Strike back [0], 2099 Vertigo with a
// short list [100,50], 2098 effect 5 [10]; strike back 2012 [80], rebound 2013 [10] (chance 100);
// passives 30nn effect nn [10] for nn 1-9, 17, 18 and 3070 CritDamage 20, 3080 DamageUp 10, 3090
// DamageDown 20, 3010 effect 10 (ignored). Crew 10001 (skills 1001, 1002, 1003 of the crew table) is
// not in the skill rows here, so it has no skills.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/Battle.h"
#include "battle/Fighter.h"
#include "engine/core/Random.h"
#include "framework/FrameworkEntry.h"
#include "framework/Register.h"
#include "port/PortManager.h"
#include "tests/crew/CrewFixture.h"

namespace battle_test {

struct MonsterRow {
  int32_t id;
  int32_t attack;
  int32_t hp;
  std::vector<int32_t> skills;
};

inline const char* kSkillHeader =
    "skillId\tskillName\tskillDesc\ticonName\tskillType\teffectId1\teff1Attr\teffectId2\teff2Attr\tuseRate\t"
    "maxLevel\tcondition\tquality\tfightingCapacity";

class BattleTest : public crew_test::CrewTest {
 protected:
  BattleTest() {
    tv::Register<tv::PortManager>();
    std::string skills = std::string(kSkillHeader) + "\n";
    const auto skill = [&](int32_t id, int32_t type, int32_t e1, const std::string& a1, int32_t e2,
                           const std::string& a2, int32_t rate) {
      skills += std::to_string(id) + "\ts\t\ti\t" + std::to_string(type) + "\t" + std::to_string(e1) + "\t" +
                (a1.empty() ? "" : "1," + a1) + "\t" + std::to_string(e2) + "\t" +
                (a2.empty() ? "" : "1," + a2) + "\t1," + std::to_string(rate) + "\t3\t\t1\t1,10\n";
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
    Fill(tables_->skillList, skills);
    Monsters({{50001, 10, 100, {}}, {50002, 20, 200, {}}, {50003, 30, 300, {}}});
    log().Clear();
  }
  ~BattleTest() override { tv::FrameworkEntry::Shutdown(); }

  // Replaces the monster table.
  void Monsters(const std::vector<MonsterRow>& rows) {
    std::string text =
        "monsterId\troleName\tintroduction\tlistLabel\tbasicAttackValue\tbasicHPValue\tlistSkill\tquality\t"
        "modelName\tmonsterType\tprefabName\n";
    for (const MonsterRow& row : rows) {
      std::string skills;
      for (const int32_t id : row.skills) skills += (skills.empty() ? "" : "|") + std::to_string(id);
      text += std::to_string(row.id) + "\tm\t\t\t" + std::to_string(row.attack) + "\t" +
              std::to_string(row.hp) + "\t" + skills + "\t1\tm\t1\tm\n";
    }
    Fill(tables_->monsterList, text);
  }

  // Rows of numbers as the optional rows of a request.
  static tv::IntRows Rows(std::initializer_list<std::vector<int32_t>> rows) {
    std::vector<tv::IntArray> out;
    for (const auto& row : rows) out.emplace_back(row);
    return out;
  }

  static tv::DataFigherParam Side(std::vector<int32_t> ids,
                                  tv::EFighterType type = tv::EFighterType::NormalMonster,
                                  tv::IntRows temp = std::nullopt) {
    tv::DataFigherParam param;
    param.fighterName = "side";
    param.listId = std::move(ids);
    param.fighterType = type;
    param.tempAttrAdd = std::move(temp);
    return param;
  }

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
                      const tv::DataBattleParam& param = {}) {
    for (const double draw : draws) random_.Force({draw});
    random_.Force({kEndOfScript});
    tv::DataBattle record = tv::Battle(random_, runtime()).StartBattle(left, right, param);
    EXPECT_EQ(random_.ForcedCount(), 1u) << "the draws were not used up exactly";
    random_.ClearForced();
    return record;
  }
  static constexpr double kEndOfScript = 1e9;

  engine::Random random_{7};
};

}  // namespace battle_test
