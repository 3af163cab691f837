// The battle pass window on its shipped template: the track's rows, the jump to the level of interest, the
// bar and the buy strip, the buttons, the activation purchase, the level purchase, the repeat row and the
// season's end, and a pass or module replaced while the window stays loaded.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "crew/UIRoleDetailWindow.h"
#include "data/ConfigTables.h"
#include "data/DataCenterProp.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Layout.h"
#include "framework/FrameworkEntry.h"
#include "framework/Util.h"
#include "framework/UtilTime.h"
#include "platform/PayManager.h"
#include "progression/BattlePassManager.h"
#include "progression/BattlePassSave.h"
#include "progression/RegisterTypes.h"
#include "progression/UIBattlePassWindow.h"
#include "progression/UIRegularTaskWindow.h"
#include "progression/UIShopWindow.h"
#include "support/DialogSupport.h"
#include "support/PurchaseSupport.h"
#include "support/ScreenTestSupport.h"
#include "support/TemplateReferenceSupport.h"
#include "tests/crew/CrewParts.h"
#include "tests/support/ToastSupport.h"
#include "tests/support/WindowListSupport.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"

namespace {

using testing_support::Click;
using testing_support::Shown;
using testing_support::SpriteOf;
using testing_support::TextOf;

using ::testing::ElementsAre;

// Season 7 runs 30 days from 2026-03-01, so it ends at 2026-03-31 00:00:00 UTC; pay id 901 activates it.
// Levels 0-3 and the repeat row; level 3's paid reward is crew 10001, the captain.
constexpr std::string_view kSeasons =
    "seasonId\tstartTime\tlastTime\tinfullId\tmaxLevel\n"
    "7\t2026-03-01 00:00:00\t30\t901\t3\n";
// Columns are separated by tabs, and a reward is "prop id,count" with ";" between several: level 2
// pays out 10 of prop 2 and 5 of prop 1. Level 0 has empty rewards. Level 999 is the repeat row,
// earned once per 50 experience above the top level.
constexpr std::string_view kRewards =
    "seasonId\tlevel\texp\tdiamond\tfreeReward\tpayReward\n"
    "7\t0\t0\t0\t\t\n"
    "7\t1\t100\t30\t1,10\t2,5\n"
    "7\t2\t200\t40\t1,20\t2,10;1,5\n"
    "7\t3\t300\t50\t1,30\t10001,1\n"
    "7\t999\t50\t0\t1,1\t2,1\n";
constexpr int32_t kStart = 1'772'323'200;  // 2026-03-01 00:00:00 UTC
constexpr int32_t kEnd = kStart + 30 * 86400;
// The prop id that the level purchase spends; it also appears as a paid reward in the rows above.
constexpr int32_t kDiamond = 2;

// Fixture with the shipped screens, one running season and a fresh pass. Tests change the pass
// directly or through the manager, open the window, and call Step() when a change has to reach a
// window that is already open.
class UIBattlePassWindowTest : public testing_support::WorldTest {
 protected:
  crew_test::CrewScreens& screens = crew_test::AddCrewScreens(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);

  UIBattlePassWindowTest() {
    tv::progression::RegisterTypes();
    // The price is in cents: 1299 shows as "$12.99" on the activate button.
    world.Fill(data.tables->infullList, {{{"payId", 901}, {"USDPrice", 1299}}});
    // Season rows and clock both come before Login(), which loads the pass of the season running
    // at that moment.
    LoadSeason(kSeasons, kRewards);
    // Nine of the 30 days have passed, so the window shows 21 days left.
    SetNow(kStart + 9 * 86400);
    screens.Boot();
    screens.audio().LoadCues();
    Login();
    // Drops what the setup logged, so that the tests can assert on the whole log.
    log().Clear();
  }

  // Replaces both tables but leaves the current pass alone; call Login() afterwards to get a pass
  // for the new season.
  void LoadSeason(std::string_view seasons, std::string_view rewards) {
    data.tables->battlePassSeasonList.LoadContent(seasons, runtime());
    data.tables->battlePassRewardList.LoadContent(rewards, runtime());
  }
  // The offset is set in milliseconds. The 64-bit parameter matters, since kStart * 1000 would not
  // fit in an int32_t.
  void SetNow(int64_t seconds) { tv::UtilTime::JuageServerTimeOffset(seconds * 1000, runtime()); }
  // Looked up on each call instead of being stored, because one test removes the module and goes
  // on with a new one.
  std::shared_ptr<tv::BattlePassManager> manager() {
    return tv::FrameworkEntry::GetModule<tv::BattlePassManager>();
  }
  // A login's record load: the running season's pass, fresh.
  tv::DataBattlePass& Login() {
    // Storing an empty record first makes the load below start a new pass, so level, experience
    // and claims of an earlier case are gone.
    data.saves.Store(tv::EGameSaveType::BattlePass, "");
    tv::BattlePassSave::self.Load();
    return *manager()->dataBattlePass;
  }
  // Needs a running pass: the season's end test resets dataBattlePass and must not call this
  // afterwards.
  tv::DataBattlePass& pass() { return *manager()->dataBattlePass; }
  // Delivers the queued events (the pass's change reaches the window).
  void Step() { screens.Step(); }

