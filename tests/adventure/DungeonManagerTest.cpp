// The dungeon module: building from the tables, unlock conditions, attempts and open days, the reward
// draw, the challenge and its record, and the red dots.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DungeonFixture.h"
#include "adventure/DungeonDefine.h"
#include "adventure/TrialsManager.h"
#include "framework/BattleEventArgs.h"
#include "framework/LobbyEventArgs.h"
#include "progression/FunctionManager.h"
#include "ui/UIAlertWindow.h"

namespace adventure_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps the list's order, so ElementsAre on the result checks order as well as membership.
std::vector<int32_t> Ids(const std::vector<std::shared_ptr<tv::Dungeon>>& dungeons) {
  std::vector<int32_t> ids;
  for (const auto& dungeon : dungeons) ids.push_back(dungeon->GetId());
  return ids;
}

// Gives an expected draw that holds a value, which differs from the std::nullopt GetRewards
// returns when nothing was drawn.
tv::IntRows Rows(std::initializer_list<std::vector<int32_t>> rows) {
  std::vector<tv::IntArray> out;
  for (const auto& row : rows) out.emplace_back(row);
  return out;
}

// The fixture fills the tables but does not call Init on the module. Each test first changes the
// rows it needs and then calls Init, which builds the types and dungeons from the tables as they
// stand.
class DungeonManagerTest : public DungeonTest {
 protected:
  tv::RedDotComponent& redDots() { return *tv::RedDotComponent::instance; }
  // −1 for a path without a node.
  int32_t RedDot(const std::string& path) {
    const auto node = redDots().GetNode(path);
    return node ? node->GetCount() : -1;
  }
  // A hidden alert gives an empty text just like a missing one, so a matching text also proves
  // that the alert is on screen.
  std::string AlertText() {
    auto* alert = flow.ui().FindWindow<tv::UIAlertWindow>();
    return alert && alert->IsVisible() ? alert->txtMsg->GetText() : "";
  }
  // FireNow delivers within the call, so the red dots can be checked on the next line without a
  // frame in between.
  void Unlock(tv::EFunction function) {
    tv::EventComponent::instance->FireNow(this, tv::FunctionUnlockEventArgs::Create(function));
  }
};

TEST_F(DungeonManagerTest, InitBuildsTypesInTableOrderAndEachTypesDungeonsInFileOrder) {
  // Type 4 stands between two usable types on purpose: when it is dropped, type 1 becomes the
  // second entry of mDungeonTypes but keeps index 2, its row number.
  Types({{{"id", 3}, {"name", "Treasure"}, {"times", 3}},
         {{"id", 4}, {"name", "Outside"}, {"times", 3}},
         {{"id", 1}, {"name", "Island"}, {"times", 3}, {"openDays", "1,3,5"}}});
  // Ids are out of order and types are mixed, so sorting by id would be noticed. Type 9 has no
  // type row, and type 4 has one that Init rejects.
  Dungeons({FixtureDungeon(10002, 1, "0"), FixtureDungeon(30001, 3, "0"), FixtureDungeon(90001, 9, "0"),
            FixtureDungeon(10001, 1, "0"), FixtureDungeon(40001, 4, "0")});
  manager()->Init();

  ASSERT_EQ(manager()->mDungeonTypes.size(), 2u);
  EXPECT_EQ(manager()->mDungeonTypes[0]->GetId(), 3);
  EXPECT_EQ(manager()->mDungeonTypes[0]->GetIndex(), 0);
  EXPECT_EQ(manager()->mDungeonTypes[1]->GetId(), 1);
  EXPECT_EQ(manager()->mDungeonTypes[1]->GetIndex(), 2) << "the row's place in the type table";
  EXPECT_TRUE(Logged("副本类型:4")) << "no feature unlocks type 4";
  EXPECT_EQ(manager()->GetDungeonTypeById(4), nullptr);
  EXPECT_THAT(Ids(manager()->GetDungeonListByType(1)), ElementsAre(10002, 10001));
  // A dungeon's index counts within its own type: 10001 is the fourth row of the table but the
  // second of type 1, hence 1.
  EXPECT_EQ(At(1, 1).GetIndex(), 1);
  EXPECT_THAT(Ids(manager()->GetDungeonListByType(9)), IsEmpty()) << "rows of a type without a row";
  EXPECT_THAT(Ids(manager()->GetDungeonListByType(4)), IsEmpty());
  EXPECT_THAT(redDots().RegisteredPaths(),
              ::testing::IsSupersetOf({"Adventure/AdventureHallItem_3", "Adventure/AdventureHallItem_1"}));
  for (const std::string& path : redDots().RegisteredPaths())
    EXPECT_NE(path, "Adventure/AdventureHallItem_4");
}

