// The lobby hub: its template, the tab switch with its screens, banner, labels, marker and announcement,
// show and hide, the panels following the tabs with their slide-in, the red dots, the port poll, the
// formation handler and the shop button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/UIAdventureHallWindow.h"
#include "crew/UIRoleMainWindow.h"
#include "engine/core/Math.h"
#include "framework/ShipEventArgs.h"
#include "framework/TransformExtension.h"
#include "port/PortManager.h"
#include "port/PortMap.h"
#include "progression/UIMainStageWindow.h"
#include "sailing/UISailingWindow.h"
#include "ship/DataCenterBoat.h"
#include "support/TemplateReferenceSupport.h"
#include "tests/lobby/LobbyHubFixture.h"
#include "ui/RedDotNode.h"
#include "ui/UILitAlertItem.h"
#include "ui/UILitAlertWindow.h"

namespace lobby_test {
namespace {

using tv::ELobbyBtnType;
using Tabs = std::vector<ELobbyBtnType>;

// Moves the hub between its tabs and reads back what a player would see: the tab's screens, the
// banner, labels, marker, side panels and dots, plus the tab events the fixture records. A switch
// closes the old tab's screens and opens the new one's, while a hide only resets the current tab
// to None and leaves the screens open. The next show therefore counts as a fresh switch even to
// the same tab. Events and animations take frames, hence the steps between an action and its
// checks.
class UILobbyWindowTest : public LobbyHubTest {
 protected:
  // The town is the port module's map and not a window. The map may not exist yet, and it can be
  // active itself under a hidden parent, so the whole tree is asked.
  bool TownShown() {
    const tv::PortMap* map = tv::FrameworkEntry::GetModule<tv::PortManager>()->GetPortMap();
    return map && map->GetObject().IsActiveInTree();
  }
  // Whether each tab's screens are open: Adventure, Crew, Sail, Town.
  // The Sail tab's are the sailing window and the main-stage strip.
  std::vector<bool> Screens() {
    // Sail needs both of its windows. With only one of them open it reads as false, so a test that
    // must find both closed asks for each by itself.
    return {Visible<tv::UIAdventureHallWindow>(), Visible<tv::UIRoleMainWindow>(),
            Visible<tv::UISailingWindow>() && Visible<tv::UIMainStageWindow>(), TownShown()};
  }
  // The banner's three parts: user information, materials, currencies.
  std::vector<bool> Banner() {
    const tv::UITopBanner& banner = *lobby().topBanner;
    return {Shown(banner.panelUserInfo), Shown(banner.UITopMaterial), Shown(banner.UITopcurrency)};
  }
  // The labels are indexed by the tab's enum value, so the four tabs have to be 0 to 3; at()
  // throws for a value beyond them. Comparing in Color32 keeps float rounding out of the check.
  engine::Color32 LabelColor(ELobbyBtnType tab) {
    return engine::ToColor32(lobby().listBtnText.at(static_cast<size_t>(tab))->GetColor());
  }
  // Toast items are pooled and an inactive one may still hold an old text, so only active items
  // count.
  std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    if (auto* toast = ui().FindWindow<tv::UILitAlertWindow>())
      for (const auto& item : toast->listItemPool)
        if (item && item->GetObject().IsActiveSelf()) texts.push_back(item->txtTip->GetText());
    return texts;
  }
};

TEST_F(UILobbyWindowTest,
       TheTemplateLoadsWithoutAWarningBindsEveryPanelFieldAndPutsTheClaimButtonWhereTheGuideLooks) {
  testing_support::ExpectWindowTemplateBindsItsClasses(
      runtime(), log(), "UILobbyWindow", {"UILobbyWindow", "UIFunctionPanel", "UILobbyMainTaskPanel"});
  ASSERT_EQ(lobby().listBtnText.size(), 4u);
  for (const auto& label : lobby().listBtnText) EXPECT_TRUE(label);
  // The same button has to be reachable by this path and through the panel's field. Renaming or
  // moving the node in the template breaks the path lookup even if the field stays bound.
  engine::Transform* get =
      tv::TransformExtension::FindByPath(lobby().GetTransform(), "UILobbyMainTaskPanel/btnGet");
  ASSERT_NE(get, nullptr);
  EXPECT_EQ(&get->GetObject(), lobby().mainTaskPanel->objBtnGet.Get());
}

TEST_F(UILobbyWindowTest, EachTabOpensItsScreensSetsTheBannerAndLabelsAndTheNextTabClosesThem) {
  struct Case {
    ELobbyBtnType tab;
    std::vector<bool> screens;
    std::vector<bool> banner;
  };
  // Run in this order on one hub, so each case also proves that the screens of the case before
  // have closed. Screens are listed as Adventure, Crew, Sail, Town; the banner as user
  // information, materials, currencies.
  const Case cases[] = {
      {ELobbyBtnType::Adventure, {true, false, false, false}, {true, false, true}},
      {ELobbyBtnType::Crew, {false, true, false, false}, {false, false, true}},
      {ELobbyBtnType::Sail, {false, false, true, false}, {true, false, true}},
      {ELobbyBtnType::Town, {false, false, false, true}, {true, true, true}},
  };
  lobby().ShowWindow(ELobbyBtnType::None);
  Step(2);
  EXPECT_EQ(lobby().curLobbyBtn, ELobbyBtnType::None) << "None shows the hub only";
  EXPECT_EQ(Screens(), (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(tabEvents.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tab));
    tabEvents.clear();
    lobby().OnClickBtn(c.tab);
    EXPECT_TRUE(tabEvents.empty()) << "announced at the next event pass";
    // Half a second lets the event pass, the closing and the opening all finish.
    Step(30);
    EXPECT_EQ(lobby().curLobbyBtn, c.tab);
    EXPECT_EQ(Screens(), c.screens) << "the old tab's screens closed, the new one's open";
    EXPECT_EQ(Banner(), c.banner);
    EXPECT_EQ(tabEvents, Tabs{c.tab});
    for (const ELobbyBtnType other :
         {ELobbyBtnType::Adventure, ELobbyBtnType::Crew, ELobbyBtnType::Sail, ELobbyBtnType::Town})
      EXPECT_EQ(LabelColor(other),
                other == c.tab ? tv::UILobbyWindow::selectBtnColor : tv::UILobbyWindow::normalBtnColor);
    EXPECT_FLOAT_EQ(lobby().imgMark->GetTransform().LocalPosition().x,
                    lobby().ListBtn(c.tab)->GetTransform().LocalPosition().x);

    // Had this counted as a switch, a second event would join the one already recorded.
    lobby().ChangeMenuWindow(c.tab);
    Step(2);
    EXPECT_EQ(tabEvents, Tabs{c.tab}) << "the current tab again does nothing";
  }
}

TEST_F(UILobbyWindowTest, HidingClosesNoTabScreenAndTheNextShowOpensTheTabAfreshClosingNothing) {
  lobby().ShowWindow(ELobbyBtnType::Sail);
  Step(30);
  lobby().Hide();
  Step(30);
  EXPECT_FALSE(lobby().IsVisible());
  EXPECT_EQ(lobby().curLobbyBtn, ELobbyBtnType::None);
  EXPECT_TRUE(Visible<tv::UISailingWindow>()) << "hiding the hub leaves the tab's screens to their owners";
  EXPECT_TRUE(Visible<tv::UIMainStageWindow>());

  // A battle hides every window; its result brings the hub back on Sail, which was its tab before.
  ui().HideAllExceptWindow({}, false);
  Step(30);
  // The first show's event is still recorded; without this the last check would find two.
  tabEvents.clear();
  // Sail counts as a change only because the hide reset the tab to None. With Sail still current
  // this call would do nothing and the windows hidden by the battle would stay hidden.
  lobby().ShowWindow(ELobbyBtnType::Sail);
  Step(30);
  EXPECT_TRUE(Visible<tv::UISailingWindow>());
  EXPECT_TRUE(Visible<tv::UIMainStageWindow>());
  EXPECT_EQ(tabEvents, Tabs{ELobbyBtnType::Sail});
}

TEST_F(UILobbyWindowTest, ABattleFromSailThatReturnsOnAdventureShowsTheHallWithoutTheSailingScreens) {
  lobby().ShowWindow(ELobbyBtnType::Sail);
  Step(30);
  ASSERT_TRUE(Visible<tv::UISailingWindow>());
  // Hides the hub along with the sailing screens, as a battle does, so the show below starts from
  // no tab.
  ui().HideAllExceptWindow({}, false);
  Step(30);
  lobby().ShowWindow(ELobbyBtnType::Adventure);
  Step(30);
  EXPECT_TRUE(lobby().IsVisible());
  EXPECT_EQ(Screens(), (std::vector<bool>{true, false, false, false}));
  // Asked one by one, because Screens already reads false for Sail when just one of the two is
  // closed.
  EXPECT_FALSE(Visible<tv::UISailingWindow>());
  EXPECT_FALSE(Visible<tv::UIMainStageWindow>());
}

TEST_F(UILobbyWindowTest, ThePanelsShowOnlyOnSailAndTownSlidingInEachTimeAndHoldTheShowAnimationMeanwhile) {
  tv::UIFunctionPanel& side = *lobby().uiFunctionPanel;
  tv::UILobbyMainTaskPanel& task = *lobby().mainTaskPanel;
  // The x at which the right panel rests. Hidden panels wait 200 outside their rest position: the
  // right one at +200, the left ones at -200.
  const float rightRest = side.rightPanel1PosX;
  lobby().ShowWindow(ELobbyBtnType::Adventure);
  Step(30);
  EXPECT_FALSE(side.GetObject().IsActiveSelf());
  EXPECT_FALSE(task.GetObject().IsActiveSelf());
  EXPECT_FLOAT_EQ(side.transRightPanel1->AnchoredPosition().x, rightRest + 200);
  EXPECT_FLOAT_EQ(side.transLeftPanel1->AnchoredPosition().x, side.leftPanel1PosX - 200);
  EXPECT_FALSE(lobby().IsShowAnimationPlaying());

  // Crew stands between the two tabs with panels, so that Town has to slide them in again from
  // outside.
  for (const ELobbyBtnType tab : {ELobbyBtnType::Sail, ELobbyBtnType::Crew, ELobbyBtnType::Town}) {
    SCOPED_TRACE(static_cast<int>(tab));
    lobby().OnClickBtn(tab);
    Step(1);
    const bool shown = tab != ELobbyBtnType::Crew;
    EXPECT_EQ(side.GetObject().IsActiveSelf(), shown);
    EXPECT_EQ(task.GetObject().IsActiveSelf(), shown);
    // One frame after the click the slide is still running, and the hub reports its show animation
    // as playing for as long as it does. On Crew nothing slides, so nothing is held.
    EXPECT_EQ(lobby().IsShowAnimationPlaying(), shown);
    // Longer than the slide, so the panels must be exactly at rest, or on Crew exactly outside.
    StepSeconds(0.3);
    EXPECT_FALSE(lobby().IsShowAnimationPlaying());
    EXPECT_FLOAT_EQ(side.transRightPanel1->AnchoredPosition().x, shown ? rightRest : rightRest + 200);
    EXPECT_FLOAT_EQ(task.touchRectTrans->AnchoredPosition().x,
                    shown ? task.mainTaskPanelPosX : task.mainTaskPanelPosX - 200);
  }
}

TEST_F(UILobbyWindowTest, TheTabAndShopDotsFollowTheirPathsAndFeaturesAndAHideDropsEveryListenerOfThem) {
  Lock({tv::EFunction::Adventure, tv::EFunction::Shop});
  // Set before the show, so no listener of the hub can have heard it. The hub listens to Crew, and
  // a count on the child path reaches that parent.
  redDots().SetRedDotValue("Crew/CrewMainItem_1", 1);
  lobby().ShowWindow(ELobbyBtnType::Sail);
  Step(2);
  EXPECT_TRUE(Shown(lobby().imgCrewRedPoint)) << "read at the show";
  // These arrive while listening, but a dot also needs its feature unlocked.
  redDots().SetRedDotValue("Adventure/AdventureHallItem_1", 2);
  redDots().SetRedDotValue("Shop/box", 1);
  EXPECT_FALSE(Shown(lobby().objRedDotAdventure)) << "adventure is locked";
  EXPECT_FALSE(Shown(lobby().imgShopRedDot)) << "the shop is locked";
  Unlock(tv::EFunction::Adventure);
  Unlock(tv::EFunction::Shop);
  // No step runs after the unlocks, so their events are not delivered yet; the new counts are what
  // makes the dots look at the features again.
  redDots().SetRedDotValue("Adventure/AdventureHallItem_1", 1);
  redDots().SetRedDotValue("Shop/box", 2);
  EXPECT_TRUE(Shown(lobby().objRedDotAdventure));
  EXPECT_TRUE(Shown(lobby().imgShopRedDot));
  redDots().SetRedDotValue("Crew/CrewMainItem_1", 0);
  EXPECT_FALSE(Shown(lobby().imgCrewRedPoint));

  // Stays at 0 through the whole test, which also shows that AddListen itself makes no call.
  int others = 0;
  redDots().AddListen("Crew", tv::RedDotCallback::FromFunction([&others](int32_t) { ++others; }));
  lobby().Hide();
  Step(2);
  redDots().SetRedDotValue("Crew/CrewMainItem_1", 1);
  EXPECT_FALSE(Shown(lobby().imgCrewRedPoint)) << "no longer listening";
  EXPECT_EQ(others, 0) << "removal by path drops every listener of the path";
}

TEST_F(UILobbyWindowTest, TheTownDotFollowsThePortAgainOnceTheFormationWindowHasClosed) {
  lobby().ShowWindow(ELobbyBtnType::Sail);
  Step(2);
  // Makes sure that the dot found at the end comes from the ship data loaded in between.
  ASSERT_FALSE(tv::FrameworkEntry::GetModule<tv::PortManager>()->HaveRedDot());
  EXPECT_FALSE(Shown(lobby().objImgPortRedDot));

  // State 1 is the formation window opening and state 2 its closing; the hub leaves on the first
  // and returns on the second.
  tv::EventComponent::instance->Fire(nullptr,
                                     tv::RoleFormationEventArgs::Create(1, tv::EFormationType::main));
  Step(2);
  EXPECT_FALSE(lobby().GetObject().IsActiveSelf()) << "the formation window hides the hub";
  // The ship can level up now: the port's dot.
  world.Fill(tables().boatList, "boatLevel\troomLevel\tlevelUpCondition\n1\t1\t0\n2\t2\t0\n");
  // Reads the ship data again after the table was filled. The ship can now go from level 1 to 2,
  // which changes the port's answer while the hub is hidden.
  data.boat().Load();
  ASSERT_TRUE(tv::FrameworkEntry::GetModule<tv::PortManager>()->HaveRedDot());
  tv::EventComponent::instance->Fire(nullptr,
                                     tv::RoleFormationEventArgs::Create(3, tv::EFormationType::main));
  Step(2);
  EXPECT_FALSE(lobby().GetObject().IsActiveSelf()) << "other states are ignored";
  tv::EventComponent::instance->Fire(nullptr,
                                     tv::RoleFormationEventArgs::Create(2, tv::EFormationType::main));
  // The port is polled on a timer and not heard through a listener, so the check waits for a poll
  // after the hub's return.
  StepSeconds(1.2);
  EXPECT_TRUE(lobby().GetObject().IsActiveSelf());
  EXPECT_TRUE(Shown(lobby().objImgPortRedDot)) << "the poll runs again without a new show";
}

TEST_F(UILobbyWindowTest, TheShopButtonGoesThroughTheShopsFeature) {
  Lock({tv::EFunction::Shop});
  lobby().ShowWindow(ELobbyBtnType::Sail);
  Step(2);
  Click(lobby().btnShop);
  Step(2);
  // The locked feature answers with the notice from the row Lock has filled in.
  EXPECT_EQ(Toasts(), std::vector<std::string>{"未解锁"});
}

}  // namespace
}  // namespace lobby_test
