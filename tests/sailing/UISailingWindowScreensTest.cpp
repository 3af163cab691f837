// The sailing window as the game opens it (the shipped UI root and templates) and the screens of other
// subsystems it leads to: the formation, the month card, the new-crew reveal, the test battle and the test
// story.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SailingScreensFixture.h"
#include "adventure/RegisterTypes.h"
#include "adventure/StoryManager.h"
#include "adventure/UIStoryWindow.h"
#include "crew/DataCenterRole.h"
#include "progression/UIShopWindow.h"
#include "sailing/UIOfflineRewardWindow.h"
#include "sailing/UIQuickTreasureHuntWindow.h"
#include "ship/DataCenterBoat.h"
#include "support/ToastSupport.h"
#include "support/WindowListSupport.h"

namespace sailing_test {
namespace {

using tv::UISailingWindow;

TEST_F(SailingScreensTest, TheTeamButtonOpensTheMainFormationAndItsDotFollowsTheShip) {
  // The screens' world instantiates the UI root only if its prefab loads, so a failed load ends
  // the test here and not in a null dereference further on.
  ASSERT_NE(tv::UI::instance, nullptr);
  // A free member and the ship's free seats.
  tv::DataCenterRole& roster = *tv::DataCenter::instance->m_dataCenterRole;
  tv::DataCenterBoat& boat = *tv::DataCenter::instance->m_dataCenterBoat;
  // The member joins the roster but takes no seat, which gives the dot something to offer when the
  // window opens.
  roster.AddRole(10015, tv::PropSource::None);
  boat.Load();
  UISailingWindow& window = screens.Sail();
  ASSERT_TRUE(window.imgFormationRedDot);
  EXPECT_TRUE(window.imgFormationRedDot->GetObject().IsActiveSelf()) << "shown with the window";
  boat.AddRole(*roster.GetRoleById(10015), tv::ESeatFormation::Inside);  // nobody left to offer
  // FireNow runs the listeners inside this call, so the dot can be checked at once without a
  // frame.
  tv::EventComponent::instance->FireNow(0, tv::BoatLevelUpEventArgs::Create());
  EXPECT_FALSE(window.imgFormationRedDot->GetObject().IsActiveSelf()) << "a ship level-up asks again";

  Click(window.btnTeamButton);
  auto* formation = tv::UI::instance->FindWindow<tv::UIFormationWindow>();
  ASSERT_NE(formation, nullptr) << "loaded from its shipped template";
  EXPECT_TRUE(formation->IsVisible());
  EXPECT_EQ(formation->formationType, tv::EFormationType::main);
  EXPECT_FALSE(formation->m_HideCallBack) << "no close action";
  EXPECT_TRUE(formation->content->IsActiveSelf()) << "no ship scene to wait for";
  formation->btnConfirm->onClick.Invoke();
  EXPECT_FALSE(formation->IsVisible());
}

// The Sail tab as the lobby shows it: the sailing window comes after the lobby, yet with nothing over the
// lobby the window is in front, so automatic opening runs the window's own sequence; under another window
// it opens in the background instead, every 5 s.
TEST_F(SailingScreensTest, AutomaticOpeningRunsTheWindowsSequenceWithTheSailTabInFrontAndOpensBehindAWindow) {
  ASSERT_NE(tv::UI::instance, nullptr);
  sail.Ready();
  // Three boxes cover both ways of opening: the window's sequence takes the first (3 to 2), the
  // background opening takes the second (2 to 1), and one is left to show that no pass opens two.
  sail.Give(6001, 3);
  auto* lobby = tv::UI::instance->GetWindow<tv::UILobbyWindow>();
  ASSERT_NE(lobby, nullptr);
  lobby->ShowWindow(tv::ELobbyBtnType::Sail);
  auto* window = tv::UI::instance->FindWindow<UISailingWindow>();
  ASSERT_TRUE(window && window->IsVisible());
  sail.manager().OnAutoOpenBox();
  // The pass times below are offsets from this moment, so the test does not depend on the clock's
  // absolute value.
  const int64_t switchedOn = sail.manager().autoSailTime;

  EXPECT_FALSE(sail.manager().CheckIsBackStage());
  sail.PassAt(switchedOn + 1);
  EXPECT_TRUE(window->isSailing) << "the window's open sequence";
  EXPECT_EQ(sail.Held(6001), 2);
  // 40 frames of 0.1 s make 4 s, more than the longest sequence timed in UISailingWindowTest (1.8
  // s of opening and 1.7 s of reward row, 3.5 s). The sequence has to be over before another
  // window covers this one, or isSailing could not show how the next box was opened.
  Frames(40, 0.1);
  ASSERT_FALSE(window->isSailing);

  auto* above = tv::UI::instance->GetWindow<tv::UIOfflineRewardWindow>();
  ASSERT_NE(above, nullptr);
  above->ShowWindow("离线奖励", std::vector<tv::RewardEntry>{{6001, 1}}, nullptr, false, "");
  EXPECT_TRUE(sail.manager().CheckIsBackStage());
  sail.PassAt(switchedOn + 4);
  EXPECT_EQ(sail.Held(6001), 2) << "the background opening waits 5 s from the switch";
  // The opening at +1 did not restart the count; if it had, nothing would open before +6.
  sail.PassAt(switchedOn + 5);
  EXPECT_EQ(sail.Held(6001), 1);
  EXPECT_FALSE(window->isSailing) << "opened without the window's sequence";
  // A background opening does move the reference time, so the next wait is counted from here.
  EXPECT_EQ(sail.manager().autoSailTime, switchedOn + 5);
}

TEST_F(SailingScreensTest, QuickOpeningWithoutTheMonthCardOpensTheMonthCardWindowAndOpensNothing) {
  ASSERT_NE(tv::UI::instance, nullptr);
  sail.Ready();
  // Boxes are at hand, so the month card is the reason nothing opens, not an empty stock.
  sail.Give(6001, 3);
  UISailingWindow& window = screens.Sail();
  world.log().Clear();
  Click(window.btnQuickOpenBox);
  auto* monthCard = tv::UI::instance->FindWindow<tv::UIMonthCardWindow>();
  ASSERT_NE(monthCard, nullptr);
  EXPECT_TRUE(monthCard->IsVisible());
  // A window made from its template leaves no prefab warning; the log was cleared before the
  // click, so warnings from the setup do not count.
  EXPECT_EQ(world.CountLogged(engine::LogLevel::Warning, "预制体加载失败"), 0u);
  EXPECT_EQ(sail.Held(6001), 3);
}

TEST_F(SailingScreensTest, ANewCrewMemberIsRevealedAloneAndTheSequenceWaitsForTheRevealToClose) {
  ASSERT_NE(tv::UI::instance, nullptr);
  sail.Ready();
  // The single reward row of box 6003 is crew 10015, and the roster does not hold that member yet,
  // so the opening has to lead to the reveal.
  sail.Give(6003, 1);
  UISailingWindow& window = screens.Sail();
  runtime().GetRandom().Force({0});
  Click(window.btnBox);
  ASSERT_TRUE(window.isSailing);
  Frames(200, 0.01);  // the legendary box's opening (1.63 s) and beyond
  auto* reveal = tv::UI::instance->FindWindow<tv::UIOldNewRoleWindow>();
  ASSERT_NE(reveal, nullptr);
  EXPECT_TRUE(reveal->IsVisible());
  // Falls back to 0 when no crew row is set, so the check fails with a readable value and does not
  // crash.
  EXPECT_EQ(reveal->mConfigRole ? reveal->mConfigRole->roleId : 0, 10015);
  // 5 s have now passed since the click. Without the reveal the sequence would have ended after
  // 1.63 + 1.7 = 3.33 s, so a window still sailing proves that it waits.
  Frames(300, 0.01);
  EXPECT_TRUE(window.isSailing) << "the reward row waits for the reveal";
  reveal->OnClickNext();
  EXPECT_FALSE(reveal->IsVisible()) << "a single member: the first confirm closes";
  // 2 s are enough for the 1.7 s reward row that starts once the reveal is closed.
  Frames(200, 0.01);
  EXPECT_FALSE(window.isSailing);
}

#if TV_DEBUG_TOOLS
TEST_F(SailingScreensTest, TheTestFightStartsAnAdventureBattleOfTwoReadySidesAndReturnsToTheSailTab) {
  ASSERT_NE(tv::UI::instance, nullptr);
  data.user().m_sName = "船长";
  UISailingWindow& window = screens.Sail();
  Click(window.btnTestFight);
  EXPECT_FALSE(window.IsVisible());
  auto* load = tv::UI::instance->FindWindow<tv::UIBattleLoadWindow>();
  ASSERT_NE(load, nullptr);
  EXPECT_TRUE(load->IsVisible());
  EXPECT_EQ(load->enterType, tv::EEnterBattleType::Adventure);
  EXPECT_EQ(load->battleSceneName, "");
  ASSERT_TRUE(load->reward.has_value());
  EXPECT_EQ(load->reward->size(), 3u);
  EXPECT_EQ(load->dataBattle.leftName, "船长");
  EXPECT_EQ(load->dataBattle.rightName, UISailingWindow::kTestEnemyName);
  // The battle is never played here; the test calls this callback itself, so it must be set.
  ASSERT_TRUE(load->battleCallBack);

  auto* lobby = tv::UI::instance->GetWindow<tv::UILobbyWindow>();
  ASSERT_NE(lobby, nullptr);
  // Moves the lobby off the Sail tab first, so that the return to it can only be the callback's
  // work.
  lobby->ShowWindow(tv::ELobbyBtnType::Crew);
  load->battleCallBack(tv::BattleResult{});
  EXPECT_EQ(lobby->curLobbyBtn, tv::ELobbyBtnType::Sail);
  EXPECT_TRUE(window.IsVisible()) << "the Sail tab shows the sailing window again";
}

TEST_F(SailingScreensTest, TheTestStoryButtonPlaysTheTestRowsWithoutACallback) {
  // The screens' world does not register the adventure classes, and the story window needs them.
  tv::adventure::RegisterTypes(engine::TypeRegistry::Global());
  // The story runs from 9900801 to 9900819 with both ends included. Row 9900820 lies just past the
  // end and must stay out, which leaves two of the three rows in listStory.
  world.Fill(progress.config->storyList,
             data_test::Table({"storyId\tdialogue", "9900801\t起航", "9900819\t靠岸", "9900820\t之后"}));
  UISailingWindow& window = screens.Sail();
  Click(window.btnTestStory);
  const auto player = tv::FrameworkEntry::GetModule<tv::StoryManager>();
  EXPECT_TRUE(player->isPlay);
  EXPECT_EQ(player->startId, 9900801);
  EXPECT_EQ(player->endId, 9900819);
  ASSERT_EQ(player->listStory.size(), 2u);
  EXPECT_FALSE(player->callBack);
  EXPECT_TRUE(tv::UI::instance->IsWindowVisible<tv::UIStoryWindow>());
  // Skipped and closed, with nothing to call back.
  Click(tv::UI::instance->FindWindow<tv::UIStoryWindow>()->btnSkip);
  EXPECT_FALSE(player->isPlay);
  // The playing flag drops within the click, while the window is given 13 frames to disappear.
  Frames(13);
  EXPECT_FALSE(tv::UI::instance->IsWindowVisible<tv::UIStoryWindow>());
}
#endif

TEST_F(SailingScreensTest, TheQuickHuntShortOfBreadSendsThePlayerToTheLockedPortWhichShowsItsNote) {
  // The port is locked as in the sample (until captain level 2).
  world.Fill(
      progress.config->functionList,
      {{{"function_id", 1}, {"unlock_condition", "24,2"}, {"locked_notice", "船长等级达到2级后解锁"}}});
  // Stage 2 costs 10 bread a cycle and its 1800 s fit four times into a hunt, hence 40. Diamonds
  // are short as well at this point, so going to the port shows that bread is checked first.
  sail.Ready(2);  // 40 bread needed, none held
  auto* hunt = tv::UI::instance->GetWindow<tv::UIQuickTreasureHuntWindow>();
  ASSERT_NE(hunt, nullptr);
  hunt->Show();
  world.Frames(5);
  hunt->OnQuickGetBtnClick();
  world.Frames(5);
  EXPECT_FALSE(hunt->IsVisible());
  EXPECT_EQ(testing_support::ShownToasts(), std::vector<std::string>{"船长等级达到2级后解锁"});

  // With the bread but not the diamonds it opens the shop instead.
  auto& shop = testing_support::ListBareWindow<tv::UIShopWindow>(world.runtime());
  // Hidden to begin with, so its being visible at the end is the hunt's doing.
  shop.GetObject().SetActive(false);
  sail.Give(kBread, 80);
  // The hunt closed itself on the first press and has to be shown again, which also makes it count
  // the new bread.
  hunt->Show();
  world.Frames(5);
  hunt->OnQuickGetBtnClick();
  world.Frames(5);
  EXPECT_FALSE(hunt->IsVisible());
  EXPECT_TRUE(tv::UI::instance->IsWindowVisible<tv::UIShopWindow>());
}

}  // namespace
}  // namespace sailing_test