TEST_F(DungeonManagerTest, AnEmptyTableLeavesTheModuleEmptyAndUnsubscribed) {
  // The first pass empties the types and keeps the fixture's dungeons; the second has a type
  // again, restored at the end of the first pass, but no dungeons. Either empty table alone must
  // stop Init.
  for (const bool emptyTypes : {true, false}) {
    if (emptyTypes)
      Types({});
    else
      Dungeons({});
    // A local module rather than the framework's, so each pass starts from a fresh one and its
    // state ends with the pass.
    tv::DungeonManager module;
    module.Init();
    EXPECT_TRUE(module.mDungeonTypes.empty());
    EXPECT_EQ(module.GetChallengeTimesRemaining(1), 0);
    EXPECT_FALSE(module.GetDungeonIsComplete(1, 0));
    EXPECT_EQ(module.GetLatestCompleteDungeonConfig(1), nullptr);
    for (const std::string& path : redDots().RegisteredPaths())
      EXPECT_EQ(path.find("Adventure/AdventureHallItem_"), std::string::npos) << path;
    Unlock(tv::EFunction::Adventure_IslandContest);
    EXPECT_EQ(redDots().GetNode("Adventure/AdventureHallItem_1"), nullptr) << "nobody listens";
    Types({{{"id", 1}, {"name", "Island"}, {"times", 3}, {"openDays", "1,3,5"}}});
  }
}

TEST_F(DungeonManagerTest, ConditionsHoldByKindAndBadEntriesAreLoggedAndSkipped) {
  struct Case {
    const char* condition;
    size_t count;
    // Expected GetResult of the whole group; all its conditions must hold, so "1,10;2,4,4" fails
    // on building level 3 although the captain's level 10 is enough.
    bool holds;
    const char* logged;
  };
  // Captain level 10, port building 4 at level 3, no building 5.
  for (const Case& c :
       {Case{"", 0, true, nullptr}, Case{"0", 1, true, nullptr}, Case{"1,10", 1, true, nullptr},
        Case{"1,11", 1, false, nullptr}, Case{"2,4,3", 1, true, nullptr}, Case{"2,4,4", 1, false, nullptr},
        Case{"2,5,1", 1, false, nullptr}, Case{"1,10;2,4,4", 2, false, nullptr},
        Case{";1,10;;", 1, true, nullptr}, Case{"9,1", 0, true, "配置的条件类型:9,尚未在程序中处理"},
        Case{"1", 1, false, "参数不足"}, Case{"2,4", 1, false, "参数不足"},
        Case{"1,a", 0, true, "条件配置格式错误"}}) {
    // Without this, a message from an earlier case could satisfy this one or spoil a case that
    // must log nothing.
    log().Clear();
    tv::DungeonConditionGroup group;
    group.Parse(c.condition, 10001);
    // The count tells two kinds of bad entry apart. An unknown kind or a non-number is dropped,
    // and the empty group then holds; an entry with too few arguments stays in the group and never
    // holds.
    EXPECT_EQ(group.mConditions.size(), c.count) << c.condition;
    EXPECT_EQ(group.GetResult(), c.holds) << c.condition;
    if (c.logged)
      EXPECT_TRUE(Logged(c.logged)) << c.condition;
    else
      EXPECT_TRUE(log().Entries().empty()) << c.condition;
  }
  tv::DungeonConditionGroup group;
  group.Parse("0", 10001);
  // Init reports false for kind 0, yet Parse kept the condition and the group holds, so Init's
  // result does not decide whether an entry is added.
  EXPECT_FALSE(group.mConditions[0]->Init(std::vector<int32_t>{0}, 10001)) << "added all the same";
}

