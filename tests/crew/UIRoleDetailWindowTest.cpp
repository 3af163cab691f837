// The crew detail screen: previews, the new flag, the tabs and guide paths, level-up with the captain's
// cap, star-up paid and confirmed, skill refusals, the bond round trip and bad openings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/RegisterTypes.h"
#include "crew/RoleCollectSave.h"
#include "crew/UIRoleCollectWindow.h"
#include "crew/UIRoleDetailLevelUpPanel.h"
#include "crew/UIRoleDetailWindow.h"
#include "crew/UIRoleMainWindow.h"
#include "data/PlayerPrefsUtil.h"
#include "framework/Util.h"
#include "lobby/UILobbyWindow.h"
#include "port/RegisterTypes.h"
#include "progression/RegisterTypes.h"
#include "sailing/RegisterTypes.h"
#include "sailing/UISailingWindow.h"
#include "ship/RegisterTypes.h"
#include "tests/crew/CrewParts.h"
#include "ui/UIAlertWindow.h"
#include "ui/UIAssets.h"
#include "ui/UILitAlertItem.h"
#include "ui/UILitAlertWindow.h"

namespace crew_test {
namespace {

using crew_test::At;
using crew_test::Click;
using crew_test::Shown;
using crew_test::TextOf;
using ::testing::ElementsAre;

// Opens the real detail window over a world in which no crew is added by the fixture, so each test
// grants the members and items it needs. Tests press buttons or call handlers, let frames pass so
// that redraws, effects and closing windows can finish, then read the widgets and the stored
// player data. The helpers turn sounds, toasts and sprites into plain values to compare.
class UIRoleDetailWindowTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  crew_test::CrewScreens& screens = crew_test::AddCrewScreens(world);

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(screens.Boot());
    window_ = tv::UI::instance->GetWindow<tv::UIRoleDetailWindow>();
    ASSERT_NE(window_, nullptr);
    // Drops the sounds recorded while booting, so Played() counts from the start of the test.
    screens.audio().ClearRecords();
  }
  tv::UIRoleDetailInfoPanel& info() { return *window_->infoPanel; }
  tv::UIRoleDetailStarUpPanel& star() { return *window_->starPanel; }
  // Counts the starts of one cue only; stops and other cues in the same record are left out.
  int Played(const std::string& cue) {
    int count = 0;
    for (const engine::AudioRecord& record : screens.audio().Records())
      if (record.call == engine::AudioCall::PlaySound && record.cue == cue) ++count;
    return count;
  }
  // The texts of the toasts shown, in order.
  std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    auto* toast = tv::UI::instance->FindWindow<tv::UILitAlertWindow>();
    // Without a toast window nothing has been shown, which is an empty list and not a failure.
    if (!toast) return texts;
    // Pooled items remain after use, so only active ones count as shown.
    for (const auto& item : toast->listItemPool)
      if (item && item->GetObject().IsActiveSelf()) texts.push_back(item->txtTip->GetText());
    return texts;
  }
  static std::string Sprite(const engine::Ref<engine::Image>& image) {
    // A missing image or sprite becomes a text that matches no real name, so a failed comparison
    // prints it and the test goes on.
    return image && image->GetSprite() ? image->GetSprite()->Name() : "<none>";
  }

  tv::UIRoleDetailWindow* window_ = nullptr;
};

