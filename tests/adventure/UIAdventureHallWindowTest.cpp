// The adventure hall: the lobby's Adventure tab, the trials entry, the way into the chapter list, the
// dungeon entries with their attempts, red dots and reset countdown.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AdventureScreensFixture.h"
#include "adventure/DungeonManager.h"
#include "adventure/DungeonType.h"
#include "adventure/TrialsManager.h"
#include "adventure/UIAdventureChapterWindow.h"
#include "adventure/UIAdventureHallWindow.h"
#include "adventure/UIDungeonChoiceWindow.h"
#include "adventure/UITrialsWindow.h"
#include "lobby/UILobbyWindow.h"
#include "progression/FunctionManager.h"
#include "ship/BoatManager.h"
#include "ship/UIBoatChatWindow.h"
#include "tests/support/ShipViewSupport.h"
#include "tests/support/WindowListSupport.h"
#include "ui/RedDotComponent.h"
#include "ui/RedDotNode.h"
#include "ui/UILitAlertWindow.h"

namespace adventure_test {
namespace {

// The tests show the hall over small tables with three dungeon types and one locked feature, then
// read its entries, dots and countdown. Attempts used come from the data centre, and the entries
// show the limit minus that count. The dots follow nodes of the shared red dot component, which
// the hall and its entries listen to only while shown. Tests therefore record used attempts before
// ShowHall, but change node values while the hall is up or after hiding it. The opening day and
// the countdown depend on the test clock, which one test moves across the daily reset.
class UIAdventureHallWindowTest : public AdventureScreensTest {
 protected:
  UIAdventureHallWindowTest() {
    // The crew trials stay locked until the test unlocks them.
    // clang-format off
    world.Fill(data.tables->functionList, {
        {{"function_id", 15}, {"unlock_condition", "1,3"}, {"locked_notice", "未解锁"}},
    });
    // clang-format on
    tv::FrameworkEntry::GetModule<tv::TrialsManager>()->mDailyLimit = 3;
    // The test day (2026-03-10) is a Tuesday: the pirates are away until the weekend.
    // clang-format off
    world.Fill(data.tables->dungeonTypeList, {
        {{"id", 1}, {"name", "Isle"}, {"times", 3}},
        {{"id", 2}, {"name", "Pirate"}, {"times", 2}, {"openDays", "6,7"}},
        {{"id", 3}, {"name", "Treasure"}, {"times", 1}},
    });
    // clang-format on
    auto dungeons = tv::FrameworkEntry::GetModule<tv::DungeonManager>();
    // The types are built by hand from the rows, with indexes counted from 0. The entry at index i
    // therefore belongs to type id i + 1, which the tests below rely on.
    int32_t index = 0;
    for (const auto& row : data.tables->dungeonTypeList.values())
      dungeons->mDungeonTypes.push_back(std::make_shared<tv::DungeonType>(row, index++));
  }
  // A bad index is reported first, and at() then throws instead of reading outside the list.
  tv::UIAdventureHallItem& Entry(tv::UIAdventureHallWindow& hall, size_t index) {
    EXPECT_LT(index, hall.mDungeonItemList.size());
    return *hall.mDungeonItemList.at(index);
  }
  tv::UIAdventureHallWindow& ShowHall() {
    auto* hall = ui().ShowWindow<tv::UIAdventureHallWindow>();
    EXPECT_NE(hall, nullptr);
    Step(1);
    return *hall;
  }
  tv::RedDotComponent& redDots() { return *tv::RedDotComponent::instance; }
  // A reference that is not set counts as hidden, so checks for a hidden object also pass when it
  // is missing.
  static bool Shown(const engine::Ref<engine::Object>& object) { return object && object->IsActiveSelf(); }
};

TEST_F(UIAdventureHallWindowTest, TheAdventureTabShowsTheShipAndTheHallAndAnotherTabHidesThem) {
  std::vector<std::string> ship;
  // The view writes its calls into the vector. The ship is hidden first and that call is cleared
  // away, so only what the tabs cause is left to compare.
  testing_support::MakeShipView(runtime(), ship)->HideBoat();
  ship.clear();
  auto* lobby = ui().GetWindow<tv::UILobbyWindow>();
  ASSERT_NE(lobby, nullptr);
  lobby->ShowWindow(tv::ELobbyBtnType::Adventure);
  Step(30);
  EXPECT_TRUE(Visible<tv::UIAdventureHallWindow>());
  lobby->ShowWindow(tv::ELobbyBtnType::Crew);
  Step(30);
  EXPECT_FALSE(Visible<tv::UIAdventureHallWindow>());
  // The comparison is exact: one show for the Adventure tab and one hide for the Crew tab, with no
  // repeated calls in between.
  EXPECT_EQ(ship, (std::vector<std::string>{"ShowBoat", "HideBoat"}));
}

// This goes through the real buttons, unlike the test above, which calls ShowWindow on the lobby,
// and so also checks that the lobby's current tab follows the clicks.
TEST_F(UIAdventureHallWindowTest, TheLobbysAdventureButtonOpensTheHallAndTheCrewTabClosesIt) {
  auto* lobby = ui().GetWindow<tv::UILobbyWindow>();
  ASSERT_NE(lobby, nullptr);
  lobby->Show();
  Step(30);
  Click(lobby->btnAdventure);
  Step(30);
  EXPECT_TRUE(Visible<tv::UIAdventureHallWindow>());
  EXPECT_EQ(lobby->curLobbyBtn, tv::ELobbyBtnType::Adventure);
  Click(lobby->btnCrew);
  Step(30);
  EXPECT_FALSE(Visible<tv::UIAdventureHallWindow>());
  EXPECT_EQ(lobby->curLobbyBtn, tv::ELobbyBtnType::Crew);
}

TEST_F(UIAdventureHallWindowTest, TheTrialsEntryShowsTheAttemptsLeftAndItsDotOnlyOnceTheFeatureIsUnlocked) {
  // One attempt is used before the hall is shown, so the limit of 3 leaves "2/3".
  data.dataCenter->m_dataCenterTrials->UpdateChallengedTimes();
  // The node already asks for a dot here, so only the lock on the feature can keep it hidden.
  redDots().SetRedDotValue(tv::UIAdventureHallWindow::kTrialsRedDotPath, 1);
  tv::UIAdventureHallWindow& hall = ShowHall();
  EXPECT_EQ(hall.txtTrialsTimes->GetText(), "2/3");
  EXPECT_FALSE(Shown(hall.imgTrialsRedDot)) << "the feature is locked";

  hall.Hide();
  Step(30);
  // The feature is unlocked while the hall is hidden. The next show picks that up, and the node
  // still holds 1, so the dot appears.
  tv::FrameworkEntry::GetModule<tv::FunctionManager>()->m_unlockFunctions.push_back(15);
  ShowHall();
  EXPECT_TRUE(Shown(hall.imgTrialsRedDot));
  redDots().SetRedDotValue(tv::UIAdventureHallWindow::kTrialsRedDotPath, 0);
  EXPECT_FALSE(Shown(hall.imgTrialsRedDot)) << "it follows the node";

  hall.Hide();
  Step(30);
  // The dot was already off when the hall was hidden. A new value above 0 would turn it on if the
  // hall were still listening.
  redDots().SetRedDotValue(tv::UIAdventureHallWindow::kTrialsRedDotPath, 2);
  EXPECT_FALSE(Shown(hall.imgTrialsRedDot)) << "no listener once hidden";
}

TEST_F(UIAdventureHallWindowTest, TheTrialsEntryOpensTheTrialsScreenWithTheHallAsItsCallback) {
  tv::UIAdventureHallWindow& hall = ShowHall();
  Click(hall.btnTrials);
  Step(30);
  auto* trials = ui().FindWindow<tv::UITrialsWindow>();
  ASSERT_TRUE(trials && trials->IsVisible());
  // The trials screen refers to the hall through its interface, so the comparison uses that
  // pointer type. The address of the interface part can differ from that of the hall itself.
  EXPECT_EQ(trials->Delegate(), static_cast<tv::IAdventureHallItem*>(&hall));
}

TEST_F(UIAdventureHallWindowTest, TheCrewSpeechBubblesHideWhileTheHallIsShown) {
  tv::UIBoatChatWindow* chat = &testing_support::ListBareWindow<tv::UIBoatChatWindow>(runtime());
  // The bubbles have to be up before the hall is shown, otherwise there would be nothing to hide
  // and nothing to bring back.
  chat->Show();
  Step(1);
  tv::UIAdventureHallWindow& hall = ShowHall();
  Step(30);
  EXPECT_FALSE(chat->IsVisible());
  hall.Hide();
  Step(30);
  EXPECT_TRUE(chat->IsVisible());
}

TEST_F(UIAdventureHallWindowTest, TheChapterListEntryLeavesTheHallAndTheBottomBarForTheList) {
  auto* lobby = ui().GetWindow<tv::UILobbyWindow>();
  ASSERT_NE(lobby, nullptr);
  // The hall is opened through its lobby tab, so the lobby is up as well when the chapter list
  // takes over.
  lobby->ShowWindow(tv::ELobbyBtnType::Adventure);
  Step(30);
  auto* hall = ui().FindWindow<tv::UIAdventureHallWindow>();
  ASSERT_NE(hall, nullptr);
  Click(hall->btnChapterList);
  Step(30);
  EXPECT_FALSE(hall->IsVisible());
  EXPECT_FALSE(lobby->objBottomBtns->IsActiveSelf());
  auto* list = ui().FindWindow<tv::UIAdventureChapterWindow>();
  ASSERT_TRUE(list && list->IsVisible());

  Click(list->btnClose);
  Step(30);
  EXPECT_TRUE(hall->IsVisible()) << "the list's close is the way back";
  EXPECT_TRUE(lobby->objBottomBtns->IsActiveSelf());
}

TEST_F(UIAdventureHallWindowTest, OneEntryPerDungeonTypeShowsItsNameAttemptsSpritesAndWhetherItIsOpenToday) {
  // Using one attempt of type 1 gives the three entries different texts: 3 - 1 leaves "2/3", while
  // the other two stay full.
  data.dataCenter->m_dataCenterDungeon->UpdateChallengeTimes(1);
  tv::UIAdventureHallWindow& hall = ShowHall();
  ASSERT_EQ(hall.mDungeonItemList.size(), 3u);
  struct Row {
    const char* name;
    const char* times;
    bool open;
    engine::Color title;
  };
  // Pirate opens only on days 6 and 7, so on the Tuesday of the test it is dimmed to 0.8 and shows
  // the closed mark in place of the countdown. It keeps its red dot, because the dot depends on
  // the attempts left and not on the day.
  const Row rows[] = {{"Isle", "2/3", true, {241 / 255.0f, 163 / 255.0f, 232 / 255.0f, 1}},
                      {"Pirate", "2/2", false, {131 / 255.0f, 1, 245 / 255.0f, 1}},
                      {"Treasure", "1/1", true, {190 / 255.0f, 173 / 255.0f, 1, 1}}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(rows[i].name);
    tv::UIAdventureHallItem& item = Entry(hall, i);
    const std::string id = std::to_string(i + 1);
    EXPECT_EQ(item.GetObject().Name(), "UIAdventureChapterItem" + id) << "the guide's click path";
    EXPECT_EQ(item.txtLevelName->GetText(), rows[i].name);
    EXPECT_EQ(item.txtTimes->GetText(), rows[i].times);
    EXPECT_FLOAT_EQ(item.canvasGroup->Alpha(), rows[i].open ? 1.0f : 0.8f);
    EXPECT_EQ(Shown(item.notOpenNode), !rows[i].open);
    EXPECT_EQ(Shown(item.countdownNode), rows[i].open);
    EXPECT_TRUE(Shown(item.imgRedDot)) << "attempts left";
    ASSERT_TRUE(item.imgMain->GetSprite() && item.imgTimesBg->GetSprite());
    EXPECT_EQ(item.imgMain->GetSprite()->Name(), "adventure_btn_entrance0" + id);
    EXPECT_EQ(item.imgTimesBg->GetSprite()->Name(), "adventure_btn_entrance0" + id + "_bottom");
    EXPECT_EQ(item.txtTimesTitle->GetColor(), rows[i].title);
    // The expected count is the first digit of the attempts text, so "2/3" gives 2. This works
    // only while the counts have a single digit.
    EXPECT_EQ(redDots().GetNode("Adventure/AdventureHallItem_" + id)->GetCount(), rows[i].times[0] - '0');
  }
  EXPECT_EQ(&Entry(hall, 0).GetObject().GetTransform().Parent()->GetObject(),
            &hall.dungeonItemRoot->GetObject());

  hall.Hide();
  Step(30);
  ShowHall();
  EXPECT_EQ(hall.mDungeonItemList.size(), 3u) << "entries are reused";
  EXPECT_EQ(hall.dungeonItemRoot->ChildCount(), 3u);
}

TEST_F(UIAdventureHallWindowTest, TappingAClosedTypeToastsItsOpenDaysAndAnOpenOneOpensItsDungeonScreen) {
  tv::UIAdventureHallWindow& hall = ShowHall();
  // Index 1 is Pirate, which is closed today. The tap has to end in the toast alone, so the
  // dungeon screen is checked to be absent too.
  Entry(hall, 1).OnClickItem();
  Step(1);
  auto* toast = ui().FindWindow<tv::UILitAlertWindow>();
  ASSERT_TRUE(toast && toast->IsVisible());
  EXPECT_FALSE(Visible<tv::UIDungeonChoiceWindow>());

  Entry(hall, 0).OnClickItem();
  Step(30);
  auto* dungeon = ui().FindWindow<tv::UIDungeonChoiceWindow>();
  ASSERT_TRUE(dungeon && dungeon->IsVisible());
  // The dungeon screen reports back to the tapped entry, whereas the trials screen has the hall
  // itself as its delegate.
  EXPECT_EQ(dungeon->mDelegate, &Entry(hall, 0));
}

TEST_F(UIAdventureHallWindowTest, UsedUpAttemptsShowNoDotAndRefreshByThemselvesOnceTheResetPassesWhileShown) {
  // All three attempts of type 1 are used up before the hall is shown, so the entry starts at 3 -
  // 3 = 0.
  for (int i = 0; i < 3; ++i) data.dataCenter->m_dataCenterDungeon->UpdateChallengeTimes(1);
  tv::UIAdventureHallWindow& hall = ShowHall();
  tv::UIAdventureHallItem& isle = Entry(hall, 0);
  EXPECT_EQ(isle.txtTimes->GetText(), "0/3");
  EXPECT_FALSE(Shown(isle.imgRedDot));
  EXPECT_EQ(isle.txtCountdown->GetText(), "") << "the first tick comes after 1 s";
  StepSeconds(1);
  // The reset falls at kDay + 86400. The first tick reads one second less than twelve hours, so
  // the test clock started at the middle of the day.
  EXPECT_EQ(isle.txtCountdown->GetText(), "11:59:59");

  // The clock jumps to one second before the reset while the hall stays open. Nothing shows the
  // hall again, so the refresh can only come from the entry's own countdown.
  saves.SetServerTime(data_test::kDay + 86400 - 1);
  StepSeconds(1);
  EXPECT_NE(isle.txtCountdown->GetText(), "00:00:00");
  EXPECT_EQ(isle.txtTimes->GetText(), "0/3");
  std::set<std::string> shown;
  // The zero may stand for a short time only, so the text of each frame is collected. A single
  // look after a fixed wait could miss it.
  for (int frame = 0; frame < 120; ++frame) {
    Step(1);
    shown.insert(isle.txtCountdown->GetText());
  }
  EXPECT_TRUE(shown.count("00:00:00")) << "at the reset";
  EXPECT_EQ(isle.txtTimes->GetText(), "3/3") << "refreshed once the reset has passed";
  EXPECT_TRUE(Shown(isle.imgRedDot));
  EXPECT_EQ(redDots().GetNode("Adventure/AdventureHallItem_1")->GetCount(), 3);
  StepSeconds(1);
  // The last digit is left out because the exact second depends on when the refresh fell within
  // the 120 frames. Any text from 23:59:50 to 23:59:59 passes.
  EXPECT_EQ(isle.txtCountdown->GetText().substr(0, 7), "23:59:5") << "counting to the next reset";

  isle.GetObject().SetActive(false);
  EXPECT_FALSE(isle.HasInvoke(tv::UIAdventureHallItem::kCountdownInvoke)) << "stops when deactivated";
}

TEST_F(UIAdventureHallWindowTest, HidingTheHallRemovesTheDungeonEntriesDotListeners) {
  tv::UIAdventureHallWindow& hall = ShowHall();
  tv::UIAdventureHallItem& isle = Entry(hall, 0);
  // Setting the node to 0 first turns the dot off while the listener is active. After hiding, a
  // value of 4 would turn it on again if the listener had stayed.
  redDots().SetRedDotValue("Adventure/AdventureHallItem_1", 0);
  EXPECT_FALSE(Shown(isle.imgRedDot));
  hall.Hide();
  Step(30);
  redDots().SetRedDotValue("Adventure/AdventureHallItem_1", 4);
  EXPECT_FALSE(Shown(isle.imgRedDot));
}

}  // namespace
}  // namespace adventure_test