TEST_F(DungeonManagerTest, DungeonsUnlockInOrderAndTheQueriesFollowTheFinishedSet) {
  manager()->Init();
  EXPECT_TRUE(At(1, 0).GetCanChallenge()) << "an unconditional first dungeon is always open";
  EXPECT_FALSE(At(1, 1).GetCanChallenge()) << "its own condition holds, the first is not finished";
  EXPECT_EQ(manager()->GetNotCompleteDungeonIndex(1), 0);
  EXPECT_EQ(manager()->GetLatestCompleteDungeonConfig(1), nullptr);

  dungeons().CompleteDungeon(10001);
  EXPECT_TRUE(At(1, 1).GetCanChallenge());
  // Finishing the previous dungeon is not enough: level 9 misses the "1,10" condition, which is
  // evaluated on each query and not remembered.
  data.user().m_iLevel = 9;
  EXPECT_FALSE(At(1, 1).GetCanChallenge());
  EXPECT_EQ(manager()->GetNotCompleteDungeonIndex(1), 1);

  // Finishing the third before the second leaves a gap. The latest finished is then index 2, while
  // the first unfinished stays at index 1, so neither can be derived from the other.
  dungeons().CompleteDungeon(10003);
  EXPECT_EQ(manager()->GetLatestCompleteDungeonConfig(1)->id, 10003) << "the highest finished index";
  EXPECT_EQ(manager()->GetNotCompleteDungeonIndex(1), 1);
  dungeons().CompleteDungeon(10002);
  // Index 0 therefore has two meanings, the first dungeon still open or none left; a caller that
  // must tell them apart needs GetDungeonIsComplete.
  EXPECT_EQ(manager()->GetNotCompleteDungeonIndex(1), 0) << "all finished";
  EXPECT_TRUE(manager()->GetDungeonIsComplete(1, 2));
  // Index 3 is one past the end of three dungeons; indexes outside the list answer false.
  EXPECT_FALSE(manager()->GetDungeonIsComplete(1, 3));
  EXPECT_FALSE(manager()->GetDungeonIsComplete(1, -1));
  data.user().m_iLevel = 10;
  EXPECT_TRUE(At(1, 2).GetCanChallenge()) << "finished dungeons can still be fought";
}

TEST_F(DungeonManagerTest, DailyLimitsGrowWithTheMonthCardAndRemainingAttemptsStopAtZero) {
  manager()->Init();
  EXPECT_EQ(manager()->GetDungeonTypeById(1)->GetDailyLimit(), 3);
  MonthCard();
  // 3 from the type row plus 2 from the parameter; type 2 has no such parameter and gets 3 + 1 =
  // 4.
  EXPECT_EQ(manager()->GetDungeonTypeById(1)->GetDailyLimit(), 5) << "month_card_dungeon_1_times";
  EXPECT_EQ(manager()->GetDungeonTypeById(2)->GetDailyLimit(), 4) << "no parameter: one more";
  for (int i = 0; i < 5; ++i) dungeons().UpdateChallengeTimes(1);
  EXPECT_EQ(manager()->GetChallengeTimesRemaining(1), 0);
  // Ends the card after five attempts were used, which drops the limit below the number already
  // spent.
  data.user().m_monthCardExpireTime = 0;
  EXPECT_EQ(manager()->GetChallengeTimesRemaining(1), 0) << "3 − 5 is not shown below 0";
  // No type 7 exists; an unknown type has no attempts.
  EXPECT_EQ(manager()->GetChallengeTimesRemaining(7), 0);
}