// 10005 is not in the roster, so the window has to build a temporary member at level 30, star 5
// and skill level 3. The roster check afterwards proves that the preview was not added to the
// player's crew.
TEST_F(UIRoleDetailWindowTest, ACrewMemberNotOwnedIsPreviewedAtItsMaximumAndNeverStored) {
  window_->ShowWindow(10005, {});
  ASSERT_TRUE(window_->IsVisible());
  EXPECT_FALSE(window_->IsOwned());
  const tv::BaseRole& preview = *window_->GetRole();
  EXPECT_EQ(preview.roleLevel, 30);
  EXPECT_EQ(preview.roleStarLevel, 5);
  EXPECT_EQ(preview.GetSkillLevel(1001), 3);
  EXPECT_FALSE(data.roster().HaveRole(10005));
  EXPECT_TRUE(info().objMax->IsActiveSelf());
  EXPECT_FALSE(info().objNormal->IsActiveSelf());
  EXPECT_EQ(TextOf(info().txtMax), "当前展示属性为船员满级属性");
  EXPECT_FLOAT_EQ(info().imgMaxBg->SizeDelta().x, info().txtMax->PreferredWidth() + 139);
  // The arrow sits 2.5 beyond the left edge of the banner, whose width follows the text. With the
  // banner at x 0 and 400 wide it would stand at -202.5.
  EXPECT_FLOAT_EQ(info().imgMaxArrow->AnchoredPosition().x,
                  info().imgMaxBg->AnchoredPosition().x - info().imgMaxBg->SizeDelta().x / 2 - 2.5f);
  EXPECT_FALSE(info().objPointBlock->IsActiveSelf());
  EXPECT_EQ(TextOf(window_->uiRoleDetailItem->txtLevel), "Lv.30");
  // Opening by id makes a list with that member alone, so there is nowhere to step to.
  EXPECT_FALSE(Shown(window_->btnLeft)) << "a list of one shows neither arrow";
  EXPECT_FALSE(Shown(window_->btnRight));

  // Index 1 is the star tab and index 0 the info tab.
  window_->OnClickSelectButton(1);
  EXPECT_FALSE(info().GetObject().IsActiveSelf());
  EXPECT_TRUE(star().objMax->IsActiveSelf());
  EXPECT_FALSE(star().objBottom->IsActiveSelf());
  // A member at maximum stars has no price block, and its attributes stand at 408; the next test
  // finds 372 for one that can still gain stars.
  EXPECT_FLOAT_EQ(star().attrBlock->AnchoredPosition().y, 408);
  EXPECT_EQ(TextOf(star().txtMax), "当前展示属性为船员满星属性");
  EXPECT_EQ(window_->sgFigure->InitialSkin(), "pirate");
}

TEST_F(UIRoleDetailWindowTest, TabsTakeTheirLooksAndTheGuideFindsThem) {
  crew.Own(10002);
  window_->ShowWindow(10002, {});
  // The guide looks the tabs up by these paths, so renaming or moving an object in the window's
  // hierarchy breaks it without any compile error.
  for (const char* path : {tv::UIRoleDetailWindow::kGuideInfoTab, tv::UIRoleDetailWindow::kGuideStarTab}) {
    engine::Object* tab = At(window_->GetObject(), path);
    ASSERT_NE(tab, nullptr) << path;
    EXPECT_NE(tab->GetComponent<tv::UIRoleSelectButton>(), nullptr);
  }
  const tv::UIRoleSelectButton& infoTab = *window_->selectButtons[0];
  const tv::UIRoleSelectButton& starTab = *window_->selectButtons[1];
  EXPECT_TRUE(infoTab.objBg->IsActiveSelf());
  EXPECT_EQ(infoTab.txtName->GetColor(), tv::Util::HexToColor("DAA854"));
  EXPECT_EQ(starTab.txtName->GetColor(), tv::Util::HexToColor("85624f"));
  // Pressing the button found at the guide's path proves that the path leads to the working tab
  // and not just to some object with that name.
  At(window_->GetObject(), tv::UIRoleDetailWindow::kGuideStarTab)
      ->GetComponent<engine::Button>()
      ->onClick.Invoke();
  EXPECT_TRUE(starTab.objBg->IsActiveSelf());
  EXPECT_FALSE(infoTab.objBg->IsActiveSelf());
  EXPECT_TRUE(star().GetObject().IsActiveSelf());
  EXPECT_FLOAT_EQ(star().attrBlock->AnchoredPosition().y, 372);
  EXPECT_EQ(TextOf(star().txtSkillPoint), "+1");
  // This handler leaves neither tab's panel active.
  window_->OnClickLevelUp();
  EXPECT_FALSE(star().GetObject().IsActiveSelf());
  EXPECT_FALSE(info().GetObject().IsActiveSelf());
}

