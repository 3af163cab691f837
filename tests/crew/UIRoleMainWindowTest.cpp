// The crew list: tabs and order, pooled cards with their entrance and looks, the list's sound, live
// updates, the buttons and what hiding clears.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crew/RoleCollectSave.h"
#include "crew/UIRoleCollectWindow.h"
#include "crew/UIRoleDetailWindow.h"
#include "crew/UIRoleMainWindow.h"
#include "data/PlayerPrefsUtil.h"
#include "framework/PlayerEventArgs.h"
#include "framework/ShipEventArgs.h"
#include "framework/Util.h"
#include "lobby/UILobbyWindow.h"
#include "progression/RegisterTypes.h"
#include "sailing/RegisterSailingTypes.h"
#include "ship/UIFormationWindow.h"
#include "tests/crew/CrewParts.h"
#include "ui/RedDotComponent.h"

namespace crew_test {
namespace {

using crew_test::At;
using crew_test::Click;
using crew_test::TextOf;
using ::testing::ElementsAre;

// Stands in for the adventure screens' rudder window.
class TestRudderWindow : public tv::UIWindow {};

// Shows the real crew list for four owned members out of eight in the table. SetUp changes the
// roster before booting, so the window first draws finished data. Tests then change tabs, data or
// frames and read the cards back by member id. Cards are pooled in m_UIRoleItems, so the helpers
// look at active ones only, and sounds are judged by the recorded calls for the list's own cue.
class UIRoleMainWindowTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  crew_test::CrewScreens& screens = crew_test::AddCrewScreens(world);

  void SetUp() override {
    for (const int32_t id : {10001, 10002, 10003, 10004}) crew.Own(id);
    // A higher level gives 10002 more power than the other plain members, which makes the order by
    // power definite.
    data.roster().GetRoleById(10002)->roleLevel = 5;
    ASSERT_NO_FATAL_FAILURE(screens.Boot());
    window_ = tv::UI::instance->GetWindow<tv::UIRoleMainWindow>();
    ASSERT_NE(window_, nullptr);
    // Forgets the sounds of booting, so the counts below start at zero.
    screens.audio().ClearRecords();
  }
  std::vector<int32_t> CardIds() {
    std::vector<int32_t> ids;
    // Cards left over from a longer tab stay in the pool but inactive, and counting them would
    // report members that are not shown.
    for (const auto& card : window_->m_UIRoleItems)
      if (card && card->GetObject().IsActiveSelf()) ids.push_back(card->configRole->roleId);
    return ids;
  }
  tv::UIRoleMainItem& Card(int32_t roleId) {
    for (const auto& card : window_->m_UIRoleItems)
      if (card && card->GetObject().IsActiveSelf() && card->configRole->roleId == roleId) return *card;
    // A missing card throws and fails the test, since there is no card to refer to.
    throw std::runtime_error("no card");
  }
  int Calls(engine::AudioCall call) {
    int count = 0;
    for (const engine::AudioRecord& record : screens.audio().Records())
      if (record.call == call && record.cue == "ui_hero_list") ++count;
    return count;
  }

  tv::UIRoleMainWindow* window_ = nullptr;
};

TEST_F(UIRoleMainWindowTest, ShowingBuildsTabZeroOwnedFirstAndTheGuideFindsTheFirstCard) {
  window_->ShowWindow({});
  // Owned by power (10001 strongest, 10002 levelled), then not owned by quality and id, both descending.
  EXPECT_THAT(CardIds(), ElementsAre(10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008));
  EXPECT_EQ(window_->m_iCurrentIndex, 0);
  // The guide finds the first card by this path, so the cards' numbered names and their place in
  // the hierarchy matter.
  engine::Object* first =
      At(window_->GetObject(), "Content/panelRole/Scroll View/Viewport/Content/UIRoleMainItem0");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetComponent<tv::UIRoleMainItem>()->configRole->roleId, 10001);
  EXPECT_EQ(window_->qualityBtns[0]->txtName->GetColor(), tv::Util::HexToColor("6D2D0D"));
  EXPECT_TRUE(window_->qualityBtns[0]->objSelect->IsActiveSelf());
  EXPECT_EQ(window_->qualityBtns[2]->txtName->GetColor(), tv::Util::HexToColor("3B1A0C"));