  tv::UIBattlePassWindow& Open() {
    auto* window = tv::UI::instance->GetWindow<tv::UIBattlePassWindow>();
    EXPECT_NE(window, nullptr);
    window->Show();
    // Opening takes a few frames; the rows, scroll position and texts are read after that.
    world.Frames(5);
    return *window;
  }
  void Close(tv::UIBattlePassWindow& window) {
    window.Hide();
    world.Frames(5);
  }

  // The level rows on show, lowest level first, so index 0 is level 1. Inactive entries are
  // skipped. The pointers belong to the window and should be fetched again after a season change
  // rebuilds the rows.
  static std::vector<tv::UIBattlePassItem*> Rows(tv::UIBattlePassWindow& window) {
    std::vector<tv::UIBattlePassItem*> rows;
    for (const auto& row : window.battlePassItems)
      if (row && row->GetObject().IsActiveSelf()) rows.push_back(row.Get());
    return rows;
  }
  // The names in the list, in child order, of the shown children: "row 2", "place", "repeat".
  static std::vector<std::string> ListOrder(tv::UIBattlePassWindow& window) {
    std::vector<std::string> order;
    engine::Transform& list = *window.contentParent;
    for (size_t i = 0; i < list.ChildCount(); ++i) {
      engine::Object& child = list.GetChild(i)->GetObject();
      if (!child.IsActiveSelf()) continue;
      // The placeholder is recognised by identity and the two kinds of row by their component. A
      // shown child that is none of these is left out of the result.
      if (&child == &window.takePlace->GetObject())
        order.push_back("place");
      else if (child.GetComponent<tv::UIBattlePassExtraItem>())
        order.push_back("repeat");
      else if (auto* row = child.GetComponent<tv::UIBattlePassItem>())
        order.push_back("row " + std::to_string(row->GetLevel()));
    }
    return order;
  }
  // The bar's filled part, from 0 to 1, measured against the window's full bar width.
  static float BarShare(tv::UIBattlePassWindow& window) {
    return window.imgProgress->GetRect().width / window.m_fWidth;
  }
  // True when the tile has marks and each of them is active. A tile without marks counts as
  // unmarked, so an empty list cannot pass a test by accident.
  static bool Marked(const tv::UIBattlePassReward& tile) {
    for (const auto& mark : tile.claimableObjects)
      if (!mark || !mark->IsActiveSelf()) return false;
    return !tile.claimableObjects.empty();
  }