TEST_F(UIRoleDetailWindowTest, TheNewFlagShowsOnceAndTheListCardIsRedrawn) {
  crew.Own(10003);
  // The flag is stored per member id in the preferences, apart from the roster, and both windows
  // read it.
  tv::PlayerPrefsUtil::SetBool(tv::PlayerPrefsUtil::RoleNewRedPoint, 10003, true);
  auto* list = tv::UI::instance->GetWindow<tv::UIRoleMainWindow>();
  ASSERT_NE(list, nullptr);
  // The list has to be open with its card drawn before the detail window clears the flag, or there
  // would be no badge to see disappear.
  list->ShowWindow({});
  tv::UIRoleMainItem* card = nullptr;
  // Pool slots and their rows are checked for null before use.
  for (const auto& item : list->m_UIRoleItems)
    if (item && item->configRole && item->configRole->roleId == 10003) card = item.Get();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->objNew->IsActiveSelf());

  // Passing the list's own rows and the card's index opens the same member and keeps its
  // neighbours within reach of the arrows.
  window_->ShowWindow(list->m_RoleDatas, card->index, {});
  EXPECT_TRUE(window_->uiRoleDetailItem->objNew->IsActiveSelf());
  // The stored flag is cleared on opening while the badge on this screen stays up, so the player
  // sees it once; the second opening below finds nothing.
  EXPECT_FALSE(tv::PlayerPrefsUtil::GetBool(tv::PlayerPrefsUtil::RoleNewRedPoint, 10003));
  EXPECT_FALSE(card->objNew->IsActiveSelf()) << "the list's card is redrawn at once";
  window_->Hide();
  Frames(10);
  window_->ShowWindow(10003, {});
  EXPECT_FALSE(window_->uiRoleDetailItem->objNew->IsActiveSelf());
}

// Follows one member from level 1 to 6 on 500 of item 1. One level comes from the single button
// and four from the five-level button, after which the buttons, the price colour and the red dot
// must all show that the next level is too dear.
TEST_F(UIRoleDetailWindowTest, LevelUpsPassTheCaptainsCapAndPlayTheirEffects) {
  tv::BaseRole& cook = crew.Own(10002);
  crew.Give(1, 500);
  window_->ShowWindow(10002, {});
  EXPECT_EQ(Sprite(info().imgLevelUp), "universal_btn_bottom04");
  EXPECT_EQ(info().txtLevelUp->GetColor(), tv::Util::HexToColor("4B548F"));
  EXPECT_EQ(Sprite(info().imgLevelUp5), "universal_btn_bottom01");
  EXPECT_TRUE(info().redDots[0]->IsActiveSelf());
  // The captain line is for members held back by the cap; at level 1 it is hidden.
  EXPECT_FALSE(info().txtNeed->GetObject().IsActiveSelf());
  ASSERT_FALSE(info().consumeItems.empty());
  // The text reads held/needed, and the number held decides the colour: green here, red once the
  // items are spent.
  EXPECT_EQ(TextOf(info().consumeItems[0]->txtCount), "500/100");
  EXPECT_EQ(info().consumeItems[0]->txtCount->GetColor(), tv::Util::HexToColor("78DD26"));
  // The preview is compared with the member's own formula for the next level, 2, so the
  // expectation follows the table.
  EXPECT_EQ(TextOf(info().txtNextAttack), std::to_string(cook.GetAttackValue(2, 1)));

  Click(info().btnLevelUp);
  EXPECT_EQ(cook.roleLevel, 2);
  EXPECT_TRUE(window_->upEffect->objLevelUp->IsActiveSelf());
  EXPECT_EQ(Played("ui_hero_upgrade"), 1);
  // The level is already stored at this point, but the labels are redrawn only with a step.
  screens.Step();
  EXPECT_EQ(TextOf(window_->uiRoleDetailItem->txtLevel), "Lv.2");
  EXPECT_TRUE(window_->txtPower->IsCounting()) << "the power counts up to the new value";
  Click(info().btnLevelUp5);
  // The button buys as many levels as can be paid, not five or nothing: 2 + 4 = 6.
  EXPECT_EQ(cook.roleLevel, 6) << "four more levels are affordable";
  // The bulk button has a cue of its own, so the two kinds of level-up can be counted apart.
  EXPECT_EQ(Played("ui_hero_risetop"), 1);
  Frames(12);
  EXPECT_FALSE(window_->upEffect->objLevelUp->IsActiveSelf()) << "the effect hides when it completes";

  screens.Step();
  // The single button falls back from its ready sprite to the grey one because the next price
  // can't be met.
  EXPECT_EQ(Sprite(info().imgLevelUp), "universal_btn_bottom02");
  EXPECT_EQ(info().txtLevelUp5->GetColor(), tv::Util::HexToColor("4D4D4D"));
  EXPECT_FALSE(info().redDots[0]->IsActiveSelf());
  EXPECT_EQ(info().consumeItems[0]->txtCount->GetColor(), tv::Util::HexToColor("FF0505"));
}

