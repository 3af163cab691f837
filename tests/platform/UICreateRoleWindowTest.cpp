// The captain creation window: sex and offered name, the name check and its tip, what a valid confirm
// does and in which order, the starting items and crew, and the second tip's fades.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AttributionSdk.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkEntry.h"
#include "framework/PlayerEventArgs.h"
#include "platform/UICreateRoleWindow.h"
#include "sailing/SailingManager.h"
#include "ship/DataCenterBoat.h"
#include "tests/platform/CaptainFixture.h"

namespace {

using ::testing::ElementsAre;

// Drives the captain creation window through its click handlers and checks what reaches the
// player's data, the ship, the attribution SDK and the log. The constructor fills the item, gift
// and ship tables, loads the ship and subscribes to the user-creation event; Open then queues
// random draws and shows the window. The event handler and the window's result callback both
// append to steps_, so one list gives the order of the two. Other starting texts or rooms have to
// be in place before the confirm, which grants the items and seats the crew.
class UICreateRoleWindowTest : public captain_test::CaptainTest {
 protected:
  UICreateRoleWindowTest() {
    // Bread (3) besides the crew fixture's fragments.
    // clang-format off
    world.Fill(config_->propList, {
        {{"propId", 3}, {"propName", "面包"}, {"quality", 1}, {"type", 1}, {"icon", "icon3"}, {"inBag", 1},
         {"useState", 0}, {"maxLimit", 0}, {"effectTime", 0}},
        {{"propId", 20001}, {"propName", "船长猫碎片"}, {"quality", 4}, {"type", 4}, {"icon", "icon20001"},
         {"inBag", 1}, {"useState", 0}, {"maxLimit", 0}, {"effectTime", 0}},
        {{"propId", 20002}, {"propName", "厨师猫碎片"}, {"quality", 2}, {"type", 4}, {"icon", "icon20002"},
         {"inBag", 1}, {"useState", 0}, {"maxLimit", 0}, {"effectTime", 0}},
    });
    // clang-format on
    // The captain (quality 4) joining offers its develop gift.
    world.Fill(config_->giftList, {{{"payId", 701}, {"parameters", "60,10"}}});
    // Level 1: the captain's seat and one in each of the first two ordinary rooms.
    // clang-format off
    world.Fill(config_->boatList, {
        {{"boatLevel", 1}, {"stage", 1}, {"roomLevel", "1,1,0"}},
    });
    // clang-format on
    data.boat().Load();
    tv::EventComponent::instance->Subscribe(
        tv::CreateUserEventArgs::EventId,
        engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>::FromFunction(
            [this](const std::any&, const std::shared_ptr<tv::GameEventArgs>& e) {
              // The unchecked cast relies on the subscription above using this same type's
              // EventId; under another id the arguments could be of a different type.
              const auto& created = static_cast<const tv::CreateUserEventArgs&>(*e);
              steps_.push_back("CreateUser(" + std::to_string(created.m_iSex) + "," + created.m_sName + ")");
            }),
        false);
  }

  // Shows the window with the random draws for the first and second name parts.
  tv::UICreateRoleWindow& Open(double first = 0, double second = 0) {
    // The draws are queued before ShowWindow because showing the window already uses them to
    // compose the offered name.
    runtime().GetRandom().Force({first, second});
    window_ = ui().GetWindow<tv::UICreateRoleWindow>();
    EXPECT_NE(window_, nullptr);
    window_->ShowWindow([this] { steps_.push_back("result"); });
    Frames(5);
    return *window_;
  }
  bool TipShown() const { return window_->panelTip->IsActiveSelf(); }