  window_->OnClickQualityBtn(2);  // SR: quality 3
  EXPECT_THAT(CardIds(), ElementsAre(10003, 10006));
  EXPECT_FALSE(window_->m_UIRoleItems[2]->GetObject().IsActiveSelf()) << "extra cards are hidden, kept";
  // Going from two cards back to eight must not enlarge the pool, which shows that hidden cards
  // are taken again before new ones are made.
  const size_t pooled = window_->m_UIRoleItems.size();
  window_->OnClickQualityBtn(0);
  EXPECT_EQ(window_->m_UIRoleItems.size(), pooled) << "cards are reused";
  screens.audio().ClearRecords();
  window_->OnClickQualityBtn(0);
  EXPECT_EQ(Calls(engine::AudioCall::PlaySound), 0) << "the current tab again does nothing";
  // Showing has to get past the check for the current tab, or a reopened list would keep its old
  // cards.
  window_->Show();
  EXPECT_EQ(Calls(engine::AudioCall::PlaySound), 1) << "a new show rebuilds tab 0 although it is current";
}

TEST_F(UIRoleMainWindowTest, CardsEnterOneAfterAnotherAndTheSoundStopsAfterAboutAScreen) {
  window_->ShowWindow({});
  EXPECT_EQ(window_->m_iMaxLine, 2) << "(1300 − 30) ÷ (400 + 24), truncated";
  EXPECT_EQ(window_->m_fMaxItemCount, 6);
  tv::UIRoleMainItem& third = *window_->m_UIRoleItems[2];
  // A card starts 50 below its place and transparent, then rises and fades in after a delay of
  // 0.05 s for each card before it.
  EXPECT_FLOAT_EQ(third.content->AnchoredPosition().y, -50);
  EXPECT_FLOAT_EQ(third.canvasGroup->Alpha(), 0);
  Frames(1);  // 0.1 s: the third card's delay is just over
  EXPECT_FLOAT_EQ(third.canvasGroup->Alpha(), 0);
  EXPECT_GT(window_->m_UIRoleItems[0]->canvasGroup->Alpha(), 0);
  // With the frame above this makes 0.7 s, enough for the third card to arrive.
  Frames(6);
  EXPECT_FLOAT_EQ(third.content->AnchoredPosition().y, 0);
  EXPECT_FLOAT_EQ(third.canvasGroup->Alpha(), 1);

  // 0.5 + 0.05 × (min(6, 8) − 1) = 0.75 s after the entrance.
  EXPECT_DOUBLE_EQ(window_->SoundStopDelay(), 0.75);
  EXPECT_EQ(Calls(engine::AudioCall::PlaySound), 1);
  // A stop comes before the play, so a quick rebuild does not leave two copies of the sound
  // running.
  EXPECT_EQ(Calls(engine::AudioCall::StopSound), 1) << "stopped before playing";
  Frames(1);  // 0.8 s
  EXPECT_EQ(Calls(engine::AudioCall::StopSound), 2) << "and once about a screen of cards is in";
  struct Case {
    int32_t perScreen;
    size_t rows;
    double seconds;
  };
  // The smaller of the two counts decides. 4 rows give 0.5 + 0.05 × 3 = 0.65, 40 rows are held at
  // 12 and give 0.5 + 0.05 × 11 = 1.05, and an empty list gives 0.5 - 0.05 = 0.45, which is still
  // positive.
  for (const Case& c : {Case{12, 4, 0.65}, Case{12, 40, 1.05}, Case{12, 0, 0.45}}) {
    window_->m_fMaxItemCount = c.perScreen;
    // Only the number of rows matters to the delay, so one row is repeated.
    window_->m_RoleDatas.assign(c.rows, data.tables->roleList.GetRoleById(10001));
    EXPECT_NEAR(window_->SoundStopDelay(), c.seconds, 1e-6) << c.rows;
  }
}

