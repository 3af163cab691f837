// The new-crew reveal: order, sound, the staged entrance and its opening state, closing and bad ids.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crew/UIOldNewRoleWindow.h"
#include "data/DataCenter.h"
#include "tests/crew/CrewParts.h"

namespace crew_test {
namespace {

using crew_test::Shown;
using crew_test::TextOf;
using ::testing::ElementsAre;

// Tests here reveal members on booted screens; closes_ counts runs of the close action, so a
// second run would show as 2.
class UIOldNewRoleWindowTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  crew_test::CrewScreens& screens = crew_test::AddCrewScreens(world);

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(screens.Boot());
    window_ = tv::UI::instance->GetWindow<tv::UIOldNewRoleWindow>();
    ASSERT_NE(window_, nullptr);
    // Drops the calls recorded while booting, so Cues and the count of music restores cover the
    // reveal alone.
    screens.audio().ClearRecords();
  }
  // The sound cues played, in order.
  std::vector<std::string> Cues() {
    // Keeps PlaySound calls whose cue starts with "ui_hero_get", so other sounds and volume
    // changes do not disturb the compared order.
    std::vector<std::string> cues;
    for (const engine::AudioRecord& record : screens.audio().Records())
      if (record.call == engine::AudioCall::PlaySound && record.cue.rfind("ui_hero_get", 0) == 0)
        cues.push_back(record.cue);
    return cues;
  }
  std::string Shown() const { return window_->mConfigRole ? window_->mConfigRole->roleName : "<none>"; }

  tv::UIOldNewRoleWindow* window_ = nullptr;
  int closes_ = 0;
};

TEST_F(UIOldNewRoleWindowTest, ARewardListRevealsItsCrewInOrderAndClosesOnceAfterTheLast) {
  crew.Own(10003);
  crew.Own(10002);
  // Rewards are pairs of id and amount; 1 and 20001 are no crew ids and are skipped, leaving 10003
  // and then 10002.
  window_->ShowWindow({{1, 100}, {10003, 1}, {20001, 2}, {10002, 1}}, [this] { ++closes_; });
  EXPECT_TRUE(window_->IsVisible());
  EXPECT_EQ(Shown(), "水手猫");
  // Holds the members still to come: 10003 has left the list because it is on show.
  EXPECT_THAT(window_->mRoleList, ElementsAre(10002));
  EXPECT_FLOAT_EQ(screens.audio().CategoryVolume("music"), 0.7f);
  EXPECT_EQ(TextOf(window_->txtDesc), "水手");
  EXPECT_EQ(TextOf(window_->uiRoleDetailItem->txtName), "水手猫");
  ASSERT_FALSE(window_->m_listSkills.empty());
  EXPECT_TRUE(window_->m_listSkills[0]->GetObject().IsActiveSelf());

  window_->OnClickNext();
  EXPECT_EQ(Shown(), "厨师猫");
  EXPECT_EQ(closes_, 0);
  // No member is waiting, so this step closes and runs the action at once, before any frame
  // passes.
  window_->OnClickNext();
  EXPECT_EQ(closes_, 1);
  Frames(5);
  EXPECT_FALSE(window_->IsVisible());
  EXPECT_FLOAT_EQ(screens.audio().CategoryVolume("music"), 1.0f);
  EXPECT_THAT(Cues(), ElementsAre("ui_hero_get_sr", "ui_hero_get_r"));
  // A further step after closing must neither run the action nor restore the music again.
  window_->OnClickNext();
  EXPECT_EQ(closes_, 1) << "the action runs once per reveal";
  // The final volume alone would hide a second restore, so the recorded calls that set music to 1
  // are counted.
  int restored = 0;
  for (const engine::AudioRecord& record : screens.audio().Records())
    if (record.call == engine::AudioCall::SetCategoryVolume && record.category == "music" &&
        record.volume == 1)
      ++restored;
  EXPECT_EQ(restored, 1) << "the music returns to 1 once per reveal";
}

TEST_F(UIOldNewRoleWindowTest, QualityCuesAndASilentCommonMember) {
  EXPECT_STREQ(tv::UIOldNewRoleWindow::QualityCue(4), "ui_hero_get_ssr");
  EXPECT_STREQ(tv::UIOldNewRoleWindow::QualityCue(3), "ui_hero_get_sr");
  EXPECT_STREQ(tv::UIOldNewRoleWindow::QualityCue(2), "ui_hero_get_r");
  // These qualities have an empty cue, which is why the common member below plays nothing.
  for (const int32_t quality : {0, 1, 5}) EXPECT_STREQ(tv::UIOldNewRoleWindow::QualityCue(quality), "");
  crew.Own(10004);
  window_->ShowWindow(10004, {});
  EXPECT_EQ(Shown(), "炮手猫");
  EXPECT_TRUE(Cues().empty());
}

TEST_F(UIOldNewRoleWindowTest, AListWithoutCrewClosesAtOnceWithoutShowing) {
  // Neither id is crew, so there is nothing to show; the action still runs, and a caller waiting
  // on it can go on.
  window_->ShowWindow({{1, 100}, {20001, 3}}, [this] { ++closes_; });
  EXPECT_EQ(closes_, 1);
  EXPECT_FALSE(window_->IsVisible());
  EXPECT_FALSE(window_->GetObject().IsActiveSelf());
}

