/*
 * Checks the set of table containers as a whole, then the shipped data loaded into it.
 * ConfigTablesTest covers the slot order, names by id range and which set is current.
 * ShippedConfigTest loads the real assets in its constructor, so each of its tests starts with
 * filled tables and follows ids from one table into another: rewards, skills, enemies, stories,
 * cases, buildings and parameters. Its helpers decide which ids count as rewards and turn text
 * cells into number rows. Errors logged while loading or looking up are part of the result, so
 * several tests read the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/DataSkillEffect.h"
#include "data/Config.h"
#include "data/ConfigTables.h"
#include "data/MulLoader.h"
#include "data/RewardEntry.h"
#include "data/WorldParamName.h"
#include "debug/DebugOptions.h"
#include "framework/GameEnums.h"
#include "framework/UtilString.h"
#include "sailing/UISailingWindow.h"
#include "tests/data/DataParts.h"

namespace {

using engine::LogLevel;
using ::testing::ElementsAre;

class ConfigTablesTest : public testing_support::WorldTest {
 protected:
  data_test::Tables& tables = data_test::AddTables(world);
};

// The world parameters are not a member of the tables object, so the caller passes its own
// dictionary. Slot 28 must point at that dictionary, while the first and last slots point at
// members of tables.
TEST_F(ConfigTablesTest, SlotsFollowTheTableOrderWithTheWorldParametersAt28) {
  tv::ConfigWorldParamDic wordParamDic;
  const std::vector<tv::ConfigSlot> slots = tables.TableSlots(wordParamDic);

  // The position in this list is the slot number. A table inserted in the middle shifts everything
  // behind it, and the loop below then fails from that number on.
  const std::vector<std::string> files{"role",
                                       "monster",
                                       "role_star",
                                       "role_level",
                                       "skill",
                                       "role_ai",
                                       "port_building",
                                       "user_name",
                                       "prop",
                                       "jump",
                                       "user_level",
                                       "role_tag",
                                       "adventure_chapter",
                                       "sailing_area",
                                       "boat",
                                       "game_case",
                                       "game_case_set",
                                       "explore",
                                       "story",
                                       "role_ai_chat",
                                       "enemy",
                                       "sail_event_info",
                                       "boat_room_skill",
                                       "battle_position",
                                       "role_collect",
                                       "main_task",
                                       "collection",
                                       "collection_star",
                                       "world_param",
                                       "collection_shop",
                                       "box_award_quality",
                                       "beginner_guide",
                                       "dungeon",
                                       "dungeon_type",
                                       "regular_task",
                                       "regular_task_total",
                                       "main_stage",
                                       "condition_statement",
                                       "function",
                                       "role_npc",
                                       "port_building_type",
                                       "infull",
                                       "battlepass_season",
                                       "battlepass_reward",
                                       "shop_limit",
                                       "shop_double",
                                       "shop_crew",
                                       "seven_checkin",
                                       "trials",
                                       "trials_star_reward",
                                       "trials_effect_statement",
                                       "trials_star_statement",
                                       "trading",
                                       "trading_goods_pool",
                                       "gift",
                                       "seven_task",
                                       "seven_task_score",
                                       "seven_task_final",
                                       "month_card_equity"};
  // This has to end the test on a mismatch: the loop uses the slot number as an index into files,
  // and a 60th slot would read past the end of that list.
  ASSERT_EQ(slots.size(), 59u);
  for (size_t i = 0; i < slots.size(); ++i) {
    EXPECT_EQ(slots[i].dataPath.filePath, "Config/" + files[i] + ".txt") << i;
    EXPECT_FALSE(slots[i].dataPath.bResources) << i;
  }
  EXPECT_EQ(slots[0].container, &tables.roleList);
  EXPECT_EQ(slots[28].container, &wordParamDic);
  EXPECT_EQ(slots[58].container, &tables.monthCardEquityList);
}

TEST_F(ConfigTablesTest, AvatarNameReadsTheCrewAndMonsterRanges) {
  world.Fill(tables.roleList, data_test::Table({"roleId\troleName", "10001\tBeard", "19999\tLast"}));
  world.Fill(tables.monsterList, data_test::Table({"monsterId\troleName", "50000\tImp", "99999\tKraken"}));

  // The optional tells two kinds of miss apart. An id inside the crew or monster range without a
  // row gives nullopt, as 10002 and 50001 do; an id outside both ranges gives an empty string, as
  // 20000 and 49999 do.
  struct Case {
    int32_t id;
    std::optional<std::string> name;
  };
  for (const Case& c : {Case{10001, "Beard"},
                        {19999, "Last"},
                        {10002, std::nullopt},
                        {50000, "Imp"},
                        {99999, "Kraken"},
                        {50001, std::nullopt},
                        {9999, ""},
                        {20000, ""},
                        {49999, ""},
                        {100000, ""},
                        {-1, ""}})
    EXPECT_EQ(tables.GetAvatarName(c.id), c.name) << c.id;
}

TEST_F(ConfigTablesTest, TheLastTablesMadeAreCurrentUntilDestroyed) {
  EXPECT_EQ(tv::ConfigTables::Current(), &tables);
  {
    // Constructing a second set is enough to make it current; no call is needed for that.
    tv::ConfigTables newer;
    EXPECT_EQ(tv::ConfigTables::Current(), &newer);
  }
  // Destroying the newer set does not bring the older one back, although tables is still alive.
  // Code that makes a temporary set leaves no current one behind, which is why the shipped tests
  // avoid a second set.
  EXPECT_EQ(tv::ConfigTables::Current(), nullptr);
}

// ---------------------------------------------------------------- the shipped sample world
class ShippedConfigTest : public testing_support::WorldTest {
 protected:
  data_test::Tables& tables = data_test::AddTables(world);

  // The root must be set before the slots are loaded, since their paths, such as Config/role.txt,
  // are relative to it. Members are constructed before this body runs, so wordParamDic can be used
  // here even though it is declared last. GoogleTest makes a new fixture object for each test, so
  // the tables are loaded anew each time.
  ShippedConfigTest() {
    runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "assets");
    tv::Config::LoadSlots(tables.TableSlots(wordParamDic), false, runtime());
  }

  // The range is part of the test: a role row with an id outside 10000 to 19999 does not count as
  // crew.
  bool IsCrew(int32_t id) const { return id >= 10000 && id <= 19999 && tables.roleList.GetRoleById(id); }
  bool IsAntique(int32_t id) const {
    return id >= 30000 && id <= 39999 && tables.collectionList.GetCollection(id);
  }
  bool IsCase(int32_t id) const { return tables.gameCaseDic.Find(id) != nullptr; }
  // Besides items, crew and antiques this accepts fragments, whose id is that of the whole thing
  // plus 10000. Thus 20003 needs crew member 10003, and 40005 needs antique 30005. An id with its
  // own item row is accepted at once, whatever its range.
  bool IsRewardId(int32_t id) const {
    if (tables.propList.GetProp(id) || IsCrew(id) || IsAntique(id)) return true;
    return (id >= 20000 && id <= 29999 && IsCrew(id - 10000)) ||
           (id >= 40000 && id <= 49999 && IsAntique(id - 10000));
  }
  // An absent list passes, since a row may have no reward. An entry needs at least two numbers, of
  // which the first is the id. The ASSERT leaves only this helper, so the calling test goes on
  // with its next row; where tells which table the failure came from.
  void ExpectRewards(const tv::IntRows& rewards, const std::string& where) const {
    if (!rewards) return;
    for (const tv::IntArray& entry : *rewards) {
      ASSERT_TRUE(entry && entry->size() >= 2) << where;
      EXPECT_TRUE(IsRewardId(entry->front())) << where << " rewards " << entry->front();
    }
  }
  // Splits a text cell into rows at ";" and numbers at ",", so "1,2;3,4" gives {1,2} and {3,4}. A
  // text that yields no list gives an empty result and absent rows are left out, so callers can
  // loop without testing for either.
  static std::vector<std::vector<int32_t>> Rows(const std::string& text) {
    std::vector<std::vector<int32_t>> rows;
    if (const tv::IntRows parsed = tv::UtilString::SplitStrToIntArr2(text, ";", ","))
      for (const tv::IntArray& row : *parsed)
        if (row) rows.push_back(*row);
    return rows;
  }

  // The battle's reading of the skill at the level: an active or strike-back skill has an effect object
  // for each effect (a known number with its full parameter list), a passive one only passive numbers,
  // each with its value. A refused effect is also logged as an error, which the callers count.
  static void ExpectBattleTakes(const tv::ConfigSkill& skill, int32_t level) {
    const std::string where = "skill " + std::to_string(skill.skillId) + " level " + std::to_string(level);
    // Init takes over the skill's values for this level, and the checks below read only this
    // object. The array of pairs points into it, so both have to stay in the same scope.
    tv::DataSkillEffect read;
    read.Init(skill, level, 0);
    const std::pair<int32_t, const tv::IntArray*> effects[] = {{read.effect1, &read.listAttr1},
                                                               {read.effect2, &read.listAttr2}};
    switch (read.skillType) {
      case tv::ESkillType::Active:
      case tv::ESkillType::StrikeBack:
        // The comparison works both ways: an effect number without an object fails, and so does an
        // object where the effect number is 0.
        EXPECT_EQ(read.skillBuff1 != nullptr, read.effect1 != 0) << where;
        EXPECT_EQ(read.skillBuff2 != nullptr, read.effect2 != 0) << where;
        break;
      case tv::ESkillType::Passive:
        for (const auto& [effect, parameters] : effects) {
          if (effect == 0) continue;
          // These are the numbers accepted for a passive skill: 1 to 9, 17 and 18. An effect of 0
          // was skipped above as an unused place.
          const bool passive = (effect >= 1 && effect <= 9) || effect == 17 || effect == 18;
          EXPECT_TRUE(passive) << where << " effect " << effect;
          // parameters points to an optional list, so the list must first be present and then hold
          // at least one value.
          EXPECT_TRUE(*parameters && !(*parameters)->empty()) << where << " effect " << effect;
        }
        break;
      default:
        // A type other than the three above fails here instead of passing without a check.
        ADD_FAILURE() << where << " has the skill type " << skill.skillType;
    }
  }

  // Config's own slot, held here so that the tables under test stay the current ones.
  tv::ConfigWorldParamDic wordParamDic;
};

TEST_F(ShippedConfigTest, EveryTableLoadsWithoutAnErrorOrWarning) {
  EXPECT_EQ(log().Count(LogLevel::Error), 0u);
  EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
  // The counts above give only a number; this loop adds the text of each entry so that a failure
  // names its cause.
  for (const auto& entry : log().Entries())
    if (entry.level != LogLevel::Info) ADD_FAILURE() << entry.text;

  // The paths come from the slots themselves, so a new table is covered here without a change to
  // this test.
  for (const tv::ConfigSlot& slot : tables.TableSlots(wordParamDic)) {
    const std::filesystem::path file =
        data_test::SourceDir() / "assets" / std::string(slot.dataPath.filePath);
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
  }
  // Six crew and the fourteen of the testers' battle.
  EXPECT_EQ(tables.roleList.values().size(), 20u);
  EXPECT_EQ(tables.boatList.m_iMaxLevel(), 5);
  EXPECT_EQ(tables.roleLevelList.m_iMaxLevel(), 30);
  EXPECT_EQ(tables.roleStarList.m_iMaxStar(), 5);
  EXPECT_EQ(tables.userLevelList.MaxLevel(), 10);
}

TEST_F(ShippedConfigTest, ItemsCoverEveryNamedIdAndBoxesHaveRewards) {
  // The loop runs over the enum's name table, so a newly named item id needs a row in the item
  // table before this passes again.
  for (const auto& member : tv::EnumNames<tv::EPropId>::members)
    EXPECT_NE(tables.propList.GetProp(static_cast<int32_t>(member.value)), nullptr) << member.name;
  for (int32_t box = 6001; box <= 6004; ++box) {
    const auto row = tables.propList.GetProp(box);
    ASSERT_NE(row, nullptr) << box;
    EXPECT_EQ(row->type, static_cast<int32_t>(tv::EPropType::Box)) << box;
    // The last digit of a box id is its quality: box 6003 must have quality 3.
    EXPECT_EQ(row->quality, box - 6000);
    // useReward is optional and is dereferenced in the next loop, so its absence must end the test
    // here.
    ASSERT_TRUE(row->useReward) << box;
    for (const tv::IntArray& entry : *row->useReward) EXPECT_EQ(entry->size(), 3u) << box;
  }
  EXPECT_EQ(tables.propList.GetProp(7001)->type, static_cast<int32_t>(tv::EPropType::RandomBox));
  EXPECT_FALSE(tables.propList.GetPropsByType(static_cast<int32_t>(tv::EPropType::Head)).empty());
  EXPECT_FALSE(tables.propList.GetPropsByType(static_cast<int32_t>(tv::EPropType::HeadFrame)).empty());
  for (int32_t fragment = 20001; fragment <= 20006; ++fragment)
    EXPECT_NE(tables.propList.GetProp(fragment), nullptr);
  for (const auto& prop : tables.propList.values()) {
    ExpectRewards(prop->useReward, "prop " + std::to_string(prop->propId));
    // value_or turns an absent list into an empty one, so items without a source jump pass. It
    // returns a copy, which the range-based loop keeps alive until its end.
    for (const int32_t jump : prop->getJumpId.value_or(std::vector<int32_t>{}))
      EXPECT_NE(tables.jumpList.GetJump(jump), nullptr) << prop->propId;
  }
}

TEST_F(ShippedConfigTest, JumpRowsAreTheItemSourceJumpsOneToEleven) {
  // The item popup jumps by the row's id; 1, 3 and 7 go to the dungeon type of their parameters.
  std::vector<int32_t> ids;
  // The comparison is with the whole list, so a missing id fails and so does an extra one such as
  // 12.
  for (const auto& [id, row] : tables.jumpList.m_dic()) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // Each pair is a jump id and the dungeon type expected in its parameters: jump 3 must carry type
  // 2, and that type needs a row of its own.
  const std::pair<int32_t, int32_t> dungeons[] = {{1, 1}, {3, 2}, {7, 3}};
  for (const auto& [jumpId, type] : dungeons) {
    ASSERT_NE(tables.jumpList.GetJump(jumpId), nullptr) << jumpId;
    EXPECT_EQ(tables.jumpList.GetJump(jumpId)->parameters, type) << jumpId;
    EXPECT_NE(tables.dungeonTypeList.Find(type), nullptr) << jumpId;
  }
  EXPECT_EQ(tables.jumpList.GetJump(6)->jumpDes, "前往商店");
  EXPECT_EQ(tables.propList.GetProp(2)->getJumpId.value_or(std::vector<int32_t>{}), std::vector<int32_t>{6})
      << "diamonds come from the shop";
}

TEST_F(ShippedConfigTest, CrewAndBattleIdsAgree) {
  // Labels and skills are lists of ids into two other tables. The role id is printed on failure,
  // since the row that holds the wrong id is the one to correct.
  for (const auto& role : tables.roleList.values()) {
    for (const int32_t tag : role->listLabel)
      EXPECT_NE(tables.roleTagList.GetConfigRoleTag(tag), nullptr) << role->roleId;
    for (const int32_t skill : role->listSkill)
      EXPECT_NE(tables.skillList.GetSkillById(skill), nullptr) << role->roleId;
  }
  EXPECT_EQ(tables.roleList.GetRoleById(10001)->GetBindingSkills().size(), 1u);
  // Links two tables: the first binding skill of crew member 10002 must be the skill of collect
  // set 1. A change to either table alone breaks this.
  EXPECT_EQ(tables.roleList.GetRoleById(10002)->GetBindingSkills().front()->configSkill->skillId,
            tables.roleCollectList.GetRoleCollect(1)->skillId);
  for (const auto& set : tables.roleCollectList.values()) {
    for (const int32_t role : set->roles) EXPECT_TRUE(IsCrew(role)) << set->collectId;
    EXPECT_NE(tables.skillList.GetSkillById(set->skillId), nullptr);
    ExpectRewards(set->reward, "role_collect");
  }
  for (const auto& skill : tables.skillList.values())
    for (int32_t level = 1; level <= skill->maxLevel; ++level) {
      // The text for a level must differ from the raw skillDesc; equal texts mean that the level's
      // values changed nothing in it.
      EXPECT_NE(skill->GetSkillDes(level), skill->skillDesc);
      // Done for each level from 1 to maxLevel, because the parameters are read per level and a
      // single level may lack them.
      ExpectBattleTakes(*skill, level);
    }
  for (const auto& monster : tables.monsterList.values())
    for (const int32_t skill : monster->listSkill) EXPECT_NE(tables.skillList.GetSkillById(skill), nullptr);

  for (const auto& enemy : tables.enemyList.values()) {
    for (const int32_t monster : enemy->listMonsterId)
      EXPECT_NE(tables.monsterList.GetMonsterById(monster), nullptr) << enemy->armyId;
    // Positions are looked up by group size and a type that depends on armyType. A group of four
    // with armyType 1 needs the row for (4, 2), any other armyType the row for (4, 3).
    const int32_t size = static_cast<int32_t>(enemy->listMonsterId.size());
    EXPECT_NE(tables.battlePositionList.GetBattlePosition(size, enemy->armyType == 1 ? 2 : 3), nullptr)
        << enemy->armyId;
  }
  // Type 1 must have a layout for each size from 1 to 6, independent of the enemy rows.
  for (int32_t size = 1; size <= 6; ++size)
    EXPECT_NE(tables.battlePositionList.GetBattlePosition(size, 1), nullptr);
  for (const auto& stage : tables.mainStageList.values())
    EXPECT_NE(tables.enemyList.GetEnemyById(stage->enemyId), nullptr) << stage->id;
  for (const auto& dungeon : tables.dungeonList.values())
    EXPECT_NE(tables.enemyList.GetEnemyById(dungeon->enemyGroupId), nullptr) << dungeon->id;
  for (const auto& trial : tables.trialsList.values())
    EXPECT_NE(tables.enemyList.GetEnemyById(trial->enemyId), nullptr) << trial->id;
  // The log is read last because reading the skills above can add errors to it, beyond those from
  // loading. Moving this up would miss effects that the battle refuses.
  EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
  for (const std::string& error : log().Texts(LogLevel::Error)) ADD_FAILURE() << error;
}

TEST_F(ShippedConfigTest, EveryRewardIsAnItemCrewMemberAntiqueOrFragment) {
  for (const auto& stage : tables.mainStageList.values()) {
    ExpectRewards(stage->stateItemReward, "main_stage");
    ExpectRewards(stage->stateReward, "main_stage");
    // Entries of boxProb and stateReward must start with a box, which is stricter than the general
    // reward check: a crew member or a plain item fails here.
    for (const tv::IntArray& box : *stage->boxProb)
      EXPECT_EQ(tables.propList.GetProp(box->front())->type, static_cast<int32_t>(tv::EPropType::Box));
    for (const tv::IntArray& box : *stage->stateReward)
      EXPECT_EQ(tables.propList.GetProp(box->front())->type, static_cast<int32_t>(tv::EPropType::Box));
    // The automatic run must be paid in bread, whose id comes first in the cost.
    EXPECT_EQ(stage->autoCost_Once->front(), static_cast<int32_t>(tv::EPropId::Bread));
  }
  for (const auto& chapter : tables.adventureChapterList.values())
    ExpectRewards(chapter->firstReward, "chapter");
  for (const auto& dungeon : tables.dungeonList.values()) ExpectRewards(dungeon->firstRewards, "dungeon");
  for (const auto& trial : tables.trialsList.values()) ExpectRewards(trial->reward, "trials");
  for (const auto& star : tables.trialsStarRewardList.values())
    ExpectRewards(star->reward, "trials_star_reward");
  for (const auto& task : tables.mainTaskList.values()) ExpectRewards(task->reward, "main_task");
  for (const auto& task : tables.regularTaskList.values()) ExpectRewards(task->reward, "regular_task");
  for (const auto& point : tables.regularTaskTotalList.values())
    ExpectRewards(point->reward, "regular_task_total");
  for (const auto& task : tables.sevenTaskList.values()) ExpectRewards(task->reward, "seven_task");
  for (const auto& score : tables.sevenTaskScoreList.values())
    ExpectRewards(score->reward, "seven_task_score");
  for (const auto& day : tables.sevenTaskFinalList.values()) ExpectRewards(day->reward, "seven_task_final");
  // A check-in day has one flat list, not a list of entries, so its first number is the reward id
  // and ExpectRewards does not fit. The shop_double rows below have the same form, for example
  // 2,300.
  for (const auto& day : tables.sevenCheckinList.values()) EXPECT_TRUE(IsRewardId(day->reward->front()));
  for (const auto& level : tables.battlePassRewardList.values()) {
    ExpectRewards(level->freeReward, "battlepass free");
    ExpectRewards(level->payReward, "battlepass pay");
  }
  for (const auto& gift : tables.giftList.values()) ExpectRewards(gift->reward, "gift");
  for (const auto& pack : tables.shopLimitList.values()) ExpectRewards(pack->reward, "shop_limit");
  for (const auto& pack : tables.shopDoubleList.values()) EXPECT_TRUE(IsRewardId(pack->reward->front()));
  for (const auto& crewBox : tables.shopCrewList.values())
    EXPECT_EQ(tables.propList.GetProp(crewBox->boxId)->type, static_cast<int32_t>(tv::EPropType::Box));
  // outputs is kept as text in the case row, so Rows splits it first; an empty text gives no rows
  // and passes.
  for (const auto& [key, gameCase] : tables.gameCaseDic.values())
    for (const auto& output : Rows(gameCase->outputs))
      EXPECT_TRUE(IsRewardId(output.front())) << gameCase->id;
  for (const auto& product : tables.infullList.values())
    for (const auto& content : Rows(product->awardContent)) EXPECT_TRUE(IsRewardId(content.front()));
  // A missing parameter gives the default "" and so no rows, which passes here. That the parameter
  // exists is checked by the world parameter test.
  for (const auto& content : Rows(wordParamDic.GetParamValue(tv::WorldParamName::player_init_prop, "")))
    EXPECT_TRUE(IsRewardId(content.front()));
  // In a goods row the first number is a kind. Only for kind 1 is the second number checked as a
  // reward id; rows of other kinds are passed over.
  for (const auto& pool : tables.tradingGoodsPoolList.values())
    for (const tv::IntArray& goods : *pool->goods)
      if ((*goods)[0] == 1) {
        EXPECT_TRUE(IsRewardId((*goods)[1])) << pool->poolId;
      }
  for (const auto& goods : tables.collectionGoodsList.values()) EXPECT_TRUE(IsAntique(goods->collectionId));
}

TEST_F(ShippedConfigTest, AdventureSetsCasesStoriesAndExplorationsAgree) {
  // Captures the fixture by reference and reports instead of stopping, so one run lists all the
  // missing cases together with where they were named.
  const auto expectCase = [&](int32_t id, const std::string& where) {
    EXPECT_TRUE(IsCase(id)) << where << " " << id;
  };
  for (const auto& chapter : tables.adventureChapterList.values()) {
    const auto set = tables.gameCaseSetDic.Find(chapter->poolId);
    // The set is dereferenced on the next line, so a missing one must end the test. A chapter's
    // poolId has to name a set of type 1.
    ASSERT_NE(set, nullptr) << chapter->chapterId;
    EXPECT_EQ(set->type, 1);
    // The five event lists are optional, and the array holds pointers to them to avoid copying. An
    // absent list counts as empty.
    for (const tv::IntArray* events :
         {&chapter->completeEvent, &chapter->exploreEvents, &chapter->recruitEvents, &chapter->treasureEvents,
          &chapter->mapEvents})
      for (const int32_t id : events->value_or(std::vector<int32_t>{})) expectCase(id, "chapter events");
  }
  for (const auto& [key, set] : tables.gameCaseSetDic.values()) {
    // The six libraries are text cells. The first number of each row is a case id; the numbers
    // after it are not checked here.
    for (const std::string* library :
         {&set->mainLibrary, &set->branchLibrary, &set->graduateRandomLibrary, &set->graduateAssureLibrary,
          &set->branchAssureLibrary, &set->branchProtectLibrary})
      for (const auto& row : Rows(*library)) expectCase(row.front(), "set " + std::to_string(set->id));
  }
  // Collects the kinds of part that occur, so that the test also notices when the sample no longer
  // uses one of them.
  std::set<std::string> partKinds;
  for (const auto& [key, gameCase] : tables.gameCaseDic.values()) {
    for (const auto& part : Rows(gameCase->parts)) {
      // The first number of a part selects the table for the rest: 1 takes two story ids, 2 an
      // enemy id and 3 an exploration id. A new kind needs a branch here, or the default reports
      // it.
      switch (part[0]) {
        case 1:
          partKinds.insert("plot");
          EXPECT_NE(tables.storyList.GetStoryById(part[1]), nullptr) << gameCase->id;
          EXPECT_NE(tables.storyList.GetStoryById(part[2]), nullptr) << gameCase->id;
          break;
        case 2:
          partKinds.insert("battle");
          EXPECT_NE(tables.enemyList.GetEnemyById(part[1]), nullptr) << gameCase->id;
          break;
        case 3:
          partKinds.insert("explore");
          EXPECT_NE(tables.exploreDic.Find(part[1]), nullptr) << gameCase->id;
          break;
        default:
          ADD_FAILURE() << "part kind " << part[0] << " of case " << gameCase->id;
      }
    }
    if (!gameCase->branchCaseId.empty())
      for (const auto& branch : Rows(gameCase->branchCaseId)) expectCase(branch.front(), "branch");
  }
  // A std::set is iterated in sorted order, hence the alphabetical list here.
  EXPECT_THAT(partKinds, ElementsAre("battle", "explore", "plot"));
  // Both plots are optional lists of story ids, so a stage without one passes.
  for (const auto& stage : tables.mainStageList.values())
    for (const tv::IntArray* plot : {&stage->beforePlot, &stage->afterPlot})
      for (const int32_t story : plot->value_or(std::vector<int32_t>{}))
        EXPECT_NE(tables.storyList.GetStoryById(story), nullptr) << stage->id;
  // A main task's case set is a guide set that spawns the case of the same id.
  for (const auto& task : tables.mainTaskList.values())
    for (const int32_t setId : {task->eventId, task->finishEventId}) {
      // 0 means that the task has no such set.
      if (setId == 0) continue;
      const auto set = tables.gameCaseSetDic.Find(setId);
      ASSERT_NE(set, nullptr) << task->taskId;
      EXPECT_EQ(set->type, 3);
      // The first row of the main library must start with the set's own id.
      EXPECT_EQ(Rows(set->mainLibrary).front().front(), setId);
    }
  // The id is built from the type and the position within it, counted from 0. The first dungeon of
  // type 2 has index 0 and must be 20001, the next one 20002. A gap in the ids of a type therefore
  // fails.
  for (const auto& dungeon : tables.dungeonList.values())
    EXPECT_EQ(dungeon->id, dungeon->type * 10000 + dungeon->GetTypeIndex() + 1) << dungeon->id;
}

// A story row's jumps lead to rows that exist, and its speakers are crew or monsters (an id, then
// optionally a shown name).
TEST_F(ShippedConfigTest, StoryJumpsAndSpeakersNameRowsThatExist) {
  for (const auto& story : tables.storyList.values()) {
    // A jump of 0 leads nowhere and is skipped; any other value must be the id of a story row.
    for (const int32_t jump : {story->optionAJump, story->optionBJump, story->optionCJump, story->nextJump})
      if (jump != 0) {
        EXPECT_NE(tables.storyList.GetStoryById(jump), nullptr) << story->storyId << " to " << jump;
      }
    // An option's text and its jump must come together: a text without a jump would lead nowhere,
    // and a jump without a text fails as well. nextJump is left out because it has no text of its
    // own.
    for (const auto& [option, jump] :
         {std::pair{&story->optionA, story->optionAJump}, std::pair{&story->optionB, story->optionBJump},
          std::pair{&story->optionC, story->optionCJump}})
      EXPECT_EQ(option->empty(), jump == 0) << story->storyId << " " << *option;
    for (const std::string* speaker : {&story->leftRole, &story->rightRole}) {
      if (speaker->empty()) continue;
      // atoi stops at the first character that is not a digit, so "10001,Name" gives 10001. A text
      // that does not start with a number gives 0, which is not in the crew range.
      const int32_t id = std::atoi(speaker->c_str());
      EXPECT_TRUE(IsCrew(id) || tables.monsterList.GetMonsterById(id)) << story->storyId << " " << *speaker;
      // A second part is the name the plate shows instead of the row's: a bare number there is a slip.
      const size_t comma = speaker->find(',');
      // Without a comma there is no second part to check. "10001,10002" fails because the name
      // consists of digits only, while "10001," passes with an empty name.
      if (comma != std::string::npos) {
        const std::string name = speaker->substr(comma + 1);
        EXPECT_FALSE(!name.empty() && name.find_first_not_of("0123456789") == std::string::npos)
            << story->storyId << " shows \"" << name << "\" as its speaker's name";
      }
    }
  }
}

#if TV_DEBUG_TOOLS
// The testers' entries: the sailing window's test battle grants 13001 to 13014 and fields three of them a
// side, the debug options' one fields six; the test story plays a run of story rows.
TEST_F(ShippedConfigTest, TheTestersBattleAndStoryNameShippedCrewPositionsAndStoryRows) {
  // All fourteen ids must be crew by range and by row, since a gap in the run would leave the
  // granted crew incomplete.
  for (int32_t id = 13001; id <= 13014; ++id) EXPECT_TRUE(IsCrew(id)) << id;
  for (const int32_t id : tv::DebugOptions::kTestBattleCrew) EXPECT_TRUE(IsCrew(id)) << id;
  // Types 1 and 2 are both needed, each with a layout for three and for the size of
  // kTestBattleCrew. The size comes from the array, so a longer crew list asks for a larger layout
  // here.
  for (const int32_t type : {1, 2})
    for (const size_t size : {size_t{3}, std::size(tv::DebugOptions::kTestBattleCrew)})
      EXPECT_NE(tables.battlePositionList.GetBattlePosition(static_cast<int32_t>(size), type), nullptr)
          << size << " of type " << type;
  // The end id belongs to the run, hence the <=. Every id between the two needs a row, so the
  // range may not have gaps.
  for (int32_t id = tv::UISailingWindow::kTestStoryStartId; id <= tv::UISailingWindow::kTestStoryEndId; ++id)
    EXPECT_NE(tables.storyList.GetStoryById(id), nullptr) << id;
}
#endif

// A meeting draws one of the caller's rows marked join, and only the meeting chat (19) ends a meeting;
// port crew reach the wait for a meeting (18) by a random draw, and some of their rows may be called away.
TEST_F(ShippedConfigTest, PortCrewMeetingsHaveAWaitRowACalledRowAndChatRowsWithLines) {
  // These flags record that a suitable row was seen at all. Without them the test would pass on a
  // table that has no such rows, since the checks inside the loop would not run.
  bool wait = false;
  bool called = false;
  bool meeting = false;
  for (const auto& row : tables.roleAIList.values()) {
    // Port crew rows are those of scene 2 with roleId 0, which name no single role.
    const bool portCrew = row->scene == 2 && row->roleId == 0;
    // A row marked join must have state 19, a time above 0 and lines in parma; one that lacks any
    // of these is reported by its id.
    if (row->join == 1) {
      meeting = true;
      EXPECT_EQ(row->stateId, 19) << row->id;
      EXPECT_GT(row->loopTime, 0) << row->id;
      EXPECT_FALSE(row->parma.empty()) << row->id;
    }
    // All the conditions must hold in the same row: a row of state 18 with randomWeight 0 does not
    // count, even if another row has a weight.
    wait = wait || (portCrew && row->stateId == 18 && row->isRandom == 1 && row->randomWeight > 0);
    called = called || (portCrew && row->canBreak == 1);
  }
  EXPECT_TRUE(wait);
  EXPECT_TRUE(called);
  EXPECT_TRUE(meeting);
}

TEST_F(ShippedConfigTest, ProductsBuildingsAndFeaturesAgree) {
  // These ids are written out rather than read from a table, so they must exist even if no pack
  // row names them. The loops below cover the ids that do come from the pack tables.
  for (const int32_t payId : {601, 602, 603, 701, 702, 801, 901})
    EXPECT_TRUE(tables.infullList.IsExist(payId)) << payId;
  for (const auto& pack : tables.shopDoubleList.values()) EXPECT_TRUE(tables.infullList.IsExist(pack->payId));
  for (const auto& pack : tables.shopLimitList.values()) EXPECT_TRUE(tables.infullList.IsExist(pack->payId));
  for (const auto& gift : tables.giftList.values()) EXPECT_TRUE(tables.infullList.IsExist(gift->payId));
  // The season's product is 901, which is also in the fixed list above, so the pass has both a
  // season and a product row.
  EXPECT_EQ(tables.battlePassSeasonList.GetBattlePassSeason(1)->infullId, 901);
  // at(1) throws if season 1 has no rewards, which GoogleTest reports as a failure. The comparison
  // with end() then asks for the entry under key 999.
  EXPECT_NE(tables.battlePassRewardList.dicBattlePass().at(1).find(999),
            tables.battlePassRewardList.dicBattlePass().at(1).end());

  // Each building type is one chain from its first level up to an upgradeId of 0.
  for (int32_t type = 1; type <= 7; ++type) {
    ASSERT_NE(tables.portBuildingTypeList.GetConfig(type), nullptr) << type;
    // With two arguments the row is found by type and level; with one, as in the loop, by its own
    // id.
    auto level = tables.portBuildingList.GetConfig(type, 1);
    int32_t steps = 0;
    // The limit of 100 steps ends the loop if the upgrade ids form a circle. A level that does not
    // rise by one is only reported, so it would not stop the walk by itself.
    while (level && level->upgradeId != 0 && steps < 100) {
      const auto next = tables.portBuildingList.GetConfig(level->upgradeId);
      ASSERT_NE(next, nullptr) << level->buildingId;
      EXPECT_EQ(next->type, type);
      EXPECT_EQ(next->level, level->level + 1);
      level = next;
      ++steps;
    }
    ASSERT_NE(level, nullptr) << type;
    // Compares the row itself, not its values: the end of the chain must be the very row that
    // GetMaxConfig returns. A higher level that the chain does not reach fails here.
    EXPECT_EQ(level, tables.portBuildingList.GetMaxConfig(type)) << type;
  }
  // Every level of the Trading building draws its offers from pools that exist, with whole goods rows.
  for (const auto& building : tables.portBuildingList.values()) {
    if (building->type != static_cast<int32_t>(tv::EPortBuilding::Trading)) continue;
    // The building's level is the key into the trading table, so adding a level to the building
    // needs a row there too.
    const auto trading = tables.tradingList.GetConfig(building->level);
    ASSERT_NE(trading, nullptr) << "trading level " << building->level;
    for (const int32_t poolId : trading->goodsPool.value_or(std::vector<int32_t>{})) {
      const auto pool = tables.tradingGoodsPoolList.GetConfig(poolId);
      ASSERT_NE(pool, nullptr) << poolId;
      // Goods and rates are matched by position, so both lists need the same length.
      EXPECT_EQ(pool->goods->size(), pool->goodsRate->size()) << poolId;
      // A goods row has exactly seven numbers. An absent row counts as empty and fails with size
      // 0.
      for (const tv::IntArray& goods : *pool->goods)
        EXPECT_EQ(goods.value_or(std::vector<int32_t>{}).size(), 7u);
    }
  }
  EXPECT_EQ(tables.portBuildingList.GetConfig(4, 1)->outputType, static_cast<int32_t>(tv::EPropId::Bread));
  EXPECT_EQ(tables.portBuildingList.GetConfig(5, 1)->outputType, static_cast<int32_t>(tv::EPropId::Gold));
  // Each of the nine rooms must name at least two role types.
  for (int32_t room = 1; room <= 9; ++room)
    EXPECT_GE(tables.boatRoomSkillList.GetConfig(room)->roleType.size(), 2u);

  // A row for every feature (None names no feature).
  for (const auto& feature : tv::EnumNames<tv::EFunction>::members)
    if (feature.value != tv::EFunction::None) {
      EXPECT_NE(tables.functionList.GetConfig(static_cast<int32_t>(feature.value)), nullptr) << feature.name;
    }
  // Each touch action names a chat row; an action whose chat is missing is caught here rather than
  // when the character is touched.
  for (const auto& npc : tables.npcList.values())
    for (const auto& action : npc->GetTouchActions())
      EXPECT_NE(tables.roleAIChatList.GetChat(action.chat), nullptr);
  // A next of -1 marks a state without a successor; any other value must be the id of a state in
  // the same table.
  for (const auto& state : tables.roleAIList.values())
    if (state->next != -1) {
      EXPECT_NE(tables.roleAIList.Find(state->next), nullptr) << state->id;
    }
  EXPECT_NE(tables.roleAIList.GetStartAI(1), nullptr);
  EXPECT_NE(tables.roleAIList.GetStartAI(2), nullptr);
}

TEST_F(ShippedConfigTest, WorldParametersAndTextsAreThere) {
  const tv::ConfigWorldParamDic& params = wordParamDic;
  namespace name = tv::WorldParamName;
  // The default "" makes a missing parameter and an empty one fail alike. The name is printed, so
  // one run shows all the gaps.
  for (const std::string_view fixed : {name::time_period_change,
                                       name::formation_guide_stepId,
                                       name::formation_guide_roleids,
                                       name::month_card_free_diamond,
                                       name::month_card_paid_diamond,
                                       name::month_card_disposable_diamond,
                                       name::month_card_quick_open_box_times,
                                       name::month_card_quick_open_box_amount,
                                       name::month_card_quick_treasure_hunt_times,
                                       name::month_card_bank_times,
                                       name::month_card_bakery_times,
                                       name::port_pay_output_gold_times,
                                       name::port_pay_output_bread_times,
                                       name::port_pay_output_gold_time,
                                       name::port_pay_output_bread_time,
                                       name::port_pay_output_gold_price,
                                       name::port_pay_output_bread_price,
                                       name::port_diamond_building_price,
                                       name::quick_treasure_hunt_consume_diamond,
                                       name::quick_treasure_hunt_single_time,
                                       name::quick_treasure_hunt_times,
                                       name::trading_rate_vip_note,
                                       name::trading_diamond_ref_max,
                                       name::trading_diamond_ref_vip,
                                       name::trading_diamond_base_price,
                                       name::trading_diamond_add_price,
                                       name::trading_diamond_max_price,
                                       name::trading_prop_ref_consume,
                                       name::trading_free_wait_time,
                                       name::trading_free_vip_wait_time,
                                       name::collection_shop_refresh_diamond,
                                       name::collection_shop_interval,
                                       name::collection_shop_count,
                                       name::dungeon_times_reset,
                                       name::trials_times_reset,
                                       name::trials_daily_limit,
                                       name::rename_cost,
                                       name::regender_cost,
                                       name::bind_account_award,
                                       name::trigger_gift_cd,
                                       name::first_shopBox,
                                       name::player_init_prop,
                                       name::player_init_role})
    EXPECT_FALSE(params.GetParamValue(fixed, "").empty()) << fixed;
  // The type of the default selects the reading: with 0 the value is read as a number. A missing
  // parameter gives 0 and fails the comparison.
  EXPECT_GT(params.GetParamValue(tv::WorldParamName::trials_daily_limit, 0), 0);
  EXPECT_GT(params.GetParamValue(tv::WorldParamName::collection_shop_count, 0), 0);
  EXPECT_EQ(params.GetParamValue(tv::WorldParamName::player_init_role, ""), "10001,10002");
  // The parameter name is built from the type's id, so a new dungeon type also needs a parameter
  // for its month card times.
  for (const auto& type : tables.dungeonTypeList.values())
    EXPECT_TRUE(params.Find(tv::WorldParamName::MonthCardDungeonTimes(type->id))) << type->id;
  // An empty keys cell yields one empty key, and that is looked up here like the others.
  for (const auto& benefit : tables.monthCardEquityList.values())
    for (const std::string& key : benefit->GetKeys()) EXPECT_TRUE(params.Find(key)) << key;

  auto* texts = world.Make<tv::MulLoader>("MulLoader");
  for (const char* language : {"CN", "EN"}) {
    // Both languages are read into the same dictionary. Without clearing it, a text missing in EN
    // would still be found from CN and the check would pass.
    texts->mulDic.clear();
    texts->ParseMulText(std::string("MulLanguage/") + language + "/mul_" + language + ".txt");
    // Text keys are a prefix and a number, so the name part with id 3 needs the key user_name3 in
    // both languages.
    for (const auto& part : tables.userNameList.values())
      EXPECT_TRUE(texts->mulDic.contains("user_name" + std::to_string(part->nameId)))
          << language << part->nameId;
    EXPECT_TRUE(texts->mulDic.contains("captain_room_name")) << language;
    for (int room = 1; room <= 9; ++room)
      EXPECT_TRUE(texts->mulDic.contains("boat_room_name" + std::to_string(room))) << language << room;
  }
  // Read last, so that it covers loading the tables as well as parsing both language files.
  EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

}  // namespace