  tv::UIAlertWindow* Alert() { return testing_support::ShownAlert(); }
  // The fallback text turns a missing alert into a readable mismatch instead of a null
  // dereference.
  std::string AlertText() { return Alert() ? Alert()->txtMsg->GetText() : "<no alert>"; }
  void Answer(bool confirm) {
    testing_support::ClickAlert(confirm);
    world.Frames(10);
  }
  // Ends the running purchase as the flow would, then clears the flow's state for the next purchase.
  void EndPurchase(tv::EPayResult result) {
    // A fatal failure here leaves only this helper; the calling test carries on.
    ASSERT_TRUE(testing_support::EndRunningPurchase(result));
    Step();
    world.Frames(1);
  }
};

TEST_F(UIBattlePassWindowTest, TheShippedTemplateLoadsAndBindsEveryFieldItsClassesDeclare) {
  testing_support::ExpectWindowTemplateBindsItsClasses(
      runtime(), world.log(), "UIBattlePassWindow",
      {"UIBattlePassWindow", "UIBattlePassItem", "UIBattlePassExtraItem", "UIBattlePassReward",
       "UIRewardItem_Simple"});
  Open();
  // The levels are ordered by severity, so this fails on a warning or anything worse logged while
  // loading and opening.
  for (const auto& entry : world.log().Entries())
    EXPECT_LT(entry.level, engine::LogLevel::Warning) << entry.text;
}

// Level 0 gets no row, and the row of level 999 appears as the repeat row at the end. A fresh pass
// stands at level 1, so the placeholder for the buy strip comes right after row 1.
TEST_F(UIBattlePassWindowTest, TheTrackShowsALevelRowFromTheSecondRowToTheTopThenTheRepeatRow) {
  tv::UIBattlePassWindow& window = Open();
  EXPECT_THAT(ListOrder(window), ElementsAre("row 1", "place", "row 2", "row 3", "repeat"))
      << "the repeat row is above the top level and is no level row";
  const std::vector<tv::UIBattlePassItem*> rows = Rows(window);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(TextOf(rows[1]->txtLevel), "2");
  // Level 2 is the row to look at, because its paid side has two rewards, which shows that tiles
  // are built per reward; the second one is 5 of prop 1.
  ASSERT_EQ(rows[1]->payItems.size(), 2u);
  EXPECT_EQ(rows[1]->freeItems[0]->rewardItem->propId, 1);
  EXPECT_EQ(rows[1]->payItems[1]->rewardItem->propNum, 5);
  EXPECT_EQ(SpriteOf(rows[1]->freeItems[0]->imgBg), "battlepass_img_thing_bottom03");
  EXPECT_EQ(SpriteOf(rows[1]->payItems[0]->imgBg), "battlepass_img_thing_bottom04");
  EXPECT_FALSE(Shown(rows[1]->freeItems[0]->objStar));
  EXPECT_TRUE(Shown(rows[1]->payItems[0]->objStar));
  EXPECT_EQ(rows[1]->payItems[0]->sgBottomDown->State()->Current(0)->Name(), "icon2_down");

  tv::UIBattlePassExtraItem& repeat = *window.uIBattlePassExtraItem;
  EXPECT_EQ(TextOf(repeat.txtLevel), "∞");
  // The 3 is the season's top level and the 50 is the experience in the repeat row.
  EXPECT_EQ(TextOf(repeat.txtDes),
            "执照<color=#ffffff>3</color>级后,\n每50经验<color=#ffffff>获得一次奖励</color>");

  EXPECT_EQ(TextOf(window.txtActivate), "$12.99 激活");
  EXPECT_EQ(TextOf(window.txtTitle), "立即激活冒险执照，领取超多高级奖励！");
  EXPECT_EQ(TextOf(window.txtLeftTime), "21天");
  EXPECT_TRUE(Shown(window.btnActivate));
  EXPECT_FALSE(Shown(window.btnClaim));
  // The crew member on display comes from the paid reward "10001,1" of level 3, so both the id and
  // the paid side are recorded.
  EXPECT_EQ(window.finalRoleId, 10001);
  EXPECT_EQ(window.finalRewardType, tv::DataBattlePass::kPay);
  EXPECT_EQ(window.sgRole->InitialSkin(), "captain");
  EXPECT_TRUE(Shown(window.btnDetail));
  EXPECT_FALSE(Shown(window.imgClaimed));
}

// Twelve levels of 100 experience each, so the list is longer than its view.
class UIBattlePassWindowJumpTest : public UIBattlePassWindowTest {
 protected:
  // The base constructor has already logged in on the three-level season, so the longer table is
  // loaded over it and the login repeated before the window first opens.
  UIBattlePassWindowJumpTest() {
    std::string rewards = "seasonId\tlevel\texp\tdiamond\tfreeReward\tpayReward\n7\t0\t0\t0\t\t\n";
    for (int level = 1; level <= 12; ++level)
      rewards += "7\t" + std::to_string(level) + "\t100\t30\t1,1\t2,1\n";
    rewards += "7\t999\t50\t0\t1,1\t2,1\n";
    LoadSeason("seasonId\tstartTime\tlastTime\tinfullId\tmaxLevel\n7\t2026-03-01 00:00:00\t30\t901\t12\n",
               rewards);
    Login();
  }
  // The row's top edge stands at the top of the list's view.
  static void ExpectAtTop(tv::UIBattlePassWindow& window, int32_t level) {
    for (tv::UIBattlePassItem* row : Rows(window)) {
      if (row->GetLevel() != level) continue;
      engine::RectTransform& list = *window.contentParent;
      const engine::RectTransform& rect = *engine::RectTransform::Of(row->GetObject());
      // Corner 1 lies on the row's top edge. Its height inside the list is negative further down,
      // so its absolute value is how far the list must be shifted up to bring that edge to the top
      // of the view.
      const float top = std::fabs(list.WorldToLocal(rect.GetWorldCorners()[1]).y);
      EXPECT_NEAR(list.LocalPosition().y, top, 0.01) << "level " << level;
      return;
    }
    // Reached when the loop finds no such row; without it a missing row would pass unnoticed.
    ADD_FAILURE() << "no row of level " << level;
  }
};

// The lowest level with an unclaimed reward wins: at level 7 with 3 and 7 open, that is 3. With
// nothing open the list goes to the level below the current one, so 10 gives 9, and level 1 stays
// at 1 instead of going to 0. The pass is unpaid, so the free side alone decides.
TEST_F(UIBattlePassWindowJumpTest, OpeningScrollsToTheLowestClaimableLevelOrBelowTheCurrentOne) {
  struct Case {
    int32_t level;
    std::vector<int32_t> claimed;
    int32_t want;
  };
  // Levels 3 and 7 claimable; nothing claimable at level 10; nothing at level 1 either (at least 1).
  for (const Case& c :
       {Case{7, {1, 2, 4, 5, 6}, 3}, Case{10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 9}, Case{1, {1}, 1}}) {
    tv::DataBattlePass& current = Login();
    current.level = c.level;
    current.gettedFree = c.claimed;
    tv::UIBattlePassWindow& window = Open();
    ExpectAtTop(window, c.want);
    // Checked again after two more frames, so a later layout step cannot move the list away
    // unnoticed.
    world.Frames(2);
    ExpectAtTop(window, c.want);
    Close(window);
  }
}

// The strip is not a child that scrolls by itself as far as the test can tell, so it is compared
// with the placeholder after opening, after a scroll and after a level change.
TEST_F(UIBattlePassWindowJumpTest, TheBuyStripFollowsThePlaceholderAfterTheCurrentLevelAsTheListScrolls) {
  pass().level = 4;
  tv::UIBattlePassWindow& window = Open();
  // The rows of levels 1 to 4 take the indices 0 to 3, so the placeholder has index 4.
  EXPECT_EQ(window.takePlace->ChildIndex(), 4) << "just after level 4's row";
  const auto samePlace = [&] {
    const engine::Vector3 strip = window.buyLevelPanel->Position();
    const engine::Vector3 place = window.takePlace->Position();
    EXPECT_FLOAT_EQ(strip.x, place.x);
    EXPECT_FLOAT_EQ(strip.y, place.y);
  };
  samePlace();
  const float before = window.buyLevelPanel->Position().y;
  // No frame runs between the scroll and the comparison, so the strip has to follow in the scroll
  // itself.
  window.scroll->SetContentAnchoredPosition({0.0f, window.contentParent->LocalPosition().y + 300.0f});
  samePlace();
  // Guards the comparison above: two positions that both stood still would match as well.
  EXPECT_NE(window.buyLevelPanel->Position().y, before);
  // A level bought elsewhere moves the placeholder along.
  manager()->SetLevel(5);
  Step();
  EXPECT_EQ(window.takePlace->ChildIndex(), 5);
  samePlace();
}

// Below the top the bar measures against the current level's own row, so 50 of 200 at level 2
// fills 0.25, and that row's 40 diamonds are the price. At the top the repeat row takes over with
// 20 of 50, or 0.4, and the strip goes away. A row needing 0 experience shows a full bar, which
// avoids a division by zero.
TEST_F(UIBattlePassWindowTest, TheBarMeasuresTheLevelsExperienceAndAtTheTopTheRepeatRows) {
  struct Case {
    int32_t level, exp;
    std::string text;
    float share;
    bool strip;
    std::string cost;
  };
  for (const Case& c : {Case{2, 50, "50/200", 0.25f, true, "40"},
                        Case{3, 20, "20/50", 0.4f, false, ""},  // towards the next repeat reward
                        Case{0, 0, "0/0", 1.0f, true, "0"}}) {  // a row needing no experience
    pass().level = c.level;
    pass().exp = c.exp;
    tv::UIBattlePassWindow& window = Open();
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextOf(window.txtLevel), std::to_string(c.level));
    EXPECT_EQ(TextOf(window.txtExperience), c.text);
    EXPECT_NEAR(BarShare(window), c.share, 1e-5);
    EXPECT_EQ(Shown(window.buyLevelPanel), c.strip);
    EXPECT_EQ(Shown(window.takePlace), c.strip);
    if (c.strip) EXPECT_EQ(TextOf(window.txtBuyCost), c.cost);
    Close(window);
  }
  // A row that needs no experience is valid data and must not be logged as an error.
  EXPECT_THAT(world.ErrorLines(), testing::IsEmpty());
}

