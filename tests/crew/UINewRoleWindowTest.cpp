// The card-style new-crew reveal: its staged card, the quality's effects and events, and closing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "crew/UINewRoleWindow.h"
#include "tests/crew/CrewParts.h"

namespace crew_test {
namespace {

using crew_test::Click;
using crew_test::TextOf;
// Plays the reveal on booted crew screens and reads the window's parts after a fixed number of
// frames, each 0.1 s long.
class UINewRoleWindowTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  crew_test::CrewScreens& screens = crew_test::AddCrewScreens(world);

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(screens.Boot());
    window_ = tv::UI::instance->GetWindow<tv::UINewRoleWindow>();
    ASSERT_NE(window_, nullptr);
    screens.audio().ClearRecords();
  }
  static std::string Track0(const engine::Ref<engine::UiSkeleton>& skeleton) {
    const auto entry = skeleton && skeleton->State() ? skeleton->State()->Current(0) : nullptr;
    return entry ? entry->Name() : "<none>";
  }
  tv::UINewRoleWindow* window_ = nullptr;
};

TEST_F(UINewRoleWindowTest, TheCardComesInPartByPartAndTheRisingEndsTheOpening) {
  crew.Own(10003);
  crew.Own(10002);
  int closes = 0;
  window_->ShowWindow({{10003, 1}, {10002, 1}}, [&closes] { ++closes; });
  ASSERT_TRUE(window_->IsVisible());
  EXPECT_TRUE(window_->IsShowAnimationPlaying());
  // Name, card and info start hidden and appear one by one at the animation events below.
  EXPECT_FALSE(window_->objNameBlock->IsActiveSelf());
  EXPECT_FALSE(window_->imgCard->GetObject().IsActiveSelf());
  EXPECT_FALSE(window_->infoBlock->GetObject().IsActiveSelf());
  EXPECT_FLOAT_EQ(window_->infoBlock->AnchoredPosition().y, -1400);
  EXPECT_TRUE(window_->uiRoleDetailItem->objNew->IsActiveSelf());
  EXPECT_EQ(TextOf(window_->uiRoleDetailItem->txtLevel), "Lv.1");
  EXPECT_EQ(Track0(window_->sgLower), "appear_sr_down");
  EXPECT_EQ(Track0(window_->sgUpper), "appear_sr_up");
  EXPECT_EQ(Track0(window_->sgFigure), "exp_cheer");
  EXPECT_FLOAT_EQ(screens.audio().CategoryVolume("music"), 0.7f);

  // Four frames reach 0.4 s, past the event at 0.3 s; the running totals below are 0.7, 1.0 and
  // 1.4 s.
  Frames(4);  // "baokai" at 0.3 s
  EXPECT_TRUE(window_->objNameBlock->IsActiveSelf());
  EXPECT_EQ(Track0(window_->sgBurst), "baoguang_sr");
  Frames(3);  // "kapaichuxian" at 0.6 s
  EXPECT_TRUE(window_->imgCard->GetObject().IsActiveSelf());
  EXPECT_TRUE(window_->objStarBg->IsActiveSelf());
  Frames(3);  // "shangsheng" at 0.9 s
  EXPECT_TRUE(window_->infoBlock->GetObject().IsActiveSelf());
  // At 1.0 s the info block is shown but the opening still goes on; it is over by 1.4 s.
  EXPECT_TRUE(window_->IsShowAnimationPlaying());
  Frames(4);
  EXPECT_FALSE(window_->IsShowAnimationPlaying());
  EXPECT_FLOAT_EQ(window_->cardRoot->LocalScale().x, 0.67f);
  EXPECT_FLOAT_EQ(window_->cardRoot->AnchoredPosition().y, 471);
  EXPECT_FLOAT_EQ(window_->infoBlock->AnchoredPosition().y, -5);
  EXPECT_EQ(Track0(window_->sgLower), "sr_idle_down");
  EXPECT_EQ(Track0(window_->sgUpper), "sr_idle_up");

  // Confirm moves on to the next member of the list, whose quality picks other animations: "r" in
  // place of "sr".
  Click(window_->btnConfirm);
  EXPECT_EQ(window_->mConfigRole->roleId, 10002);
  EXPECT_FLOAT_EQ(window_->cardRoot->LocalScale().x, 1) << "the card is restored for the next member";
  EXPECT_FALSE(window_->infoBlock->GetObject().IsActiveSelf());
  EXPECT_EQ(Track0(window_->sgLower), "appear_r_down");
  // No member is left, so this click closes, although no frame has passed since the second
  // entrance began.
  Click(window_->btnConfirm);
  EXPECT_EQ(closes, 1);
  EXPECT_FLOAT_EQ(screens.audio().CategoryVolume("music"), 1.0f);
}

TEST_F(UINewRoleWindowTest, ACommonMemberHasNoEffectsAndAMissingRowEndsTheReveal) {
  crew.Own(10004);
  int closes = 0;
  window_->ShowWindow({{10004, 1}, {19999, 1}}, [&closes] { ++closes; });
  EXPECT_EQ(tv::UINewRoleWindow::QualityKey(1), std::string());
  // rfind from position 0 is a prefix test: no "appear_" animation may be playing for quality 1,
  // whose key is empty.
  EXPECT_NE(Track0(window_->sgLower).rfind("appear_", 0), 0u);
  // The next id has no row, so this one click logs the error and runs the close action.
  Click(window_->btnConfirm);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "[新角色UI] 角色Id:19999 角色配置不存在"));
}

}  // namespace
}  // namespace crew_test