TEST_F(UIRoleDetailWindowTest, AMemberAtTheCaptainsCapGetsTheTipAndStaysAsItIs) {
  tv::BaseRole& cook = crew.Own(10002);
  // Level 20 is the cap until the captain reaches level 3.
  cook.roleLevel = 20;
  // Plenty of item 1 rules out a missing payment as the reason for the refusal.
  crew.Give(1, 5000);
  window_->ShowWindow(10002, {});
  Click(info().btnLevelUp);
  EXPECT_EQ(cook.roleLevel, 20);
  ASSERT_TRUE(window_->tipsPanel->GetObject().IsActiveSelf());
  EXPECT_EQ(TextOf(window_->txtTips), "<color=#fe0000>船长达到3级后</color>，该船员才能继续升级");
  // After 0.3 s the tip must still be fully opaque, before any fading starts.
  Frames(3);
  EXPECT_FLOAT_EQ(window_->tipsPanel->Alpha(), 1);
  Click(info().btnLevelUp5);  // again: the pending hiding starts over
  // Nine frames after the second click are twelve after the first. If the first click's hiding
  // were still pending, the tip could already be gone here.
  Frames(9);
  EXPECT_TRUE(window_->tipsPanel->GetObject().IsActiveSelf());
  // Fourteen frames, about 1.4 s, after the second click the tip has hidden itself.
  Frames(5);
  EXPECT_FALSE(window_->tipsPanel->GetObject().IsActiveSelf());
  EXPECT_EQ(cook.roleLevel, 20);

  // A captain level without a row stops with the tip as well.
  data.user().m_iLevel = 99;
  // The tip was hidden just above, so its being active now comes from this click.
  Click(info().btnLevelUp);
  EXPECT_EQ(cook.roleLevel, 20);
  EXPECT_TRUE(window_->tipsPanel->GetObject().IsActiveSelf());
}

TEST_F(UIRoleDetailWindowTest, TheCaptainLineShowsWhenTheCapHoldsTheMemberBack) {
  // Own returns the stored member itself, so the level set here is the one the window reads.
  crew.Own(10002).roleLevel = 20;
  window_->ShowWindow(10002, {});
  ASSERT_TRUE(info().txtNeed->GetObject().IsActiveSelf());
  EXPECT_EQ(TextOf(info().txtNeed), "需要：船长等级3（开宝箱获得船长经验）");
  data.user().m_iLevel = 3;
  // The captain's level was written straight into the data with no event, so the window has to be
  // shown again to draw it.
  window_->Show();
  EXPECT_FALSE(info().txtNeed->GetObject().IsActiveSelf());
}

// Starts on the star tab with two owned members listed and the first one shown. The price is 30
// fragments and 5000 of item 1; the player holds 12 fragments of 20002, 25 of general item 10 and
// 10000 of item 1, so the star can be paid only with the help of general items.
class UIRoleDetailStarTest : public UIRoleDetailWindowTest {
 protected:
  void SetUp() override {
    UIRoleDetailWindowTest::SetUp();
    crew.Own(10002);
    crew.Own(10003);
    crew.Give(20002, 12);
    crew.Give(10, 25);
    crew.Give(1, 10000);
    // Two rows give the arrows a neighbour to step to, which the confirmation and arrow tests
    // need.
    window_->ShowWindow({data.tables->roleList.GetRoleById(10002), data.tables->roleList.GetRoleById(10003)},
                        0, {});
    window_->OnClickSelectButton(1);
  }
  tv::UIAlertWindow* Alert() { return tv::UI::instance->FindWindow<tv::UIAlertWindow>(); }
};