// The season still claims three levels, but the rows for level 2 and the repeat reward are gone,
// and the product table knows pay id 902 instead of 901. The window has to open anyway, leave out
// what it cannot show and log what was missing.
TEST_F(UIBattlePassWindowTest, MissingRowsShowAFullBarAndNoPriceAndHideWhatTheyLack) {
  LoadSeason(kSeasons,
             "seasonId\tlevel\texp\tdiamond\tfreeReward\tpayReward\n"
             "7\t0\t0\t0\t\t\n"
             "7\t1\t100\t30\t1,10\t2,5\n"
             "7\t3\t300\t50\t1,30\t10001,1\n");
  world.Fill(data.tables->infullList, {{{"payId", 902}, {"USDPrice", 99}}});
  tv::DataBattlePass& current = Login();
  current.level = 2;
  current.exp = 40;
  tv::UIBattlePassWindow& window = Open();
  EXPECT_EQ(TextOf(window.txtActivate), " 激活") << "no price without the product row";
  // Without a row the required experience reads 0, and the bar is full as for a real row of 0.
  EXPECT_EQ(TextOf(window.txtExperience), "40/0");
  EXPECT_FLOAT_EQ(BarShare(window), 1.0f);
  EXPECT_FALSE(Shown(window.buyLevelPanel)) << "no price to show";
  EXPECT_FALSE(Shown(window.takePlace));
  EXPECT_FALSE(Shown(window.uIBattlePassExtraItem)) << "no repeat row";
  EXPECT_THAT(ListOrder(window), ElementsAre("row 1", "row 3"));
  EXPECT_THAT(world.ErrorLines(), testing::Contains(testing::HasSubstr("has no row for level 2")));
  EXPECT_THAT(world.ErrorLines(), testing::Contains(testing::HasSubstr("no product row for pay id 901")));
  Close(window);

  // At the top level the bar would measure against the repeat row, which is missing too, so the
  // result is the same 40/0.
  current.level = 3;
  Open();
  EXPECT_EQ(TextOf(window.txtExperience), "40/0");
  EXPECT_FLOAT_EQ(BarShare(window), 1.0f);
  EXPECT_FALSE(Shown(window.buyLevelPanel));
}