TEST_F(UIOldNewRoleWindowTest, TheConfirmWaitsForTheTitleAndTheOpeningStateIsNotRenewed) {
  crew.Own(10001);
  crew.Own(10003);
  window_->ShowWindow({{10001, 1}, {10003, 1}}, [this] { ++closes_; });
  EXPECT_TRUE(window_->IsShowAnimationPlaying());
  // The button starts disabled and transparent; the title's event at 0.9 s enables it, and its
  // alpha is full some frames later.
  EXPECT_FALSE(window_->btnConfirm->Interactable());
  EXPECT_FLOAT_EQ(window_->cgConfirm->Alpha(), 0);
  EXPECT_FLOAT_EQ(window_->cgQuality->Alpha(), 0);
  EXPECT_EQ(window_->sgTitle->State()->Current(0)->Name(), "huodejuese_appear");
  EXPECT_EQ(window_->sgBgGlow->State()->Current(0)->Name(), "beiguang_appear");
  EXPECT_TRUE(window_->animBottom->IsPlaying("show"));

  Frames(5);  // 0.5 s: the quality and description groups are fading in, the button not yet
  EXPECT_GT(window_->cgQuality->Alpha(), 0);
  EXPECT_FALSE(window_->btnConfirm->Interactable());
  EXPECT_TRUE(window_->IsShowAnimationPlaying());
  // Ten frames make 1.0 s, still short of the figure's completion at 1.2 s, so it is the title
  // that ends the opening state here.
  Frames(5);  // past "anniu_touming" at 0.9 s
  EXPECT_TRUE(window_->btnConfirm->Interactable());
  EXPECT_FALSE(window_->IsShowAnimationPlaying());
  Frames(5);
  EXPECT_FLOAT_EQ(window_->cgConfirm->Alpha(), 1);
  EXPECT_EQ(window_->sgTitle->State()->Current(0)->Name(), "huodejuese_idle");

  window_->OnClickNext();
  EXPECT_FALSE(window_->btnConfirm->Interactable()) << "every member's entrance disables it again";
  EXPECT_FALSE(window_->IsShowAnimationPlaying()) << "a later member does not renew the opening state";
  EXPECT_FLOAT_EQ(window_->cgQuality->Alpha(), 0);
}

TEST_F(UIOldNewRoleWindowTest, TheFigureEntranceEndsTheOpeningStateAndStartsTheIdleCycle) {
  crew.Own(10001);
  // Without the title's events the figure's completion (1.2 s) ends the opening state.
  window_->sgTitle->GetObject().SetActive(false);
  window_->ShowWindow(10001, {});
  EXPECT_TRUE(window_->IsShowAnimationPlaying());
  // 13 frames reach 1.3 s, just past the figure's 1.2 s.
  Frames(13);
  EXPECT_FALSE(window_->IsShowAnimationPlaying());
  EXPECT_EQ(window_->uiRoleAnim->animName, "idle4") << "the idle cycle started";
  // The title's event is what enables the button, so with the title inactive it stays disabled
  // even after the opening has ended.
  EXPECT_FALSE(window_->btnConfirm->Interactable());
}

TEST_F(UIOldNewRoleWindowTest, ACrewIdWithoutARowEndsTheRevealAndAMemberNotOwnedIsDrawnUnstored) {
  // 10005 has a row but is not owned, 19999 has no row, and 10001 stands behind it to show that
  // the reveal stops there.
  window_->ShowWindow({{10005, 1}, {19999, 1}, {10001, 1}}, [this] { ++closes_; });
  EXPECT_EQ(Shown(), "海盗猫");
  EXPECT_TRUE(world.Logged(engine::LogLevel::Warning, "10005"));
  EXPECT_FALSE(data.roster().HaveRole(10005)) << "the drawn record is never stored";
  ASSERT_NE(window_->m_previewRole, nullptr);
  EXPECT_EQ(window_->m_previewRole->roleLevel, 1);
  window_->OnClickNext();
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "[新角色UI] 角色Id:19999 角色配置不存在"));
  EXPECT_EQ(closes_, 1);
  // Either outcome is accepted: the pending list may be cleared or still hold the unseen 10001.
  EXPECT_TRUE(window_->mRoleList.empty() || window_->mRoleList == std::vector<int32_t>{10001});
  EXPECT_EQ(Shown(), "<none>");
  Frames(3);
  EXPECT_FALSE(window_->IsVisible());
}

TEST_F(UIOldNewRoleWindowTest, ANewRevealReplacesThePendingListAndTheCloseAction) {
  crew.Own(10001);
  crew.Own(10002);
  int first = 0;
  window_->ShowWindow({{10001, 1}, {10002, 1}}, [&first] { ++first; });
  // Replaces both the waiting 10002 and the first action, so a single step closes and the first
  // counter stays at 0.
  window_->ShowWindow(10002, [this] { ++closes_; });
  EXPECT_EQ(Shown(), "厨师猫");
  window_->OnClickNext();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(closes_, 1);
}

TEST_F(UIOldNewRoleWindowTest, TheRewardRoutingOpensTheRevealByClassName) {
  // The reward itself adds 10002 to the roster, so no Own call comes first.
  data.dataCenter->AddRewardsAndFly(tv::IntRows(std::vector<tv::IntArray>{std::vector<int32_t>{10002, 1}}),
                                    tv::PropSource::None, 0, [this] { ++closes_; }, {0, 0});
  screens.Step();
  ASSERT_TRUE(window_->IsVisible());
  EXPECT_EQ(Shown(), "厨师猫");
  EXPECT_TRUE(data.roster().HaveRole(10002));
  window_->OnClickNext();
  EXPECT_EQ(closes_, 1);
}

}  // namespace
}  // namespace crew_test