TEST_F(UIRoleDetailStarTest, AFragmentPriceCountsGeneralItemsAndAsksBeforeUsingThem) {
  ASSERT_GE(star().consumeItems.size(), 2u);
  const tv::UILevelUpConsumeItem& fragments = *star().consumeItems[0];
  EXPECT_TRUE(fragments.objCard->IsActiveSelf());
  // 12 own fragments and 25 general items count together: 37 of 30.
  EXPECT_EQ(TextOf(fragments.txtCount), "37/30");
  EXPECT_EQ(fragments.txtCount->GetColor(), tv::Util::HexToColor("78DD26"));
  EXPECT_EQ(Sprite(fragments.imgFragmentFrame), "fragments_blue");
  // Large amounts are shortened: 10000 held reads 10.0k and the price of 5000 reads 5k.
  EXPECT_EQ(TextOf(star().consumeItems[1]->txtCount), "10.0k/5k");
  EXPECT_EQ(Sprite(star().imgStarUp), "universal_btn_bottom01");

  // Using general items asks first, so the click opens a dialog and leaves the star level alone.
  Click(star().btnStarUp);
  ASSERT_NE(Alert(), nullptr);
  EXPECT_TRUE(Alert()->IsVisible());
  EXPECT_EQ(window_->GetRole()->roleStarLevel, 1) << "nothing before the confirmation";
  Alert()->OnClickConfirm();
  Frames(3);  // the dialog's action runs once it has closed
  EXPECT_EQ(data.roster().GetRoleById(10002)->roleStarLevel, 2);
  EXPECT_EQ(data.props().GetPropCount(20002), 0);
  // The 12 own fragments go first and general items cover the other 18: 25 - 18 = 7.
  EXPECT_EQ(data.props().GetPropCount(10), 7);
  EXPECT_TRUE(window_->upEffect->objStarUp->IsActiveSelf());
  EXPECT_EQ(Played("ui_hero_upstar"), 1);
  // "move_xing" holds the newest star transparent, "guang" shows it again and plays the glow.
  const auto& stars = window_->uiRoleDetailItem->uiRoleStar->stars;
  // The star is transparent for only part of the effect, so each frame is sampled and the lowest
  // alpha kept. The last value alone could not tell that it had been hidden.
  float lowest = 1;
  for (int frame = 0; frame < 12; ++frame) {
    Frames(1);
    lowest = std::min(lowest, stars[1]->Alpha());
  }
  EXPECT_FLOAT_EQ(lowest, 0);
  EXPECT_FLOAT_EQ(stars[1]->Alpha(), 1);
  EXPECT_TRUE(window_->upEffect->objGlow->IsActiveSelf());
}

TEST_F(UIRoleDetailStarTest, AFailedPaymentGrantsNoStarAndTheConfirmActsOnTheMemberPressedFor) {
  Click(star().btnStarUp);
  ASSERT_NE(Alert(), nullptr);
  // The gold goes before the confirmation: the price can no longer be paid.
  data.props().DescProp(1, 10000, 0, tv::PropSource::None);
  // The dialog was opened while the price could be paid, so the payment has to be checked again on
  // confirming.
  Alert()->OnClickConfirm();
  Frames(3);
  EXPECT_EQ(data.roster().GetRoleById(10002)->roleStarLevel, 1);
  // The fragments were still enough, yet none are taken: a payment goes through whole or not at
  // all.
  EXPECT_EQ(data.props().GetPropCount(20002), 12) << "nothing spent";
  EXPECT_FALSE(window_->upEffect->objStarUp->IsActiveSelf());
  EXPECT_EQ(Played("ui_hero_upstar"), 0);

  crew.Give(1, 10000);
  screens.Step();
  Click(star().btnStarUp);
  // The screen now shows 10003 while the open dialog still belongs to 10002.
  window_->OnClickRight();  // another member is shown when the dialog is confirmed
  EXPECT_EQ(window_->GetRole()->Id, 10003);
  Alert()->OnClickConfirm();
  Frames(3);
  // The confirmation must keep the member it was opened for. Reading the member shown at that
  // moment would give the star to 10003.
  EXPECT_EQ(data.roster().GetRoleById(10002)->roleStarLevel, 2);
  EXPECT_EQ(data.roster().GetRoleById(10003)->roleStarLevel, 1);
}

TEST_F(UIRoleDetailStarTest, ArrowsStepThroughTheListWithoutWrapping) {
  EXPECT_FALSE(Shown(window_->btnLeft));
  EXPECT_TRUE(Shown(window_->btnRight));
  Click(window_->btnRight);
  EXPECT_EQ(window_->m_iIndex, 1);
  EXPECT_TRUE(Shown(window_->btnLeft));
  EXPECT_FALSE(Shown(window_->btnRight));
  // The button is hidden at the end of the list, so the handler is called directly to check that
  // it holds the index at 1 itself.
  window_->OnClickRight();
  EXPECT_EQ(window_->m_iIndex, 1);
  EXPECT_EQ(TextOf(window_->uiRoleDetailItem->txtName), "水手猫");
}