TEST_F(UIRoleMainWindowTest, CardsDrawOwnedMembersInColourAndTheRestGreyed) {
  tv::PlayerPrefsUtil::SetBool(tv::PlayerPrefsUtil::RoleNewRedPoint, 10003, true);
  // The flag, the formation state and the items are all set before the show, so the first drawing
  // has to pick them up.
  data.roster().GetRoleById(10004)->roleState.SetRoleState(tv::ERoleState::formation);
  // Enough of item 1 for a level-up, which is what the arrow on a card reports.
  crew.Give(1, 100000);
  window_->ShowWindow({});
  const tv::UIRoleMainItem& cook = Card(10002);
  EXPECT_EQ(TextOf(cook.txtLevel), "Lv.5");
  EXPECT_TRUE(cook.uiRoleStar->GetObject().IsActiveSelf());
  EXPECT_FALSE(cook.objGrey->IsActiveSelf());
  EXPECT_EQ(cook.greyImages[0]->GetMaterial(), nullptr);
  EXPECT_FALSE(cook.objNew->IsActiveSelf());
  EXPECT_TRUE(cook.objArrow->IsActiveSelf()) << "it can level up";
  EXPECT_FALSE(cook.imgState->GetObject().IsActiveSelf()) << "free";
  EXPECT_TRUE(Card(10003).objNew->IsActiveSelf());
  // A card shows one hint at a time, and the new badge comes before the arrow.
  EXPECT_FALSE(Card(10003).objArrow->IsActiveSelf()) << "the new badge replaces the arrow";
  EXPECT_TRUE(Card(10004).imgState->GetObject().IsActiveSelf());

  const tv::UIRoleMainItem& pirate = Card(10005);
  EXPECT_FALSE(pirate.txtLevel->GetObject().IsActiveSelf());
  EXPECT_FALSE(pirate.uiRoleStar->GetObject().IsActiveSelf());
  EXPECT_TRUE(pirate.objGrey->IsActiveSelf());
  // Checked for null first, because two unset materials would also compare equal in the next line.
  ASSERT_NE(pirate.greyMaterial, nullptr);
  EXPECT_EQ(pirate.greyImages[0]->GetMaterial(), pirate.greyMaterial);
  EXPECT_EQ(pirate.imgHead->GetSprite()->Name(), "icon_pirate_1");
}

TEST_F(UIRoleMainWindowTest, ACrewMemberGainedWhileOpenJoinsTheOwnedWithoutAnEntrance) {
  window_->ShowWindow({});
  // 1.5 s lets the first entrance finish, so an alpha below 1 after the redraw could only come
  // from a new one.
  Frames(15);
  screens.audio().ClearRecords();
  data.roster().AddRole(10005, tv::PropSource::None);
  screens.Step();
  // 10005 leaves the group not owned and takes its place by power, third among the owned.
  EXPECT_THAT(CardIds(), ElementsAre(10001, 10002, 10005, 10003, 10004, 10006, 10007, 10008));
  const tv::UIRoleMainItem& pirate = Card(10005);
  EXPECT_FALSE(pirate.objGrey->IsActiveSelf());
  EXPECT_FLOAT_EQ(pirate.canvasGroup->Alpha(), 1);
  EXPECT_FLOAT_EQ(pirate.content->AnchoredPosition().y, 0);
  // A live update keeps the cards in place and silent; the entrance and its sound belong to
  // showing and to changing tabs.
  EXPECT_EQ(Calls(engine::AudioCall::PlaySound), 0);
}

TEST_F(UIRoleMainWindowTest, TheDropDownChoosesTheOrder) {
  window_->ShowWindow({});
  data.roster().GetRoleById(10001)->roleLevel = 5;  // level with the cook; the captain has more power
  // Setting the value runs the drop-down's handler as a choice by the player would. The option
  // index is the number of the sort type, so the options and the enum must keep the same order.
  window_->dropdown->SetValue(static_cast<int32_t>(tv::ERoleSortType::Level));
  EXPECT_EQ(window_->mRoleSortType, tv::ERoleSortType::Level);
  EXPECT_THAT(CardIds(), ElementsAre(10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008));
  window_->dropdown->SetValue(static_cast<int32_t>(tv::ERoleSortType::Quality));
  // 10003 is of quality 3 and passes 10002, although 10002 has the higher level.
  EXPECT_THAT(CardIds(), ElementsAre(10001, 10003, 10002, 10004, 10005, 10006, 10007, 10008));
}

