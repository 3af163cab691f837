/*
 * Drives the sailing window and its side windows (quick hunt, settings, log, reward pop-up) on
 * bare objects, without the shipped templates. MakeWindow builds a window and sets just the fields
 * a test reads, and Run moves the frames and the server clock on together. Timed behaviour is
 * checked a little before and a little after the moment it is due. Results are read from the
 * window's flags, the SailingManager, the inventory and the stored preferences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SailingFixture.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "lobby/JumpManager.h"
#include "sailing/UIOfflineRewardWindow.h"
#include "sailing/UIQuickTreasureHuntWindow.h"
#include "sailing/UISailingLogWindow.h"
#include "sailing/UISailingSetWindow.h"
#include "sailing/UISailingWindow.h"

namespace sailing_test {
namespace {

using tv::UISailingWindow;

class SailingWindowTest : public SailingTest {
 public:
  // Public because the wiring lambdas call it through a plain SailingWindowTest reference, which a
  // protected member would not allow from a derived test.
  engine::Text* MakeText(const std::string& name) {
    return runtime().CreateObject(name)->AddComponent<engine::Text>();
  }

 protected:
  // A window on an object that wakes once its fields are set, as a template's would.
  template <class W>
  W& MakeWindow(const std::string& name, void (*wire)(SailingWindowTest&, W&) = nullptr) {
    engine::Object* object = runtime().CreateObject(name);
    // A component added to an active object would wake at once, before wire has set its fields.
    // Without a wire function the window wakes with its references unset.
    object->SetActive(false);
    W* window = object->AddComponent<W>();
    if (wire) wire(*this, *window);
    object->SetActive(true);
    return *window;
  }
  // Advances the frames and the server clock by the same time.
  void Run(double seconds, double step = 0.02) {
    // Adding 0.5 rounds to the nearest frame; a quotient such as 1.02 / 0.02 may land just under
    // 51 and would otherwise lose a frame.
    const int frames = static_cast<int>(seconds / step + 0.5);
    Frames(frames, step);
  }
};

// The index is the quality less one, held within 0 to 3: quality 3 gives 2, while 0 and 5 are
// pulled in to 0 and 3. Quality 5 does occur in these tables, on item 7.
TEST(SailingAnimIndexTest, AwardQualitiesOutsideOneToFourStayInsideTheFourArrays) {
  EXPECT_EQ(UISailingWindow::AnimIndex(0), 0u);
  EXPECT_EQ(UISailingWindow::AnimIndex(1), 0u);
  EXPECT_EQ(UISailingWindow::AnimIndex(3), 2u);
  EXPECT_EQ(UISailingWindow::AnimIndex(4), 3u);
  EXPECT_EQ(UISailingWindow::AnimIndex(5), 3u);
}

TEST_F(SailingWindowTest, TheOpenSequenceWaitsByQualityThenForTheRewardRow) {
  struct Case {
    int32_t box;
    double openWait;  // before the rewards; then 1.7 s for the reward row
  };
  for (const Case c : {Case{6001, 1.06}, Case{6002, 1.8}, Case{6003, 1.63}}) {
    sail.Ready();
    sail.Give(c.box, 1);
    UISailingWindow& window = MakeWindow<UISailingWindow>("Sail" + std::to_string(c.box));
    window.ShowWindow();
    runtime().GetRandom().Force({0});
    window.OnClickOpenBox();
    ASSERT_TRUE(window.isSailing);
    EXPECT_EQ(tv::PlayerPrefsUtil::GetInt(tv::PlayerPrefsUtil::StartCreateBox), 1);
    // The press itself already writes the log entry, before any reward is shown; the checks below
    // read its last element and need the list filled.
    ASSERT_FALSE(sail.manager().logGroupList.empty());
    // Stops two frames of 0.02 s short of the moment, and the next Run ends two frames past it.
    // For box 6001 the mark is still set at 1.02 s and gone at 1.10 s; the sequence still runs at
    // 2.72 s and is over at 2.80 s, around 1.06 + 1.7 = 2.76 s.
    Run(c.openWait - 0.04);
    EXPECT_TRUE(sail.manager().logGroupList[0].back().isNew) << c.box;
    Run(0.08);
    EXPECT_FALSE(sail.manager().logGroupList[0].back().isNew)
        << "cleared on the stored entry when the rewards come";
    Run(1.7 - 0.08);
    EXPECT_TRUE(window.isSailing) << c.box;
    Run(0.08);
    EXPECT_FALSE(window.isSailing) << c.box;
    window.Hide();
  }
}

TEST_F(SailingWindowTest, ALegendaryBoxMakesTheCrewCelebrateAndTheOpenButtonFirstStopsAutoOpening) {
  sail.Ready();
  sail.Give(6003, 1);
  UISailingWindow& window = MakeWindow<UISailingWindow>("Sail");
  window.ShowWindow();
  std::vector<std::string> celebrations;
  tv::EventComponent::instance->Subscribe(
      tv::BoatChangeAIEventArgs::EventId,
      engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>::FromFunction(
          [&celebrations](const std::any&, const std::shared_ptr<tv::GameEventArgs>& e) {
            // Collecting the values in a list makes a second celebration fail the test as well as
            // an absent one.
            celebrations.push_back(static_cast<const tv::BoatChangeAIEventArgs&>(*e).parma);
          }),
      false);
  sail.manager().OnAutoOpenBox();
  window.OnClickOpenBox();
  EXPECT_FALSE(sail.manager().isAutoSail);
  EXPECT_FALSE(window.isSailing) << "the press only switched automatic opening off";
  EXPECT_EQ(sail.Held(6003), 1);

  window.OnClickOpenBox();
  // Comes to 1.68 s, just past the 1.63 s opening of the legendary box.
  Run(2.93 - 1.3 + 0.05);
  // Called for its side effect: it delivers the events still queued, without a sailing pass that
  // could add others.
  sail.BoxEvents();
  EXPECT_EQ(celebrations, (std::vector<std::string>{"win"}));
}

TEST_F(SailingWindowTest, TheBoxesAddedTipPlaysOnceAndANewBoxDuringTheAnimationStartsNoSecond) {
  sail.Ready();
  sail.Give(kBread, 100);
  UISailingWindow& window = MakeWindow<UISailingWindow>("Sail", [](SailingWindowTest& t, UISailingWindow& w) {
    w.txtAddBoxNum = t.MakeText("add");
    w.txtBoxNum = t.MakeText("count");
  });
  window.ShowWindow();
  // No box has been given yet, so the "+5" can only come from the event.
  tv::EventComponent::instance->FireNow(0, tv::SailCreateBoxEventArgs::Create(6001, 5));
  EXPECT_TRUE(window.isCreateBoxAniming);
  EXPECT_TRUE(window.isBoxTipsAniming);
  EXPECT_EQ(window.curBoxTipState, 3);
  EXPECT_EQ(window.txtAddBoxNum->GetText(), "+5");
  sail.Give(6001, 5);
  tv::EventComponent::instance->FireNow(0, tv::SailCreateBoxEventArgs::Create(6001, 7));
  EXPECT_EQ(window.txtAddBoxNum->GetText(), "+5") << "the tip playing keeps its number";
  // The count is read from the inventory and not from the event: 5 boxes are held of the ship's
  // 15, although the event speaks of 7.
  EXPECT_EQ(window.txtBoxNum->GetText(), "5 / 15") << "the count follows";

  // Asks for another tip while tip 3 is playing; the refresh must not cut it short.
  tv::UISailingWindow::BOX_TIPS_STATE = 2;
  window.RefreshBoxTipState();
  EXPECT_EQ(window.curBoxTipState, 3) << "the boxes-added tip finishes first";
  // The tip and the box animation have separate flags. At 1.05 s the tip is over and the animation
  // goes on, and at 3.45 s that has ended too.
  Run(1.05);
  EXPECT_FALSE(window.isBoxTipsAniming);
  EXPECT_EQ(window.curBoxTipState, 0);
  EXPECT_TRUE(window.isCreateBoxAniming);
  Run(2.4);
  EXPECT_FALSE(window.isCreateBoxAniming) << "3.4 s in all";
}

// ---------------------------------------------------------------- side windows

TEST_F(SailingWindowTest, TheQuickHuntAsksForWholeCyclesAtBetOneAndRefusesZeroCyclesWithoutCharging) {
  struct Case {
    int32_t stage, bread, boxes;
  };
  // Only whole cycles count, each costing 10 bread. The 1800 s of stage 2 fit four times (40
  // bread, 4 x 10 boxes) and the 7000 s of stage 3 once (10 bread, 1 box). The 0 s of stage 4 must
  // give no cycles, not a division by zero.
  for (const Case c : {Case{2, 40, 40}, Case{3, 10, 1}, Case{4, 0, 0}}) {
    sail.manager().SetMainStageConfig(sail.Stage(c.stage), false);
    auto& hunt = MakeWindow<tv::UIQuickTreasureHuntWindow>("Hunt" + std::to_string(c.stage));
    hunt.Show();
    EXPECT_EQ(hunt.mConsumeBreadAmount, c.bread) << c.stage;
    EXPECT_EQ(hunt.mMaxBoxAmount, c.boxes) << c.stage;
    if (c.boxes == 0) {
      // With diamonds in hand the refusal cannot come from being short of them, and an unchanged
      // 100 shows that nothing was charged.
      data.user().m_iDiamond = 100;
      hunt.OnQuickGetBtnClick();
      EXPECT_EQ(data.user().GetDiamond(), 100);
      EXPECT_EQ(sail.manager().todayQuickGetBoxCount, 0) << "a hunt of nothing uses no allowance";
    }
  }
}

TEST_F(SailingWindowTest, TheQuickHuntTakesAFreeUseFirstAndSendsThePlayerForBreadOrDiamonds) {
  sail.Ready(2);  // 4 cycles of 10 boxes for 40 bread
  auto& hunt = MakeWindow<tv::UIQuickTreasureHuntWindow>("Hunt");
  // Short of bread the hunt jumps to the bakery, short of diamonds to the shop (both seen in
  // UISailingWindowScreensTest); neither spends anything.
  hunt.Show();
  EXPECT_EQ(hunt.RefreshBtnState(), tv::UIQuickTreasureHuntWindow::EButtonState::GetBread);
  hunt.OnQuickGetBtnClick();
  sail.Give(kBread, 80);
  // Shown again so that the window takes the new bread into account; the press then stops at the
  // diamonds and leaves all 80 bread.
  hunt.Show();
  hunt.OnQuickGetBtnClick();
  EXPECT_EQ(sail.Held(kBread), 80);
  EXPECT_EQ(sail.manager().todayQuickGetBoxCount, 0);

  // A month card valid for one more day brings the free use.
  data.user().m_monthCardExpireTime = tv::UtilTime::GetServerTime(runtime()) + 86400;
  hunt.Show();
  EXPECT_EQ(hunt.RefreshBtnState(), tv::UIQuickTreasureHuntWindow::EButtonState::Free);
  hunt.OnQuickGetBtnClick();
  EXPECT_EQ(sail.manager().todayFreeQuickGetBoxCount, 1);
  EXPECT_EQ(sail.manager().todayQuickGetBoxCount, 0) << "the paid use stays";
  // The free use spares the diamonds but not the bread: 80 - 40 = 40. All 40 boxes arrive although
  // the ship holds 15, so the hunt is not cut to the ship's limit.
  EXPECT_EQ(sail.Held(kBread), 40);
  EXPECT_EQ(sail.manager().GetCurTotalBoxNum(), 40);
  EXPECT_EQ(tv::JumpManager::PortBuildingCollectResPath(tv::EPortBuilding::Bakery),
            (std::vector<std::string>{"PORT", "ViewRect/Canvas/buildings/Bakery/imgResBg"}));
}

TEST_F(SailingWindowTest, TheSettingsShowTheRangeKeepTheBetWithinItsLimitsAndToggleTheWish) {
  // From bet 2 on the text is a range around boxes times bet: 18~24 lies around 10 x 2 = 20, and
  // 12~18 further down around 5 x 3 = 15. At bet 1 the number is exact and shown as "x5".
  EXPECT_EQ(tv::UISailingSetWindow::BoxRangeText(10, 2), "18~24");
  EXPECT_EQ(tv::UISailingSetWindow::BoxRangeText(5, 1), "x5");
  sail.Ready();
  auto& settings = MakeWindow<tv::UISailingSetWindow>(
      "Set", [](SailingWindowTest& t, tv::UISailingSetWindow& w) { w.txtCreateBox = t.MakeText("range"); });
  settings.ShowWindow({});
  EXPECT_EQ(sail.manager().wishBoxType, tv::ESailBoxType::Crew) << "a first wish is stored on showing";
  EXPECT_EQ(tv::PlayerPrefsUtil::GetInt(tv::PlayerPrefsUtil::WishBoxType), 1);
  // The bet is already at its lowest, so the press has no effect.
  settings.OnClickDesBet();
  EXPECT_EQ(settings.tempBet, 1);
  // Three presses from 1 would reach 4, one more than the stage allows.
  for (int i = 0; i < 3; ++i) settings.OnClickAddBet();
  EXPECT_EQ(settings.tempBet, 3) << "betLimit 3";
  EXPECT_EQ(settings.txtCreateBox->GetText(), "12~18");
  settings.OnClickBoxType(tv::ESailBoxType::Crew);
  EXPECT_EQ(settings.tempBoxType, tv::ESailBoxType::None) << "tapping the marked wish clears it";
  bool closed = false;
  settings.closeCallBack = [&closed] { closed = true; };
  // The presses so far worked on tempBet and tempBoxType; confirming hands them to the module and
  // the preferences. The cost follows the bet, 10 bread x 3 = 30, and a cleared wish is stored as
  // 0.
  settings.OnClickConfirm();
  EXPECT_TRUE(closed);
  EXPECT_EQ(sail.manager().curBoxBet, 3);
  EXPECT_EQ(sail.manager().curCostNum, 30);
  EXPECT_EQ(tv::PlayerPrefsUtil::GetInt(tv::PlayerPrefsUtil::WishBoxType), 0);
}

TEST_F(SailingWindowTest, ClosingTheLogClearsEveryNewMarkAndTheRedDotAndSavesBoth) {
  sail.manager().haveNewLog = 1;
  sail.manager().AddLog({{{1, 5}}, true});
  sail.manager().AddLog({{{1, 6}}, false});
  auto& logWindow = MakeWindow<tv::UISailingLogWindow>("Log");
  logWindow.Show();
  // Read after Show, so that the difference of 1 counts the closing alone: one save, however many
  // marks are cleared.
  const int64_t logVersion = saves.Version(tv::EGameSaveType::SailLog);
  logWindow.OnClickClose();
  EXPECT_EQ(sail.manager().haveNewLog, 0);
  EXPECT_FALSE(sail.manager().logGroupList[0][0].isNew);
  EXPECT_EQ(saves.Version(tv::EGameSaveType::SailLog), logVersion + 1);
  EXPECT_EQ(tv::UISailingLogItem::LogText({{{1, 5}}, true}).rfind("获得: ", 0), 0u);
  auto& list = *runtime().CreateObject("List")->AddComponent<engine::RecyclingList>();
  EXPECT_EQ(logWindow.GetCellViewSize(list, 0), 100) << "unmeasured";
}

TEST_F(SailingWindowTest, TheRewardPopUpPicksItsLayoutByLinesAndClosesItselfAfterThreeSeconds) {
  // A line takes five kinds, so 5 need one line, 6 need two and 16 need four.
  EXPECT_EQ(tv::UIOfflineRewardWindow::LayoutRow(5), 0u);
  EXPECT_EQ(tv::UIOfflineRewardWindow::LayoutRow(6), 1u);
  EXPECT_EQ(tv::UIOfflineRewardWindow::LayoutRow(16), 2u) << "16 kinds need 4 lines: the third layout";
  auto& popup =
      MakeWindow<tv::UIOfflineRewardWindow>("Reward", [](SailingWindowTest& t, tv::UIOfflineRewardWindow& w) {
        w.txtAutoClose = t.MakeText("auto");
        w.txtTip = t.MakeText("tip");
      });
  // A counter and not a flag, so that a callback run twice would show.
  int closed = 0;
  popup.ShowWindow(
      "宝箱收益", std::vector<tv::RewardEntry>{{10, 1}, {20015, 2}}, [&closed] { ++closed; }, true, "");
  EXPECT_EQ(popup.txtTip->GetText(), "获得奖励");
  Run(0.075 * 2 + 0.2 + 0.05);
  EXPECT_EQ(popup.txtAutoClose->GetText(), "<color=#FF1E2EFF>3秒</color>后自动关闭");
  // 2.4 s after showing, the pop-up is still open; the next Run takes it to 3.5 s, past the
  // countdown.
  Run(2.0);
  EXPECT_EQ(closed, 0);
  Run(1.1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(popup.IsVisible());
}

}  // namespace
}  // namespace sailing_test