  // Null until Open has run, so TipShown may be called only after it.
  tv::UICreateRoleWindow* window_ = nullptr;
  std::vector<std::string> steps_;
};

TEST_F(UICreateRoleWindowTest, OpensOnMaleWithAMaleNameAndSexKeepsTheName) {
  tv::UICreateRoleWindow& window = Open(1, 0);  // first parts [1, 2]: Jack
  EXPECT_TRUE(window.IsVisible());
  EXPECT_EQ(window.m_iSex, 1);
  EXPECT_TRUE(window.imgMaleTick->GetObject().IsActiveSelf());
  EXPECT_FALSE(window.imgFemaleTick->GetObject().IsActiveSelf());
  EXPECT_EQ(window.m_sName, "Jackbeard");
  EXPECT_EQ(window.inputField->GetText(), "Jackbeard");

  window.OnClickFemale();
  EXPECT_EQ(window.m_iSex, 2);
  EXPECT_FALSE(window.imgMaleTick->GetObject().IsActiveSelf());
  EXPECT_TRUE(window.imgFemaleTick->GetObject().IsActiveSelf());
  EXPECT_EQ(window.m_sName, "Jackbeard") << "switching sex keeps the offered name";

  // The pair that gave Jack now gives Mary, because the refresh draws from the first parts of the
  // sex selected at that moment.
  runtime().GetRandom().Force({1, 0});  // female first parts [1, 3]: Mary
  window.OnClickRefresh();
  EXPECT_EQ(window.m_sName, "Marybeard");
  EXPECT_EQ(window.inputField->GetText(), "Marybeard");

  window.inputField->ActivateInputField();
  window.inputField->SetText("Typed");
  window.inputField->DeactivateInputField();
  EXPECT_EQ(window.m_sName, "Typed") << "the end of editing stores the input";
}

TEST_F(UICreateRoleWindowTest, AnInvalidNameShowsTheTipAndAConfirmOverTheTipOnlyHidesIt) {
  tv::UICreateRoleWindow& window = Open();
  // Rejected in turn are an empty name, eleven units (ten characters plus the X) and twelve units
  // with a space. From the second name on the tip is already up and still has to stay up, so a
  // confirm hides it only when the name is valid.
  for (const char* name : {"", "一二三四五六七八九十X", "Jack Sparrow"}) {
    window.m_sName = name;
    window.OnClickConfirm();
    EXPECT_TRUE(TipShown()) << name;
  }
  const auto* tip = window.panelTip->GetComponent<engine::Text>();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->GetText(), "姓名不满足条件") << "the shown tip says why";
  window.m_sName = "一二三四五六七八九十";  // ten UTF-16 units pass
  window.OnClickConfirm();
  EXPECT_FALSE(TipShown());
  EXPECT_TRUE(window.IsVisible()) << "that confirm only hid the tip";
  // The unset optional shows that nothing was stored, and the empty list that the result callback
  // has not run.
  EXPECT_FALSE(data.user().m_sName.has_value());
  EXPECT_TRUE(steps_.empty());

  // With the tip down the same name is accepted, so after a rejection a valid name takes two
  // confirms.
  window.OnClickConfirm();
  EXPECT_EQ(data.user().m_sName, "一二三四五六七八九十");
}

TEST_F(UICreateRoleWindowTest, ConfirmStoresTheCaptainHidesGrantsReportsThenRunsTheAction) {
  engine::AttributionSdk& sdk = engine::AttributionSdk::Create(runtime());
  tv::UICreateRoleWindow& window = Open();
  window.OnClickFemale();
  window.m_sName = "Anne";
  // Replaces the callback set by Open with one that records the state at the moment it runs.
  // Checking after the confirm could not tell whether the hide, the crew grant and the report came
  // before the action. A running hide animation counts as hidden, since the window may still be
  // visible then.
  window_->m_resultCallback = [this, &sdk] {
    steps_.push_back(
        "result hidden=" + std::to_string(!window_->IsVisible() || window_->IsHideAnimationPlaying()) +
        " crew=" + std::to_string(data.roster().HaveRole(10002)) +
        " reported=" + std::to_string(sdk.Calls().size()));
  };
  window.OnClickConfirm();
  // One framework update with zero elapsed time gives the creation event its chance to reach the
  // handler before steps_ is read.
  tv::FrameworkEntry::Update(0, 0);

  EXPECT_EQ(data.user().m_iSex, 2);
  EXPECT_EQ(data.user().m_sName, "Anne");
  EXPECT_TRUE(tv::FrameworkEntry::GetModule<tv::SailingManager>()->isOfflineReward);
  // The flags print as 1 for true, so the action found the window hiding, crew member 10002 owned
  // and one SDK call made. The creation event arrives after the action.
  EXPECT_THAT(steps_, ElementsAre("result hidden=1 crew=1 reported=1", "CreateUser(2,Anne)"));
  ASSERT_EQ(sdk.Calls().size(), 1u);
  EXPECT_NE(sdk.Calls()[0].arguments.find(R"("name":"register_account")"), std::string::npos);

  // "1003,10;3,5,24": experience 10, and 5 bread that expire 24 hours from now.
  EXPECT_EQ(data.props().GetPropCount(1003), 10);
  const tv::DataProp* bread = data.props().FindProp(3);
  ASSERT_NE(bread, nullptr);
  // Each entry pairs an expiry time in seconds with a count, here 86400 seconds from now and 5.
  EXPECT_THAT(crew_test::Entries(bread->mNumDic), ElementsAre(std::pair{data.Now() + 24 * 3600, 5}));
  // "10001,10002": the captain's seat (position 1), then the first ordinary room's; both in the
  // formation, saved, and there on the next run.
  EXPECT_EQ(data.boat().GetCaptainRoom()->GetRoleIds(), std::vector<int32_t>{10001});
  EXPECT_TRUE(data.boat().GetCaptainRoom()->IsPosHaveRole(1));
  EXPECT_EQ(data.boat().GetBoatRoom(1)->GetRoleIds(), std::vector<int32_t>{10002});
  EXPECT_TRUE(data.roster().GetRoleById(10001)->roleState.IsInState(tv::ERoleState::formation));
  EXPECT_TRUE(data.roster().GetRoleById(10002)->roleState.IsInState(tv::ERoleState::formation));
  // A separate instance that loads for itself shows that the seats were saved and not just held by
  // data.boat().
  tv::DataCenterBoat next;
  next.Load();
  EXPECT_THAT(next.GetAllRoleIds(), ElementsAre(10001, 10002));
}