TEST_F(UIRoleMainWindowTest, RedDotsFollowTheCollectionsAndTheFormation) {
  tv::RedDotComponent& redDots = *tv::RedDotComponent::instance;
  int otherCalls = 0;
  // A second listener on the same node stands for another screen, to show that hiding removes the
  // window's own listener and no other.
  redDots.AddListen("Crew/CrewCollect",
                    engine::Delegate<void(int32_t)>::FromFunction([&otherCalls](int32_t) { ++otherCalls; }));
  window_->ShowWindow({});
  EXPECT_FALSE(window_->objCollectRedDot->IsActiveSelf());
  EXPECT_FALSE(window_->objTeamRedDot->IsActiveSelf());
  // The value is set on a child node, and the window, which follows Crew/CrewCollect, has to see
  // it through the parent.
  redDots.SetRedDotValue("Crew/CrewCollect/Collect_501", 1);
  EXPECT_TRUE(window_->objCollectRedDot->IsActiveSelf());
  data.boat().InitData();  // rooms with free seats now, and free crew to offer them
  tv::EventComponent::instance->Fire(&data.boat(), std::make_shared<tv::BoatRoomChangeEventArgs>());
  screens.Step();
  EXPECT_TRUE(window_->objTeamRedDot->IsActiveSelf());

  window_->Hide();
  Frames(10);
  const int before = otherCalls;
  redDots.SetRedDotValue("Crew/CrewCollect/Collect_501", 0);
  // The value is 0 by now, so a dot that is still lit proves the window was not called.
  EXPECT_TRUE(window_->objCollectRedDot->IsActiveSelf()) << "hidden: no longer listening";
  // The count is compared with the one taken just before the change, so earlier calls do not
  // matter.
  EXPECT_EQ(otherCalls, before + 1) << "another screen's listener on the node stays";
}

TEST_F(UIRoleMainWindowTest, HidingClearsEveryNewBadgeAndRunsTheHideAction) {
  // Two flagged members show that the clearing covers the whole list and not just one card.
  for (const int32_t id : {10002, 10004})
    tv::PlayerPrefsUtil::SetBool(tv::PlayerPrefsUtil::RoleNewRedPoint, id, true);
  int hides = 0;
  window_->ShowWindow([&hides] { ++hides; });
  Click(window_->btnBack);
  // The action and the clearing of the flags are done within the click; only the window's
  // disappearance needs the frames below.
  EXPECT_EQ(hides, 1);
  for (const int32_t id : {10002, 10004})
    EXPECT_FALSE(tv::PlayerPrefsUtil::GetBool(tv::PlayerPrefsUtil::RoleNewRedPoint, id)) << id;
  Frames(10);
  EXPECT_FALSE(window_->IsVisible());
  // If the hidden window still listened, 10006 would move up among the owned cards.
  data.roster().AddRole(10006, tv::PropSource::None);
  screens.Step();
  EXPECT_THAT(CardIds(), ElementsAre(10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008))
      << "no redraw while hidden";
}