// Rows are indexed by level minus one: rows[1] is the reached level 2 and rows[2] is level 3. The
// first carries marks on its free side, the second is masked and locked.
TEST_F(UIBattlePassWindowTest, ALevelRowClaimsAReachedLevelAndToastsOneNotReached) {
  pass().level = 2;
  tv::UIBattlePassWindow& window = Open();
  const std::vector<tv::UIBattlePassItem*> rows = Rows(window);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(Shown(rows[1]->frame));
  EXPECT_FALSE(Shown(rows[1]->mask));
  EXPECT_TRUE(Shown(rows[1]->imgLine));
  EXPECT_TRUE(Marked(*rows[1]->freeItems[0]));
  EXPECT_FALSE(Shown(rows[1]->freeItems[0]->imgLock));
  EXPECT_TRUE(Shown(rows[1]->payItems[0]->imgLock)) << "without the paid pass";
  EXPECT_FALSE(Marked(*rows[1]->payItems[0]));
  EXPECT_TRUE(Shown(rows[2]->mask));
  EXPECT_FALSE(Shown(rows[2]->imgLine));
  EXPECT_TRUE(Shown(rows[2]->freeItems[0]->imgLock));

  // The left button is the free side. On a level not yet reached it must give a toast and claim
  // nothing.
  Click(rows[2]->btnLeft);
  world.Frames(2);
  EXPECT_EQ(testing_support::ShownToasts(), std::vector<std::string>{"该等级奖励未激活"});
  EXPECT_TRUE(pass().gettedFree.empty());

  const int32_t gold = data.props().GetPropCount(1);
  Click(rows[1]->btnLeft);
  // The claim changes the pass at once, but the row redraws only when the queued event is
  // delivered.
  Step();
  EXPECT_THAT(pass().gettedFree, ElementsAre(2));
  // The free reward of level 2 is "1,20", so prop 1 grows by 20.
  EXPECT_EQ(data.props().GetPropCount(1), gold + 20);
  EXPECT_FALSE(Shown(rows[1]->frame));
  EXPECT_TRUE(Shown(rows[1]->freeItems[0]->claimPanel));
  EXPECT_FALSE(Marked(*rows[1]->freeItems[0]));
}

// Both outcomes go through the same steps, with a fresh login for each. A failed payment must
// leave isPay at 0 and the activate button in place; a successful one swaps it for the claim
// button.
TEST_F(UIBattlePassWindowTest, ActivationBuysTheSeasonsPayIdAndOnlyASuccessfulPurchaseActivates) {
  for (const tv::EPayResult result : {tv::EPayResult::Fail, tv::EPayResult::Success}) {
    tv::DataBattlePass& current = Login();
    current.level = 2;
    tv::UIBattlePassWindow& window = Open();
    SCOPED_TRACE(static_cast<int>(result));
    // A paid reward of a reached level asks, without a cancel button.
    Click(Rows(window)[0]->btnRight);
    world.Frames(10);
    EXPECT_EQ(AlertText(), tv::UIBattlePassItem::kActivateAsk);
    ASSERT_NE(Alert(), nullptr);
    EXPECT_FALSE(Shown(Alert()->btnCancel));
    Answer(true);
    // Confirming starts the purchase with the pay id from the season row, not with a level or a
    // prop id.
    EXPECT_EQ(tv::PayManager::s_curItemId, 901);
    EndPurchase(result);
    const bool paid = result == tv::EPayResult::Success;
    EXPECT_EQ(current.isPay, paid ? 1 : 0);
    EXPECT_EQ(Shown(window.btnActivate), !paid);
    EXPECT_EQ(Shown(window.btnClaim), paid);
    for (tv::UIBattlePassItem* row : Rows(window)) {
      const bool reached = row->GetLevel() <= 2;
      // Paying marks the paid tiles of levels 1 and 2 but not of level 3, whose lock also stays,
      // because a paid tile needs both the paid pass and the level.
      EXPECT_EQ(Marked(*row->payItems[0]), paid && reached) << "level " << row->GetLevel();
      EXPECT_EQ(Shown(row->payItems[0]->imgLock), !paid || !reached) << "level " << row->GetLevel();
    }
    if (paid) {
      EXPECT_EQ(TextOf(window.txtTitle), "提升冒险执照等级，领取强力SSR船员！");
      EXPECT_EQ(SpriteOf(window.imgClaim), "universal_btn_bottom04");
      EXPECT_EQ(window.txtClaim->GetColor(), tv::Util::HexToColor("4B548F"));
    }
    Close(window);
  }
}