TEST_F(DungeonManagerTest, OpenDaysFollowTheServerWeekdayInUtc) {
  manager()->Init();
  const auto open = [this](int32_t type) { return manager()->GetDungeonTypeById(type)->IsOpen(); };
  struct Case {
    int64_t at;
    // Days count from 1 for Monday to 7 for Sunday. kMonday − 1 is Sunday 23:59:59 and opens only
    // type 2; two days after Monday is Wednesday, day 3, and opens type 1; Thursday, day 4, opens
    // neither.
    bool island, pirate;
  };
  // The device clock stays on 2026-01-01, a Thursday.
  for (const Case& c : {Case{kMonday + 12 * 3600, true, false}, Case{kMonday + 86400, false, false},
                        Case{kMonday + 2 * 86400, true, false}, Case{kMonday - 1, false, true},
                        Case{kMonday - 86400, false, true}, Case{kMonday + 3 * 86400 + 3600, false, false}}) {
    // Were the device's Thursday read instead, types 1 and 2 would be closed in every case.
    saves.SetServerTime(c.at);
    EXPECT_EQ(open(1), c.island) << c.at;
    EXPECT_EQ(open(2), c.pirate) << c.at;
    EXPECT_TRUE(open(3)) << "no open days: every day";
  }
  EXPECT_EQ(manager()->GetDungeonTypeById(1)->GetOpenDaysString(), "每周1，3，5日开放");
  EXPECT_EQ(manager()->GetDungeonTypeById(2)->GetOpenDaysString(), "每周7日开放");
}

TEST_F(DungeonManagerTest, TheRewardDrawsBothGroupsByWeightThenAddsTheFirstClearUntilWon) {
  manager()->Init();
  // Count 2 (r 50 of "0,50;2,50"), 1001 twice, count 1, 1003 once.
  runtime().GetRandom().Force({50, 10, 49, 0, 0});
  // Rolls fall into running weight totals: 50 is past the first 50 of "0,50;2,50", so the count is
  // 2, and 10 and 49 are both below 50, so 1001 comes twice. Equal items merge into one row.
  EXPECT_EQ(At(1, 0).GetRewards(runtime()), Rows({{1001, 20}, {1003, 2}})) << "5 + 5 + first-clear 10";
  // All five forced numbers are used: one count roll per group plus one per item drawn.
  EXPECT_EQ(runtime().GetRandom().ForcedCount(), 0u);

  dungeons().CompleteDungeon(10001);
  // The third number is now 60, past 1001's weight of 50, so the second draw is 1002; the
  // first-clear 10 is gone because the dungeon is finished.
  runtime().GetRandom().Force({50, 10, 60, 0, 0});
  EXPECT_EQ(At(1, 0).GetRewards(runtime()), Rows({{1001, 5}, {1002, 1}, {1003, 2}}));
  runtime().GetRandom().Force({0, 0, 0});
  EXPECT_EQ(At(1, 0).GetRewards(runtime()), Rows({{1003, 2}})) << "count 0 draws nothing from group one";
}

TEST_F(DungeonManagerTest, BadRewardColumnsAreLoggedAndDrawNothing) {
  // Neither row has first-clear rewards, so the results below come from the two drawn groups
  // alone. In the first, "1001,5" lacks its weight and the group-one counts are missing.
  Dungeons({{{"id", 10001},
             {"type", 1},
             {"name", "D"},
             {"condition", 0},
             {"enemyGroupId", 2001},
             {"mapId", 0},
             {"rewardsOne", "1001,5"},
             {"rewardsTwo", "1003,2,0"},
             {"rewardsTwoNums", "3,100"}},
            {{"id", 10002},
             {"type", 1},
             {"name", "D"},
             {"condition", 0},
             {"enemyGroupId", 2001},
             {"mapId", 0},
             {"rewardsTwo", ";1003,2,7,9;"},
             {"rewardsOneNums", "1,100"},
             {"rewardsTwoNums", "1,100"}}});
  manager()->Init();
  EXPECT_TRUE(Logged("[挑战副本] 重复奖励1配置格式错误 :[有数据列长度不足] 编号:10001"));
  EXPECT_TRUE(Logged("权重随机配置格式错误  功能名:重复奖励1  编号:10001"));
  EXPECT_TRUE(Logged("[挑战副本] 重复奖励1配置格式错误 编号:10002"));
  // One number is enough: it rolls the count 3 for group two. Group one has no counts to roll, and
  // draws from a group of total weight 0 take no number.
  runtime().GetRandom().Force({0});
  EXPECT_EQ(At(1, 0).GetRewards(runtime()), std::nullopt)
      << "no count; three draws from a zero-weight group add nothing";
  EXPECT_EQ(runtime().GetRandom().ForcedCount(), 0u);
  // The first 0 rolls a count for group one, which is empty and takes no more; the second rolls
  // the count 1 for group two, and 3 lies below the weight 7 of item 1003.
  runtime().GetRandom().Force({0, 0, 3});
  EXPECT_EQ(At(1, 1).GetRewards(runtime()), Rows({{1003, 2}})) << "extra numbers ignored";
}