TEST_F(UIRoleMainWindowTest, ButtonsLeadToTheCollectionsTheFormationTheRudderAndTheDetail) {
  window_->ShowWindow({});
  Click(window_->m_UIRoleItems[1]->btnItem);
  auto* detail = tv::UI::instance->FindWindow<tv::UIRoleDetailWindow>();
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->IsVisible());
  // The second card has to pass its own index along with all eight rows, so the arrows of the
  // detail window can reach the whole list.
  EXPECT_EQ(detail->m_iIndex, 1);
  EXPECT_EQ(detail->roleList.size(), 8u);
  // Opened from the list, the window gets no back action: the list stays open beneath it and
  // nothing has to be reopened.
  EXPECT_FALSE(detail->backCallBack);
  detail->Hide();

  tv::RoleCollectSave::self.Load();
  Click(window_->btnCollect);
  auto* collect = tv::UI::instance->FindWindow<tv::UIRoleCollectWindow>();
  ASSERT_NE(collect, nullptr);
  EXPECT_TRUE(collect->IsVisible());
  EXPECT_FALSE(collect->backCallBack);
  collect->Hide();

  // The jumps switch the lobby's tabs; the Sail tab shows the sailing window, which asks its features.
  tv::sailing::RegisterSailingTypes();
  // Registered before the lobby is fetched, because switching its tabs loads screens of these
  // types.
  tv::progression::RegisterTypes();
  auto* lobby = tv::UI::instance->GetWindow<tv::UILobbyWindow>();
  ASSERT_NE(lobby, nullptr);
  Frames(10);
  screens.audio().ClearRecords();
  Click(window_->btnTeam);
  EXPECT_EQ(lobby->curLobbyBtn, tv::ELobbyBtnType::Sail) << "the Sail tab behind the formation";
  // Leaving for the formation cuts the list's sound at once, without waiting for the timed stop.
  EXPECT_EQ(Calls(engine::AudioCall::StopSound), 1);
  auto* formation = tv::UI::instance->FindWindow<tv::UIFormationWindow>();
  ASSERT_NE(formation, nullptr) << "loaded from its shipped template";
  EXPECT_TRUE(formation->IsVisible());
  EXPECT_EQ(formation->formationType, tv::EFormationType::role);
  EXPECT_TRUE(formation->content->IsActiveSelf()) << "no ship scene to wait for";
  // Confirming closes the formation and runs the way back that the list handed over, which selects
  // the Crew tab again.
  formation->btnConfirm->onClick.Invoke();
  EXPECT_FALSE(formation->IsVisible());
  EXPECT_EQ(lobby->curLobbyBtn, tv::ELobbyBtnType::Crew) << "closing it goes back to the Crew tab";

  // The rudder window is put together by hand: an object on the Normal layer, a bare window
  // component and the name it is looked up by.
  engine::Object* rudderObject =
      engine::CreateUIObject(runtime(), "UIRudderWindow",
                             &tv::UI::instance->GetWindowLayer(tv::EUIWindowLayer::Normal)->GetObject());
  auto* rudder = rudderObject->AddComponent<TestRudderWindow>();
  rudder->windowName = "UIRudderWindow";
  // The rudder sits below the crew list, as the lobby shows it first.
  auto& normal = tv::UI::instance->GetWindowList(tv::EUIWindowLayer::Normal);
  normal.insert(normal.begin(), engine::Ref<tv::UIWindow>(rudder));
  window_->Show();
  Frames(10);
  // With a rudder window present, home returns to it by hiding what lies above and does not switch
  // the lobby's tab.
  Click(window_->btnHome);
  Frames(10);
  EXPECT_TRUE(rudder->IsVisible());
  EXPECT_FALSE(window_->IsVisible()) << "the windows above the rudder hide";
}

TEST_F(UIRoleMainWindowTest, ARaisedCrewCapRedrawsTheCards) {
  window_->ShowWindow({});
  // A flag set behind the list's back shows only when the cards are drawn again.
  tv::PlayerPrefsUtil::SetBool(tv::PlayerPrefsUtil::RoleNewRedPoint, 10002, true);
  // Going from captain level 1 to 2 leaves the cap at 20, so the cards are not drawn again and the
  // flag stays unseen.
  tv::EventComponent::instance->Fire(&data.user(), tv::UserExpEventArgs::Create(0, 1, 2));  // cap 20 -> 20
  screens.Step();
  EXPECT_FALSE(Card(10002).objNew->IsActiveSelf());
  // Going from level 2 to 3 raises the cap to 30. Members stopped at 20 can then level up again,
  // so every card's arrow may change and the list must redraw.
  tv::EventComponent::instance->Fire(&data.user(), tv::UserExpEventArgs::Create(0, 2, 3));  // cap 20 -> 30
  screens.Step();
  EXPECT_TRUE(Card(10002).objNew->IsActiveSelf());
}

}  // namespace
}  // namespace crew_test