// Unlike the question asked from a level row, this one has a cancel button. Declining must start
// no purchase, and the button must still work for a second try.
TEST_F(UIBattlePassWindowTest, TheActivateButtonAsksWithACancelThatDoesNothing) {
  tv::UIBattlePassWindow& window = Open();
  Click(window.btnActivate);
  world.Frames(10);
  EXPECT_EQ(AlertText(), "要激活冒险执照来解锁高级奖励吗？");
  ASSERT_NE(Alert(), nullptr);
  EXPECT_TRUE(Shown(Alert()->btnCancel));
  Answer(false);
  EXPECT_FALSE(tv::PayManager::s_bPaying);
  Click(window.btnActivate);
  world.Frames(10);
  Answer(true);
  EXPECT_TRUE(tv::PayManager::s_bPaying);
  EXPECT_EQ(tv::PayManager::s_curItemId, 901);
  EndPurchase(tv::EPayResult::Success);
  EXPECT_EQ(pass().isPay, 1);
}

// At level 2 with the paid pass, one click takes both sides of levels 1 and 2 and leaves level 3
// alone. The button changes its sprite and text colour once nothing is left to claim.
TEST_F(UIBattlePassWindowTest, ClaimAllTakesEveryReachedRewardAndGreysTheButtonAfterwards) {
  tv::DataBattlePass& current = pass();
  current.level = 2;
  current.isPay = 1;
  tv::UIBattlePassWindow& window = Open();
  EXPECT_EQ(SpriteOf(window.imgClaim), "universal_btn_bottom04");
  Click(window.btnClaim);
  Step();
  EXPECT_THAT(current.gettedFree, ElementsAre(1, 2));
  EXPECT_THAT(current.gettedPay, ElementsAre(1, 2));
  EXPECT_EQ(SpriteOf(window.imgClaim), "universal_btn_bottom02");
  EXPECT_EQ(window.txtClaim->GetColor(), tv::Util::HexToColor("4D4D4D"));
}

TEST_F(UIBattlePassWindowTest, BuyingALevelAsksForTheDiamondsOrSendsThePlayerToTheDiamondShop) {
  tv::UIBattlePassWindow& window = Open();
  // One short of the 30 diamonds in level 1's row, which puts the purchase just below the limit.
  data.props().AddProp(kDiamond, 29, tv::PropSource::None);
  Click(window.btnBuyLevel);
  world.Frames(10);
  EXPECT_EQ(AlertText(), "钻石不足，是否立刻前往购买");
  // Listed only now, and inactive, so that the visibility checks below show whether the answer
  // opened it.
  auto& shop = testing_support::ListBareWindow<tv::UIShopWindow>(runtime());
  shop.GetObject().SetActive(false);
  Answer(false);
  EXPECT_FALSE(shop.IsVisible());
  Click(window.btnBuyLevel);
  world.Frames(10);
  Answer(true);
  EXPECT_TRUE(shop.IsVisible()) << "the diamond shop";
  // Being sent to the shop must not grant the level.
  EXPECT_EQ(pass().level, 1);
  shop.Hide();
  world.Frames(5);

  // Now exactly 30, so having the full price is enough; the purchase spends it down to 0.
  data.props().AddProp(kDiamond, 1, tv::PropSource::None);
  Click(window.btnBuyLevel);
  world.Frames(10);
  EXPECT_EQ(AlertText(), "是否立刻解锁下个等级？");
  EXPECT_EQ(TextOf(Alert()->txtTips), "快速解锁等级");
  Answer(true);
  Step();
  EXPECT_EQ(pass().level, 2);
  EXPECT_EQ(data.props().GetPropCount(kDiamond), 0);
  EXPECT_EQ(TextOf(window.txtLevel), "2");
  // After the purchase the placeholder moves behind row 2 and the price comes from level 2's row.
  EXPECT_EQ(window.takePlace->ChildIndex(), 2);
  EXPECT_EQ(TextOf(window.txtBuyCost), "40");
}

