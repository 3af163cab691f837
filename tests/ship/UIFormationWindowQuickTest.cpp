// The formation window's quick formation: which crew the guide seats first under the shipped
// parameters, the one-per-server-second limit and the crew counted as newly seated.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "ShipFixture.h"
#include "data/Config.h"
#include "progression/BeginnerManager.h"
#include "progression/RegisterTypes.h"
#include "ship/UIFormationWindow.h"

namespace ship_test {
namespace {

using Ids = std::vector<int32_t>;

class UIFormationWindowQuickTest : public ShipTest {
 protected:
  UIFormationWindowQuickTest() {
    tv::progression::RegisterTypes();
    // The window reads the world parameters of the configuration object, whose tables are then the
    // current ones: they get the crew and ship rows too.
    config_ = runtime().CreateObject("Config")->AddComponent<tv::Config>();
    crew.LoadCrewTables(*config_);
    FillShipTables(*config_);
    std::ifstream shipped(testing_support::SourceDir() / "assets" /
                          tv::ConfigWorldParamDic::kDataPath.filePath);
    std::stringstream text;
    text << shipped.rdbuf();
    config_->wordParamDic.LoadContent(text.str(), runtime());
    window_ = runtime().CreateObject("UIFormationWindow")->AddComponent<tv::UIFormationWindow>();
    saves.SetServerTime(1000);
  }
  tv::BeginnerManager& guide() { return *tv::FrameworkEntry::GetModule<tv::BeginnerManager>(); }
  Ids AllSeated() { return data.boat().GetAllRoleIds(); }

  tv::Config* config_ = nullptr;
  tv::UIFormationWindow* window_ = nullptr;
};

// The shipped step parameter is 0 and no guide running is step 0 too; the guide's weak 10002 must not
// take a seat from stronger crew then.
TEST_F(UIFormationWindowQuickTest, TheGuidesCrewGoFirstOnlyDuringTheGuidesOwnNonZeroStep) {
  OwnAndLoad({10001, 10002, 10003, 10006});
  EXPECT_EQ(guide().m_currentStepId, 0);
  EXPECT_EQ(tv::UIFormationWindow::GetGuideRoleIds(), Ids{}) << "the shipped step 0 names no step";
  window_->OnClickFormate();
  EXPECT_THAT(AllSeated(), ::testing::UnorderedElementsAre(10001, 10006, 10003))
      << "the three strongest, 10002 (power 490) left out";

  config_->wordParamDic.LoadContent(
      "Key\tValue\nformation_guide_stepId\t7\nformation_guide_roleids\t10002,10003\n", runtime());
  guide().m_currentStepId = 6;
  EXPECT_EQ(tv::UIFormationWindow::GetGuideRoleIds(), Ids{}) << "another step";
  guide().m_currentStepId = 7;
  EXPECT_EQ(tv::UIFormationWindow::GetGuideRoleIds(), (Ids{10002, 10003}));
  saves.SetServerTime(1001);
  window_->OnClickFormate();
  EXPECT_THAT(AllSeated(), ::testing::UnorderedElementsAre(10002, 10003, 10001));
}

TEST_F(UIFormationWindowQuickTest, ASecondQuickFormationInTheSameServerSecondIsRefused) {
  OwnAndLoad({10001, 10002, 10003, 10006});
  window_->OnClickFormate();
  EXPECT_EQ(window_->m_fLastClickTime, 1000);
  data.boat().RemoveRole(10006);
  window_->OnClickFormate();
  EXPECT_FALSE(data.boat().IsRoleInBoat(10006)) << "refused: no refill";
  saves.SetServerTime(1001);
  window_->OnClickFormate();
  EXPECT_TRUE(data.boat().IsRoleInBoat(10006));
  EXPECT_EQ(window_->m_fLastClickTime, 1001);
}

TEST_F(UIFormationWindowQuickTest, NewlySeatedCrewAreThoseTheOriginDoesNotHoldInSeatOrder) {
  OwnAndLoad({10001, 10002, 10003, 10006});
  window_->OnClickFormate();
  const Ids origin = AllSeated();
  ASSERT_THAT(origin, ::testing::UnorderedElementsAre(10001, 10006, 10003));
  data.boat().RemoveRole(10003);
  data.boat().AddRole(*data.roster().GetRoleById(10002), tv::ESeatFormation::Inside);
  EXPECT_EQ(tv::UIFormationWindow::GetNewRoles(origin), Ids{10002}) << "kept crew are not new";
  EXPECT_EQ(tv::UIFormationWindow::GetNewRoles({}), AllSeated());
}

// A window whose template lacks every part (here: none at all) still opens, closes and runs its close
// action.
TEST_F(UIFormationWindowQuickTest, AWindowWithoutItsPartsOpensAndClosesAndRunsItsCloseAction) {
  OwnAndLoad({10001});
  int closed = 0;
  window_->ShowWindow(tv::EFormationType::dungeon, [&closed] { ++closed; });
  EXPECT_FALSE(window_->m_bPanelPending) << "no ship scene: the panel at once";
  window_->OnClickConfirm();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(window_->GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace ship_test