TEST_F(UIRoleDetailWindowTest, SkillRaisesAreRefusedInOrderAndTallDescriptionsTighten) {
  tv::BaseRole& coal = crew.Own(10007);
  // With no points and a skill at its maximum both refusals apply, and the points message has to
  // win. Granting one point then brings out the second message.
  coal.roleSkillPoint = 0;
  coal.dicSkillLevel[1005] = 1;  // maxLevel 1: at its maximum, and no points either
  window_->ShowWindow(10007, {});
  ASSERT_FALSE(info().skillItems.empty());
  tv::UISkillLevelUpItem& skill = *info().skillItems[0];
  // A long description gets the tight spacing of 0.85, while the short one below keeps 1.11.
  EXPECT_FLOAT_EQ(skill.txtDesc->LineSpacing(), 0.85f);
  Click(skill.btnUp);
  EXPECT_THAT(Toasts(), ElementsAre("技能点不足，请提升船员星级"));
  coal.roleSkillPoint = 1;
  Click(skill.btnUp);
  // No frame passes between the clicks, so the first toast is still active and appears in the list
  // as well.
  EXPECT_THAT(Toasts(), ElementsAre("技能点不足，请提升船员星级", "当前技能已经满级"));
  EXPECT_EQ(TextOf(skill.txtName), "长篇");

  tv::BaseRole& cook = crew.Own(10002);
  cook.roleSkillPoint = 1;
  window_->ShowWindow(10002, {});
  // The same window is redrawn for another member, so the spacing, sprites and texts of the long
  // skill must not remain on this one.
  tv::UISkillLevelUpItem& short_ = *info().skillItems[0];
  EXPECT_FLOAT_EQ(short_.txtDesc->LineSpacing(), 1.11f);
  EXPECT_EQ(Sprite(short_.imgUp), "universal_btn_bottom01");
  Click(short_.btnUp);
  EXPECT_EQ(cook.GetSkillLevel(1002), 2);
  // One raise costs one point and lifts the skill from 1 to 2.
  EXPECT_EQ(cook.roleSkillPoint, 0);
  EXPECT_FALSE(short_.objBond->IsActiveSelf());
  EXPECT_EQ(Sprite(short_.imgBg), "universal_img_skill");
}

TEST_F(UIRoleDetailWindowTest, TheBondIconRoundTripKeepsTheScreenFollowingChanges) {
  // The bond icon leads to the collection window, which needs the sets loaded.
  tv::RoleCollectSave::self.Load();
  crew.Own(10001).roleLevel = 1;
  window_->ShowWindow(10001, {});
  ASSERT_GE(info().skillItems.size(), 2u);
  tv::UISkillLevelUpItem& bond = *info().skillItems[1];
  EXPECT_TRUE(bond.objBond->IsActiveSelf());
  EXPECT_EQ(Sprite(bond.imgBg), "universal_img_skill02");
  // The icon hides this window and opens the collection window at the set of that skill, with a
  // way back here.
  Click(bond.btnIcon);
  Frames(10);
  EXPECT_FALSE(window_->IsVisible());
  auto* collect = tv::UI::instance->FindWindow<tv::UIRoleCollectWindow>();
  ASSERT_NE(collect, nullptr);
  ASSERT_TRUE(collect->IsVisible());
  EXPECT_EQ(collect->uiRoleCollectFoldPanel->lastSelect->CollectId(), 501);
  // Going back shows the detail window a second time, and that show has to subscribe to item
  // changes again after the hiding unsubscribed it.
  Click(collect->btnBack);
  Frames(10);
  ASSERT_TRUE(window_->IsVisible());

  // Back on the screen: an item change still redraws the prices and the buttons.
  EXPECT_EQ(Sprite(info().imgLevelUp), "universal_btn_bottom02");
  // The price text can change from here on only if the window is listening again.
  crew.Give(1, 500);
  screens.Step();
  EXPECT_EQ(TextOf(info().consumeItems[0]->txtCount), "500/100");
  EXPECT_EQ(Sprite(info().imgLevelUp), "universal_btn_bottom04");
  window_->Hide();
  Frames(10);
  crew.Give(1, 500);
  screens.Step();
  // The player now holds 1000, so the old text proves that no redraw ran.
  EXPECT_EQ(TextOf(info().consumeItems[0]->txtCount), "500/100") << "hidden: no longer listening";
}