TEST_F(UIBattlePassWindowTest, TheExperienceButtonOpensTheDailyTasks) {
  tv::UIBattlePassWindow& window = Open();
  auto& tasks = testing_support::ListBareWindow<tv::UIRegularTaskWindow>(runtime());
  tasks.GetObject().SetActive(false);
  Click(window.btnExperience);
  world.Frames(5);
  EXPECT_TRUE(tasks.IsVisible());
}

// Repeat rewards are counted separately for the free and the paid side. Before one is earned the
// row has no frame or count, and its bottom mask stays on.
TEST_F(UIBattlePassWindowTest, AtTheTopLevelTheRepeatRowLightsOnceARepeatIsEarned) {
  tv::DataBattlePass& current = pass();
  current.level = 3;
  tv::UIBattlePassWindow& window = Open();
  tv::UIBattlePassExtraItem& repeat = *window.uIBattlePassExtraItem;
  EXPECT_FALSE(Shown(window.buyLevelPanel));
  EXPECT_FALSE(Shown(repeat.frame));
  EXPECT_FALSE(Shown(repeat.maskTop));
  EXPECT_TRUE(Shown(repeat.maskBottom));
  EXPECT_FALSE(Shown(repeat.txtExtraFree));

  // 120 experience at 50 per reward gives 2 repeats and leaves 20, which the bar shows as 20/50.
  manager()->AddExp(120);
  Step();
  EXPECT_EQ(current.extraFreeCount, 2);
  EXPECT_TRUE(Shown(repeat.frame));
  EXPECT_FALSE(Shown(repeat.maskBottom));
  EXPECT_EQ(TextOf(repeat.txtExtraFree), "X2");
  EXPECT_EQ(TextOf(repeat.txtExtraPay), "X2");
  EXPECT_EQ(TextOf(window.txtExperience), "20/50");
  EXPECT_TRUE(Marked(*repeat.freeItems[0]));
  EXPECT_FALSE(Marked(*repeat.payItems[0])) << "the paid copies wait for the paid pass";
  EXPECT_TRUE(Shown(repeat.payItems[0]->imgLock));

  // The paid side without the paid pass asks, with a cancel that does nothing.
  Click(repeat.btnRight);
  world.Frames(10);
  EXPECT_EQ(AlertText(), tv::UIBattlePassItem::kActivateAsk);
  EXPECT_TRUE(Shown(Alert()->btnCancel));
  // Declining must leave the counts alone, so the claim below still finds both sides at 2.
  Answer(false);

  Click(repeat.btnLeft);
  Step();
  EXPECT_EQ(current.extraFreeCount, 0);
  // Claiming the free side leaves the paid copies in store for a later activation. The frame goes
  // out all the same, because without the paid pass nothing is left to claim.
  EXPECT_EQ(current.extraPayCount, 2);
  EXPECT_FALSE(Shown(repeat.frame));
  EXPECT_FALSE(Shown(repeat.txtExtraFree));
}

// Level 1 is below the top, so both masks are on and the tiles of both sides are locked, the free
// one included.
TEST_F(UIBattlePassWindowTest, BelowTheTopLevelTheRepeatRowIsMaskedAndItsTilesLocked) {
  tv::UIBattlePassWindow& window = Open();
  tv::UIBattlePassExtraItem& repeat = *window.uIBattlePassExtraItem;
  EXPECT_TRUE(Shown(repeat.maskTop));
  EXPECT_TRUE(Shown(repeat.maskBottom));
  EXPECT_FALSE(Shown(repeat.frame));
  EXPECT_TRUE(Shown(repeat.freeItems[0]->imgLock));
  EXPECT_TRUE(Shown(repeat.payItems[0]->imgLock));
  EXPECT_FALSE(Shown(repeat.freeItems[0]->claimPanel));
}

TEST_F(UIBattlePassWindowTest, TheFinalCrewsDetailOpensItsCardUntilItsRewardIsClaimed) {
  tv::UIBattlePassWindow& window = Open();
  EXPECT_TRUE(Shown(window.objEffect));
  Click(window.btnDetail);
  world.Frames(10);
  auto* detail = tv::UI::instance->FindWindow<tv::UIRoleDetailWindow>();
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->IsVisible());
  ASSERT_NE(detail->GetRole(), nullptr);
  EXPECT_EQ(detail->GetRole()->Id, 10001);
  // The effect is hidden while the card is open and has to return once it closes.
  EXPECT_FALSE(Shown(window.objEffect)) << "the highlight waits while the card covers the window";
  detail->Hide();
  world.Frames(10);
  EXPECT_TRUE(Shown(window.objEffect));

  // Marks level 3's paid reward as claimed directly on the pass, which the window does not notice
  // by itself.
  pass().gettedPay.push_back(3);
  // Adding 0 experience changes no number; it serves to queue the change event that Step()
  // delivers.
  manager()->AddExp(0);
  Step();
  EXPECT_FALSE(Shown(window.btnDetail));
  EXPECT_TRUE(Shown(window.imgClaimed));
}

