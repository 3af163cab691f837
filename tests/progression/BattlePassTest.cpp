/*
 * Checks the battle pass from its config tables through the manager to the stored record, the
 * inventory's service interface and the red dot. The fixture loads small season and reward tables;
 * Login then reads the record and leaves the running season's pass on the manager, where the tests
 * change it and read it back. The paid state isn't part of the record: a login works it out from
 * the purchase history. The server clock decides which season runs and whether a change is saved,
 * so tests move it with SetNow before the step that depends on it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/ConfigTables.h"
#include "data/IBattlePassManager.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/UtilTime.h"
#include "progression/BattlePassManager.h"
#include "progression/BattlePassSave.h"
#include "progression/RedDotBattlePass.h"
#include "progression/RegisterTypes.h"
#include "tests/data/DataParts.h"
#include "ui/RedDotComponent.h"
#include "ui/RegisterRedDotTypes.h"

namespace {

// Season 7 runs 30 days from 2026-03-01 (the world's clock stands on 2026-03-10); season 6 ended before
// it. Season 8 starts with 7 but comes later in the file; it has only its level-0 row.
constexpr std::string_view kSeasons =
    "seasonId\tstartTime\tlastTime\tinfullId\tmaxLevel\n"
    "6\t2026-01-01 00:00:00\t30\t903\t3\n"
    "7\t2026/3/1 0:00\t30\t903\t3\n"
    "8\t2026-03-01 00:00:00\t30\t904\t2\n";
// The exp column is what a level adds to the running sum, not the sum itself. A reward is a prop
// id and a count, so "2,5" is 5 diamonds. Row 999 is the repeat row: past the top level, each 50
// experience earns one more copy of its rewards. The diamond column is the price of buying a level
// and is not paid out on a claim.
constexpr std::string_view kRewards =
    "seasonId\tlevel\texp\tdiamond\tfreeReward\tpayReward\n"
    "7\t0\t0\t0\t\t\n"
    "7\t1\t100\t30\t1,10\t1,100\n"
    "7\t2\t200\t30\t2,5\t2,7\n"
    "7\t3\t300\t30\t1,30\t1,300\n"
    "7\t999\t50\t0\t1,1\t1,1000\n"
    "8\t0\t0\t0\t\t\n";
constexpr int32_t kStart = 1'772'323'200;  // 2026-03-01 00:00:00 UTC
// The season's last second; GetMatchSeason still finds the season at this moment and no longer one
// second later.
constexpr int32_t kEnd = kStart + 30 * 86400;
constexpr int32_t kGold = 1;
constexpr int32_t kDiamond = 2;

// The save store and the player data are member initialisers, so both exist before the constructor
// body fills the config tables through data.
class BattlePassTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);

  BattlePassTest() {
    tv::ui::RegisterRedDotTypes();
    tv::progression::RegisterTypes();
    data.tables->battlePassSeasonList.LoadContent(kSeasons, runtime());
    data.tables->battlePassRewardList.LoadContent(kRewards, runtime());
  }

  // Dereferences the lookup unchecked, so the id must be one of the seasons in kSeasons.
  const tv::ConfigBattlePassSeason& Season(int32_t id) {
    return *data.tables->battlePassSeasonList.GetBattlePassSeason(id);
  }
  const tv::ConfigBattlePassRewardList& Rewards() { return data.tables->battlePassRewardList; }
  // Looked up on each call and not kept, so the fixture itself doesn't hold the module alive when
  // a test removes it.
  std::shared_ptr<tv::BattlePassManager> manager() {
    return tv::FrameworkEntry::GetModule<tv::BattlePassManager>();
  }
  // Takes seconds, while the clock function takes milliseconds; the 64-bit parameter keeps the
  // product from overflowing.
  void SetNow(int64_t seconds) { tv::UtilTime::JuageServerTimeOffset(seconds * 1000, runtime()); }
  // The login's record load; the running season's pass.
  tv::DataBattlePass& Login() {
    // Needs a running season, because without one the manager's pass is null and the dereference
    // below fails. A login may put a new pass on the manager, so use the reference from the latest
    // one.
    tv::BattlePassSave::self.Load();
    return *manager()->dataBattlePass;
  }
  // A purchase of the pay id at that moment, the latest of that id.
  void Bought(int32_t payId, int32_t buyDate) {
    // The purchase is stamped with the current server time, so the clock is moved for the call and
    // then put back; the login that follows runs at the original time.
    const int32_t now = data.Now();
    SetNow(buyDate);
    data.user().AddPayIdBuyCount(payId, false);
    SetNow(now);
  }
  // The login of an account with no stored pass.
  tv::DataBattlePass& Fresh() {
    Store("");
    return Login();
  }
  std::string Stored() { return tv::BattlePassSave::self.LoadString(); }
  void Store(std::string_view text) { saves.Store(tv::EGameSaveType::BattlePass, text); }
};

TEST_F(BattlePassTest, TheLookupsReadTheSeasonsRunningSums) {
  const tv::ConfigBattlePassSeason& season = Season(7);
  EXPECT_EQ(Rewards().GetBattlePassReward(7, 2)->diamond, 30);
  EXPECT_EQ(Rewards().GetBattlePassReward(7, 4), nullptr);
  EXPECT_EQ(Rewards().GetBattlePassReward(9, 1), nullptr);
  // GetTotalExp returns the sum stored for the level just below the one asked for, which is the
  // experience needed to reach it. Level 3 reads row 2 and gives 100 + 200 = 300, and 1000 reads
  // row 999. Level 998 would need row 997, which doesn't exist, so it gives 0 and not the nearest
  // lower sum.
  struct Case {
    int32_t level, totalExp;
  };
  // Cumulative 0, 100, 300, 600 and 650 for levels 0, 1, 2, 3 and 999.
  for (const Case c : {Case{0, 0}, {1, 0}, {2, 100}, {3, 300}, {4, 600}, {1000, 650}, {998, 0}})
    EXPECT_EQ(Rewards().GetTotalExp(7, c.level), c.totalExp) << c.level;
  EXPECT_EQ(Rewards().GetTotalExp(9, 2), 0);
  // The inverse lookup: reaching a sum exactly enters the next level, so 99 is level 1 and 100 is
  // level 2. The season's top level caps the result, however large the sum is.
  for (const Case c :
       {Case{1, 0}, {1, 99}, {2, 100}, {2, 299}, {3, 300}, {3, 599}, {3, 600}, {3, 649}, {3, 10'000}})
    EXPECT_EQ(Rewards().GetLevel(season, c.totalExp), c.level) << c.totalExp << " never the repeat row";
}

TEST_F(BattlePassTest, ASeasonRunsFromItsStartToItsEndInclusive) {
  const auto& seasons = data.tables->battlePassSeasonList;
  // Both ends belong to the season: the start second and kEnd match, and the seconds next to them
  // do not. The last case, 40 days before the start, falls on 2026-01-20, inside season 6.
  struct Case {
    int64_t now;
    int32_t season;
  };
  for (const Case c :
       {Case{kStart - 1, 0}, {kStart, 7}, {kEnd, 7}, {kEnd + 1, 0}, {kStart - 40 * 86400, 6}}) {
    const auto running = seasons.GetMatchSeason(c.now);
    EXPECT_EQ(running ? running->seasonId : 0, c.season) << c.now;
  }
  // Season 7 writes its start with slashes and a short time, yet it must come out as the same
  // moment as the dashed form.
  EXPECT_EQ(Season(7).GetEndSeconds(), kEnd);
}

TEST_F(BattlePassTest, GainsCrossLevelsAndPastTheTopEarnRepeats) {
  // The pass stores experience counted from the start of its current level, not the running total,
  // so a gain has to be added to the total and split again. Level 1 with 250 more passes the 100
  // for level 2 and keeps 150.
  struct Case {
    int32_t level, exp, gain;
    int32_t wantLevel, wantExp, wantRepeats;
  };
  for (const Case c : {Case{1, 0, 250, 2, 150, 0},
                       {2, 150, 400, 3, 0, 7},
                       {1, 50, 580, 3, 30, 6},  // ends between the top's sum and the repeat row's
                       {3, 40, 70, 3, 10, 2},
                       {1, 0, 99, 1, 99, 0},
                       {1, 0, 100, 2, 0, 0}}) {
    // Each case begins with a fresh pass, so repeat counters from the case before don't add up.
    // Second case: 100 + 150 + 400 = 650 in total, 350 above level 3's start of 300, which makes 7
    // repeats of 50 and leaves 0. Third case: 630 is 330 above it, so 6 repeats and 30 left.
    tv::DataBattlePass& pass = Fresh();
    pass.level = c.level;
    pass.exp = c.exp;
    manager()->AddExp(c.gain);
    EXPECT_EQ(pass.level, c.wantLevel) << c.level << " " << c.exp << " +" << c.gain;
    EXPECT_EQ(pass.exp, c.wantExp) << c.level << " " << c.exp << " +" << c.gain;
    EXPECT_EQ(pass.extraFreeCount, c.wantRepeats) << c.level << " " << c.exp << " +" << c.gain;
    EXPECT_EQ(pass.extraPayCount, c.wantRepeats) << "the paid counter grows without the paid pass";
  }
}

TEST_F(BattlePassTest, ThePaidStateComesFromTheSeasonsOwnPayIdBoughtWithinIt) {
  // Purchases stay on the account from one case to the next, so the cases that expect an unpaid
  // pass have to come before the two that expect a paid one.
  struct Case {
    int32_t payId, buyDate, isPay;
  };
  EXPECT_EQ(Login().isPay, 0) << "nothing bought";
  for (const Case c : {Case{903, kStart - 1, 0},  // last season's purchase
                       {901, data_test::kDay, 0},
                       {903, kStart, 1},
                       {903, kEnd, 1}}) {
    // The purchase comes before the login because isPay is worked out while the record loads.
    Bought(c.payId, c.buyDate);
    EXPECT_EQ(Login().isPay, c.isPay) << c.payId << " at " << c.buyDate;
  }
}

TEST_F(BattlePassTest, ClaimAllWithoutThePaidPassKeepsThePaidRepeatsForLater) {
  tv::DataBattlePass& pass = Login();
  manager()->AddExp(300 + 100);  // the top level and two repeats
  ASSERT_EQ(pass.extraPayCount, 2);
  // Gold is compared with its value before the claim, so the sums below hold whatever the account
  // started with.
  const int32_t gold = data.props().GetPropCount(kGold);
  EXPECT_TRUE(manager()->ClaimAll());
  // Levels 1 and 3 give 10 and 30 gold and the two repeats 1 each, 42 in total. Level 2's free
  // reward is in diamonds and is checked on the next line.
  EXPECT_EQ(data.props().GetPropCount(kGold), gold + 10 + 30 + 2 * 1) << "free levels and free repeats";
  EXPECT_EQ(data.props().GetPropCount(kDiamond), 5);
  EXPECT_EQ(pass.gettedFree, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_TRUE(pass.gettedPay.empty());
  EXPECT_EQ(pass.extraFreeCount, 0);
  // The two paid copies stay counted but aren't offered yet, which is why nothing is reported as
  // unclaimed right after.
  EXPECT_EQ(pass.extraPayCount, 2);
  EXPECT_FALSE(manager()->HaveUnClaimedReward());
  EXPECT_FALSE(manager()->ClaimRepeatReward()) << "paid copies wait for the paid pass";

  // Activation makes the waiting paid rewards claimable at once. The repeats pay 2 × 1000 gold,
  // while the paid rewards of levels 1 to 3 remain and are claimed separately.
  manager()->ActivateBattlePass();
  EXPECT_TRUE(manager()->HaveUnClaimedReward());
  EXPECT_TRUE(manager()->ClaimRepeatReward());
  EXPECT_EQ(data.props().GetPropCount(kGold), gold + 42 + 2 * 1000);
  EXPECT_EQ(pass.extraPayCount, 0);
  EXPECT_TRUE(manager()->HaveUnClaimedReward()) << "the reached paid levels";
  // The free half of level 2 was taken by ClaimAll, so this claim covers the paid half alone.
  EXPECT_TRUE(manager()->ClaimReward(2));
  EXPECT_FALSE(manager()->ClaimReward(2)) << "nothing left at that level";
}

TEST_F(BattlePassTest, ALevelsFreeAndPaidDiamondsAreGrantedAsOneSum) {
  Bought(903, data_test::kDay);
  tv::DataBattlePass& pass = Login();
  pass.level = 2;
  EXPECT_FALSE(manager()->ClaimReward(0)) << "level 0 has nothing to claim";
  EXPECT_FALSE(manager()->ClaimReward(3)) << "not reached";
  EXPECT_TRUE(manager()->ClaimReward(2));
  // 5 free and 7 paid diamonds. Adding them up must not write into the reward row, which is shared
  // config data; the next check reads the row again to make sure it still says 5.
  EXPECT_EQ(data.props().GetPropCount(kDiamond), 12);
  EXPECT_EQ((*Rewards().GetBattlePassReward(7, 2)->freeReward)[0], (tv::IntArray{{2, 5}}))
      << "the table stays";
  EXPECT_EQ(pass.gettedFree, (std::vector<int32_t>{2}));
  EXPECT_EQ(pass.gettedPay, (std::vector<int32_t>{2}));
}

TEST_F(BattlePassTest, BuyingALevelTakesItsDiamondsAndKeepsTheExperience) {
  tv::DataBattlePass& pass = Login();
  // Experience inside the level is set to a value other than zero, so the test can tell that
  // buying a level leaves it alone.
  pass.exp = 40;
  data.user().m_iDiamond = 50;
  EXPECT_TRUE(manager()->BuyLevel());
  EXPECT_EQ(pass.level, 2);
  EXPECT_EQ(pass.exp, 40);
  // The price is the row's 30 diamonds: 50 becomes 20, which is too little for a second level, and
  // the refusal must leave both the level and the balance unchanged.
  EXPECT_EQ(data.props().GetPropCount(kDiamond), 20);
  EXPECT_FALSE(manager()->BuyLevel()) << "too few diamonds";
  EXPECT_EQ(pass.level, 2);
  // Enough diamonds for another level, so the refusal can come from nothing but the season's
  // maximum of 3.
  data.user().m_iDiamond = 100;
  pass.level = 3;
  EXPECT_FALSE(manager()->BuyLevel()) << "the top level";
  EXPECT_EQ(data.props().GetPropCount(kDiamond), 100);
}

TEST_F(BattlePassTest, MissingRowsBuyNothingAndRepeatNothing) {
  Login();
  // Counts errors from here on and adds them up through the test: creating the pass logs the
  // first, the failed purchase the second.
  engine::LogCapture log;
  auto pass = tv::DataBattlePass::Create(data.tables->battlePassSeasonList.GetBattlePassSeason(8));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "no repeat row";
  // Puts season 8's pass on the manager by hand, since a login at this time would choose season 7.
  manager()->dataBattlePass = pass;
  data.user().m_iDiamond = 100;
  EXPECT_FALSE(manager()->BuyLevel()) << "level 1 has no row";
  EXPECT_EQ(pass->level, 1);
  EXPECT_EQ(data.props().GetPropCount(kDiamond), 100);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);

  // Level 2 is season 8's top, where a gain would normally turn into repeats. With no repeat row
  // to give the cost of one, the experience simply collects. Repeats already counted can't be
  // claimed or reported, but they aren't lost either.
  pass->level = 2;
  pass->extraFreeCount = 3;
  manager()->AddExp(250);
  EXPECT_EQ(pass->exp, 250) << "no repeats without the repeat row";
  EXPECT_EQ(pass->extraFreeCount, 3);
  EXPECT_FALSE(manager()->ClaimRepeatReward());
  EXPECT_EQ(pass->extraFreeCount, 3);
  EXPECT_FALSE(manager()->HaveUnClaimedReward());
  EXPECT_EQ(data.props().GetPropCount(kGold), 0);
}

TEST_F(BattlePassTest, TheRecordKeepsTheRunningSeasonsPass) {
  Bought(903, data_test::kDay);
  tv::DataBattlePass& pass = Login();
  // 150 experience passes level 1's 100 and leaves 50 at level 2, the values expected in the
  // record.
  manager()->AddExp(150);
  pass.gettedFree = {1, 2};
  pass.gettedPay = {1};
  pass.extraFreeCount = 4;
  tv::BattlePassSave::self.Save();
  // The lists are stored as JSON text inside strings, and the comparison is by text, so the order
  // of the fields is part of the format too. The paid state is absent.
  const std::string stored =
      R"({"season":7,"level":2,"exp":50,"gettedFree":"[1,2]","gettedPay":"[1]","extraFreeCount":4,"extraPayCount":0})";
  EXPECT_EQ(Stored(), stored);
  // The flag is cleared by hand so that activation really changes it, while the record must stay
  // as it was.
  pass.isPay = 0;
  manager()->ActivateBattlePass();
  EXPECT_EQ(Stored(), stored) << "activation is not saved";

  tv::DataBattlePass& again = Login();
  // ToJson writes out the pass now in memory, so this compares what the login read and not just
  // the stored text.
  EXPECT_EQ(tv::BattlePassSave::ToJson(), stored);
  EXPECT_EQ(again.isPay, 1) << "restored from the purchase history";

  // A record from another season, or one that doesn't parse, gives a fresh pass. Otherwise damage
  // stays local: 9, which is no level of season 7, is dropped from a list, a list that doesn't
  // parse becomes empty, and missing counters read as 0.
  struct Case {
    std::string_view text, read;
  };
  const std::string fresh =
      R"({"season":7,"level":1,"exp":0,"gettedFree":"[]","gettedPay":"[]","extraFreeCount":0,"extraPayCount":0})";
  for (
      const Case c : {
          Case{R"({"season":6,"level":3,"exp":5,"gettedFree":"[1]","gettedPay":"[]"})", fresh},
          {R"({"season":7,"level":3,"exp":5,"gettedFree":"[1,9,3]","gettedPay":"[2]"})",
           R"({"season":7,"level":3,"exp":5,"gettedFree":"[1,3]","gettedPay":"[2]","extraFreeCount":0,"extraPayCount":0})"},
          {R"({"season":7,"level":2,"exp":1,"gettedFree":"[1,","gettedPay":"[1]","extraPayCount":6})",
           R"({"season":7,"level":2,"exp":1,"gettedFree":"[]","gettedPay":"[1]","extraFreeCount":0,"extraPayCount":6})"},
          {R"(not json)", fresh},
      }) {
    Store(c.text);
    Login();
    EXPECT_EQ(tv::BattlePassSave::ToJson(), c.read) << c.text;
  }
}

TEST_F(BattlePassTest, NothingIsSavedOnceTheSeasonEndsOrWhenNoneRuns) {
  tv::DataBattlePass& pass = Login();
  // The two ends differ here: GetMatchSeason still finds season 7 at kEnd, but saving has stopped.
  // The gain still reaches the pass in memory.
  SetNow(kEnd);
  manager()->AddExp(10);
  EXPECT_TRUE(Stored().empty()) << "the end moment is no longer open";
  EXPECT_EQ(pass.exp, 10);

  SetNow(kEnd + 86400 * 40);
  // Calls Load directly because Login dereferences the pass, which is null when no season runs.
  // The manager's calls must cope with that null pass: the gain is dropped and the experience
  // reads 0.
  tv::BattlePassSave::self.Load();
  EXPECT_EQ(manager()->dataBattlePass, nullptr);
  manager()->AddExp(10);
  EXPECT_EQ(manager()->GetExp(), 0);
  EXPECT_FALSE(manager()->HaveUnClaimedReward());
}

TEST_F(BattlePassTest, TheInventoryReachesThePassUntilTheModuleIsGone) {
  Login();
  tv::IBattlePassManager* found = runtime().FindService<tv::IBattlePassManager>();
  ASSERT_NE(found, nullptr);
  // This reference is used again after the module is removed, so the service must be an object of
  // its own that looks for the manager on a call, not the manager itself.
  tv::IBattlePassManager& service = *found;
  service.AddExp(120);
  // 120 experience passes level 1's 100, so 20 remain at level 2.
  EXPECT_EQ(service.GetExp(), 20);
  EXPECT_EQ(manager()->dataBattlePass->level, 2);
  tv::FrameworkEntry::RemoveModule(engine::TypeRegistry::Global().Find("BattlePassManager"));
  EXPECT_EQ(service.GetExp(), 0);
  service.AddExp(10);  // reaches nobody
}

TEST_F(BattlePassTest, TheBadgeFollowsEveryChangeAfterInit) {
  auto* redDots = runtime().CreateObject("RedDot")->AddComponent<tv::RedDotComponent>();
  tv::DataBattlePass& pass = Login();
  EXPECT_EQ(tv::RedDotBattlePass::Create()->GetCount(), 1) << "level 1 is reached";
  redDots->AddCheck("BattlePass", tv::RedDotBattlePass::Create());
  // From Init on the manager's changes reach the badge. CheckAll gives the node its first count,
  // since nothing has changed yet.
  manager()->Init();
  redDots->CheckAll();
  const auto node = redDots->GetNode("BattlePass");
  EXPECT_EQ(node->GetCount(), 1);
  manager()->ClaimReward(1);
  // A change shows on the node after the framework's update has run, so each step updates before
  // reading the count.
  tv::FrameworkEntry::Update(0, 0);
  EXPECT_EQ(node->GetCount(), 0);
  // Enough to reach level 2 from any point inside level 1. Its rewards are unclaimed, so the badge
  // returns.
  manager()->AddExp(pass.exp + 100);
  tv::FrameworkEntry::Update(0, 0);
  EXPECT_EQ(node->GetCount(), 1);
  // After Shutdown the claim empties the pass, but the node isn't told and keeps its old count of
  // 1.
  manager()->Shutdown();
  manager()->ClaimAll();
  tv::FrameworkEntry::Update(0, 0);
  EXPECT_EQ(node->GetCount(), 1) << "no longer heard";
}

}  // namespace