TEST_F(DungeonManagerTest, AChallengeIsRefusedWithoutCaptainOrAttempts) {
  manager()->Init();
  // Empties the seats the fixture filled, so there is no captain.
  data.boat().ClearAllRole();
  EXPECT_FALSE(manager()->Challenge(At(1, 0), [](const tv::BattleResult&) {}));
  EXPECT_EQ(AlertText(), "船长为空，请编队");
  flow.ui().FindWindow<tv::UIAlertWindow>()->Hide();
  // Lets the first alert go away, so the text read next belongs to the second refusal.
  Frames(10);

  crew.Seat({10001});
  // Uses up type 1's three attempts; the captain is seated again, so only the attempts can refuse.
  for (int i = 0; i < 3; ++i) dungeons().UpdateChallengeTimes(1);
  EXPECT_FALSE(manager()->Challenge(At(1, 0), [](const tv::BattleResult&) {}));
  EXPECT_EQ(AlertText(), "今日挑战次数已用完，请等待次数刷新");
  EXPECT_THAT(steps_, IsEmpty()) << "the ship stays";
  EXPECT_EQ(flow.ui().FindWindow<tv::UIBattleLoadWindow>(), nullptr) << "no battle";
}

TEST_F(DungeonManagerTest, AChallengeRequestsTheBattleAndOnlyAWinIsRecorded) {
  manager()->Init();
  int calls = 0;
  // Count 0 for group one, then count 1 and item 1003 for group two. The first-clear 1001 has no
  // row to merge with and is appended last.
  runtime().GetRandom().Force({0, 0, 0});
  // The weekday plays no part here: type 2 opens on day 7, and the server clock stands at Monday
  // noon.
  ASSERT_TRUE(manager()->Challenge(At(2, 0), [&calls](const tv::BattleResult&) { ++calls; }));
  ASSERT_FALSE(steps_.empty());
  EXPECT_EQ(steps_[0], "HideBoat") << "before the loading window takes over";
  const tv::DataBattleParam& param = flow.LoadWindow()->dataBattleParam;
  EXPECT_EQ(param.enterType, tv::EEnterBattleType::Dungeon);
  EXPECT_EQ(param.enemyId, 2001);
  EXPECT_EQ(param.subType, 2);
  // The reward is drawn when the challenge is made and travels with the battle request, before any
  // result is known.
  EXPECT_EQ(param.reward, Rows({{1003, 2}, {1001, 10}}));
  ASSERT_TRUE(param.callBack);
  // Plays the battle's part by calling back. The result reaches the caller, but attempts and
  // completion change only through RecordBattleResult.
  param.callBack(tv::BattleResult(tv::EBattleResponse::Fail));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(dungeons().GetChallengedTimes(2), 0) << "the challenge itself uses nothing";

  std::vector<int32_t> completed;
  using Handler = engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>;
  tv::EventComponent::instance->Subscribe(
      tv::DungeonCompleteEventArgs::EventId,
      Handler::FromFunction([&completed](const std::any&, const std::shared_ptr<tv::GameEventArgs>& e) {
        completed.push_back(dynamic_cast<const tv::DungeonCompleteEventArgs&>(*e).mDungeonId);
      }),
      false);
  // Drops earlier track calls, so the one report counted below belongs to the failed battle.
  sdk_->ClearCalls();
  manager()->RecordBattleResult(At(2, 0), tv::BattleResult(tv::EBattleResponse::Fail));
  // Runs the event queue; without a frame, the check that no completion event came would pass even
  // if one were waiting.
  tv::FrameworkEntry::Update(0, 0);
  EXPECT_EQ(manager()->GetChallengeTimesRemaining(2), 3);
  EXPECT_FALSE(At(2, 0).GetIsComplete());
  EXPECT_THAT(completed, IsEmpty());
  ASSERT_EQ(DungeonReports().size(), 1u);

  // Taken before the win, so a higher version afterwards shows that the win marked the dungeon
  // data for saving.
  const int64_t savedBefore = saves.manager()->GetGameSaveDataVersion(tv::EGameSaveType::DataCenter_Dungeon);
  manager()->RecordBattleResult(At(2, 0), tv::BattleResult(tv::EBattleResponse::Success));
  tv::FrameworkEntry::Update(0, 0);
  EXPECT_EQ(manager()->GetChallengeTimesRemaining(2), 2);
  EXPECT_TRUE(At(2, 0).GetIsComplete());
  EXPECT_GT(saves.manager()->GetGameSaveDataVersion(tv::EGameSaveType::DataCenter_Dungeon), savedBefore);
  EXPECT_THAT(completed, ElementsAre(20001));
  // Kept in a variable because DungeonReports clears the calls it reads; a second call would
  // return nothing.
  const std::vector<std::string> reports = DungeonReports();
  ASSERT_FALSE(reports.empty());
  EXPECT_NE(reports[0].find(R"("dungeon_id":20001,"result":1)"), std::string::npos) << reports[0];
}