// The lobby hosting the crew list: the Sail tab's screens and the hub's panels need their folders.
class UIRoleDetailWindowHomeTest : public UIRoleDetailWindowTest {
 protected:
  // The constructor runs before SetUp, so the types are registered by the time the screens boot.
  UIRoleDetailWindowHomeTest() {
    tv::progression::RegisterTypes();
    tv::ship::RegisterTypes();
    tv::battle::RegisterTypes();
    tv::port::RegisterTypes();
    tv::sailing::RegisterTypes();
  }
};

TEST_F(UIRoleDetailWindowHomeTest, BackRunsTheBackActionAndHomeSwitchesTheLobbyToSailing) {
  auto* lobby = tv::UI::instance->GetWindow<tv::UILobbyWindow>();
  ASSERT_NE(lobby, nullptr);
  lobby->ShowWindow(tv::ELobbyBtnType::Crew);
  // Ten frames, 1 s, let the tab change finish before the state of the windows is read.
  Frames(10);
  ASSERT_TRUE(tv::UI::instance->IsWindowVisible<tv::UIRoleMainWindow>());
  int backs = 0;
  window_->ShowWindow(10002, [&backs] { ++backs; });
  Click(window_->btnBack);
  EXPECT_EQ(backs, 1);
  // The window is opened a second time with the same action, so a call made by the home button
  // would raise the count to 2.
  window_->ShowWindow(10002, [&backs] { ++backs; });
  Frames(10);
  Click(window_->btnHome);
  Frames(10);
  EXPECT_FALSE(window_->IsVisible());
  // Home leaves through the lobby and does not run the back action; only the back button did.
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(lobby->curLobbyBtn, tv::ELobbyBtnType::Sail);
  EXPECT_FALSE(tv::UI::instance->IsWindowVisible<tv::UIRoleMainWindow>()) << "leaving Crew closes the list";
  EXPECT_TRUE(tv::UI::instance->IsWindowVisible<tv::UISailingWindow>());
}

TEST_F(UIRoleDetailWindowTest, BadOpeningsAreLoggedAndOpenNothing) {
  // Starts from a closed window, so a later visible one could only come from a bad opening.
  window_->Hide();
  Frames(10);
  // Clears earlier messages so that the total of three below belongs to these calls alone.
  log().Clear();
  // The three bad openings are an empty list, an index equal to the size of the list (1 of 1) and
  // an id without a row. Each has to log one error and return before showing.
  window_->ShowWindow(tv::UIRoleDetailWindow::RoleRows{}, 0, {});
  EXPECT_FALSE(window_->IsVisible());
  window_->ShowWindow({data.tables->roleList.GetRoleById(10002)}, 1, {});
  EXPECT_FALSE(window_->IsVisible());
  window_->ShowWindow(19999, {});
  EXPECT_FALSE(window_->IsVisible());
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 3u);
}

TEST_F(UIRoleDetailWindowTest, TheStandAloneLevelPanelPlacesItsAttributesAsSpecified) {
  // The panel is created straight from its template, because this test checks it on its own and
  // not through the window's tabs.
  const auto widget =
      tv::UIAssets::LoadBuiltinTemplate(runtime(), "UIPrefab/Widgets/UIRoleDetailLevelUpPanel");
  ASSERT_NE(widget, nullptr);
  engine::Object* instance = engine::Instantiate(*widget, &window_->GetObject());
  auto* panel = instance->GetComponent<tv::UIRoleDetailLevelUpPanel>();
  ASSERT_NE(panel, nullptr);
  tv::BaseRole& cook = crew.Own(10002);
  panel->RefreshShow(cook, true);
  EXPECT_FLOAT_EQ(panel->attrBlock->AnchoredPosition().y, 224.8f);
  // Level 30 is the maximum, so the same panel drawn again has to move its attributes from 224.8
  // to 175 and show the text for a finished member.
  cook.roleLevel = 30;
  panel->RefreshShow(cook, true);
  EXPECT_FLOAT_EQ(panel->attrBlock->AnchoredPosition().y, 175);
  EXPECT_EQ(TextOf(panel->txtMax), "你已经达到满级！！");
}

}  // namespace
}  // namespace crew_test