// The open window has to notice the end of the season on its own, from the passing of frames,
// without a click or an event.
TEST_F(UIBattlePassWindowTest, TheWindowClosesItselfWhenTheSeasonEndsAtMidnight) {
  SetNow(kEnd - 2);  // 2026-03-30 23:59:58 UTC
  tv::UIBattlePassWindow& window = Open();
  EXPECT_TRUE(window.IsVisible());
  EXPECT_EQ(TextOf(window.txtLeftTime), "00:00:02");
  // Four frames of a quarter second move the clock on by one second.
  world.Frames(4, 0.25);  // 23:59:59
  EXPECT_TRUE(window.IsVisible());
  EXPECT_EQ(TextOf(window.txtLeftTime), "00:00:01");
  world.Frames(2, 0.25);  // 00:00:00
  world.Frames(5);
  EXPECT_FALSE(window.IsVisible()) << "00:00 UTC has passed";

  // The pass object still exists here, so the refusal comes from the season's time and not from a
  // missing pass.
  window.Show();
  world.Frames(10);
  EXPECT_FALSE(window.IsVisible()) << "an ended season does not open";

  // No season running: no pass to show.
  manager()->dataBattlePass.reset();
  window.Show();
  world.Frames(10);
  EXPECT_FALSE(window.IsVisible());
  EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "UIBattlePassWindow: no battle pass is running"));
}

// The window stays loaded between shows, so a pass, module or row kept from an earlier show would
// appear here as a wrong level, a claim on the wrong pass or a wrong number of rows.
TEST_F(UIBattlePassWindowTest, EachShowTakesTheModulesCurrentPassAndANewSeasonRebuildsTheRows) {
  tv::UIBattlePassWindow& window = Open();
  Close(window);

  // The next login's pass, at level 2.
  tv::DataBattlePass& relogged = Login();
  relogged.level = 2;
  Open();
  EXPECT_EQ(TextOf(window.txtLevel), "2");
  Click(Rows(window)[1]->btnLeft);
  Step();
  // The claim has to land on the pass of this login, not just show the right level.
  EXPECT_THAT(relogged.gettedFree, ElementsAre(2)) << "claimed on this login's pass";
  Close(window);

  // An account change makes the module anew.
  tv::FrameworkEntry::RemoveModule(engine::TypeRegistry::Global().Find("BattlePassManager"));
  // A login after the removal gives the new module its own pass, back at level 1.
  tv::DataBattlePass& remade = Login();
  Open();
  EXPECT_EQ(TextOf(window.txtLevel), "1");
  Click(window.btnActivate);
  world.Frames(10);
  Answer(true);
  EndPurchase(tv::EPayResult::Success);
  EXPECT_EQ(remade.isPay, 1) << "activated on the module of this account";
  Close(window);

  // A new season with four levels.
  LoadSeason(
      "seasonId\tstartTime\tlastTime\tinfullId\tmaxLevel\n"
      "8\t2026-03-01 00:00:00\t30\t901\t4\n",
      "seasonId\tlevel\texp\tdiamond\tfreeReward\tpayReward\n"
      "8\t0\t0\t0\t\t\n"
      "8\t1\t10\t5\t1,1\t2,1\n"
      "8\t2\t10\t5\t1,2\t10002,1\n"
      "8\t3\t10\t5\t1,3\t2,3\n"
      "8\t4\t10\t5\t1,4\t2,4\n"
      "8\t999\t20\t0\t1,1\t2,1\n");
  // The rows above take effect for the pass only with this login, which moves the player to season
  // 8.
  Login();
  Open();
  EXPECT_THAT(ListOrder(window), ElementsAre("row 1", "place", "row 2", "row 3", "row 4", "repeat"));
  EXPECT_EQ(Rows(window)[3]->freeItems[0]->rewardItem->propNum, 4);
  // The crew reward sits at level 2 this time, below the top level 4, so the window has to look
  // through the paid rewards rather than take the last row.
  EXPECT_EQ(window.finalRoleId, 10002);
  EXPECT_EQ(TextOf(window.uIBattlePassExtraItem->txtDes),
            "执照<color=#ffffff>4</color>级后,\n每20经验<color=#ffffff>获得一次奖励</color>");
}

}  // namespace