TEST_F(DungeonManagerTest, RedDotsCountRemainingAttemptsOfUnlockedTypesAndFollowUnlocks) {
  world.Fill(
      config_->functionList,
      "function_id\tunlock_condition\tlocked_notice\n13\t1,5\tlocked\n14\t1,5\tlocked\n15\t1,5\tlocked\n");
  // One of type 1's three attempts is used, so its dot must read 2 and not the plain limit.
  dungeons().UpdateChallengeTimes(1);
  manager()->Init();
  redDots().CheckAll();
  EXPECT_EQ(RedDot("Adventure/AdventureHallItem_1"), 2);
  EXPECT_EQ(RedDot("Adventure/AdventureHallItem_2"), 0) << "locked";

  // Writing the set directly raises no event, so type 2's dot changes only when the unlock is
  // fired on the next line.
  tv::FrameworkEntry::GetModule<tv::FunctionManager>()->m_unlockFunctions = {13, 15};
  Unlock(tv::EFunction::Adventure_PirateHunt);
  EXPECT_EQ(RedDot("Adventure/AdventureHallItem_2"), 3);
  // Sets the limit by hand, giving the trials dot the number 2, which differs from a dungeon
  // type's 3.
  tv::FrameworkEntry::GetModule<tv::TrialsManager>()->mDailyLimit = 2;
  Unlock(tv::EFunction::Adventure_CrewTrials);
  EXPECT_EQ(RedDot("Adventure/AdventureTrials/Times"), 2);
  EXPECT_EQ(RedDot("Adventure/AdventureHallItem_3"), 0) << "untouched by the trials";
  // An unlock that concerns no adventure entry; type 1's count must stay as it was.
  Unlock(tv::EFunction::Port);
  EXPECT_EQ(RedDot("Adventure/AdventureHallItem_1"), 2);

  // After this the module must ignore unlock events, so type 3's dot keeps its last value.
  manager()->Shutdown();
  Unlock(tv::EFunction::Adventure_TreasureHunt);
  EXPECT_EQ(RedDot("Adventure/AdventureHallItem_3"), 0) << "unsubscribed";
}

}  // namespace
}  // namespace adventure_test