TEST_F(UICreateRoleWindowTest, StartingCrewTakesTheFreeSeatsAndBadStartingTextIsLoggedOncePerEntry) {
  // Entry 0, "abc", has no count and is skipped, while "3,2" still grants 2 bread. Crew id 99999
  // has no configuration and is skipped too, so 10001 is the first to be seated. The rooms set
  // below open no ordinary seat, which leaves only the captain's.
  SetStartingParams("abc;3,2", "99999,10001,10002");
  // clang-format off
  world.Fill(config_->boatList, {
      {{"boatLevel", 1}, {"stage", 1}, {"roomLevel", "0,0"}},
  });
  // clang-format on
  data.boat().Load();
  tv::UICreateRoleWindow& window = Open();
  window.m_sName = "Anne";
  window.OnClickConfirm();

  EXPECT_EQ(data.props().GetPropCount(3), 2);
  // Exactly two errors, one for each bad entry; 10002 finding no seat is not logged as an error.
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 2u);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "第0个道具长度不符合规范"));
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "未找到角色的配置:99999"));
  EXPECT_THAT(data.boat().GetAllRoleIds(), ElementsAre(10001)) << "the first crew member takes the one seat";
  EXPECT_TRUE(data.roster().HaveRole(10002)) << "owned, and left without a seat on the full ship";
  EXPECT_TRUE(data.roster().GetRoleById(10001)->roleState.IsInState(tv::ERoleState::formation))
      << "a seat puts its member in the formation, whatever the figure's pose";
  EXPECT_TRUE(data.roster().GetRoleById(10002)->roleState.IsInState(tv::ERoleState::free));
}

TEST_F(UICreateRoleWindowTest, TheSecondTipFadesInAndOutASecondAfterItsLastShow) {
  tv::UICreateRoleWindow& window = Open();
  engine::CanvasGroup& tips = *window.panelRepeatTips;
  window.ShowRepeatTips();
  Frames(4);  // 0.4 s
  EXPECT_FLOAT_EQ(tips.Alpha(), 1.0f);
  window.ShowRepeatTips();  // moves the hide on
  Frames(8);                // 0.8 s after the second show
  // This is 1.2 s after the first show, so a hide still timed from that show would already have
  // lowered the alpha.
  EXPECT_FLOAT_EQ(tips.Alpha(), 1.0f);
  // Now 1.1 s after the second show, which is inside the fade-out, so the alpha lies strictly
  // between its ends.
  Frames(3);
  EXPECT_GT(tips.Alpha(), 0.0f);
  EXPECT_LT(tips.Alpha(), 1.0f);
  // At 1.4 s after the second show the fade has finished.
  Frames(3);
  EXPECT_FLOAT_EQ(tips.Alpha(), 0.0f);
}

}  // namespace
