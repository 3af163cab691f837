// The port building screens: the information window, the upgrade window with its cost cells, condition
// lines and build timer, and the quick production.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Util.h"
#include "lobby/JumpManager.h"
#include "port/UIPayOutputWindow.h"
#include "port/UIPortBuildingInfoWindow.h"
#include "port/UIPortBuildingUpgradeWindow.h"
#include "support/ToastSupport.h"
#include "tests/port/PortScreensFixture.h"
#include "ui/UIAlertWindow.h"
#include "ui/UILitAlertWindow.h"

namespace port_test {
namespace {

using tv::EPortBuilding;

using UIPortBuildingScreensTest = PortScreensTest;

// Each data row shown: "kind:before[>after][ up][ |]" (| the separator).
std::vector<std::string> Rows(const std::vector<engine::Ref<tv::UIPortBuildingUpgradeDataItem>>& items) {
  // A row reads like "1:90>120 up |": data kind 1, value 90 now, 120 after the upgrade, the arrow
  // and the separator. The parts after the first value appear only when their widget is shown.
  std::vector<std::string> rows;
  for (const auto& item : items) {
    if (!Shown(item)) continue;
    std::string row =
        std::to_string(static_cast<int>(item->ePortBuildingData)) + ":" + TextOf(item->txtBeforeValue);
    if (Shown(item->txtAfterValue)) row += ">" + TextOf(item->txtAfterValue);
    if (Shown(item->imgUpArrow)) row += " up";
    if (Shown(item->imgLine)) row += " |";
    rows.push_back(row);
  }
  return rows;
}
// One character for each shown star: '*' when imgStar1 is shown and imgStar2 is not, '.'
// otherwise. Hidden stars add nothing, so "*.." is one lit star of three.
std::string Stars(const std::vector<engine::Ref<tv::UIPortBuildingUpgradeStar>>& stars) {
  std::string lit;
  for (const auto& star : stars)
    if (Shown(star)) lit += Shown(star->imgStar1) && !Shown(star->imgStar2) ? '*' : '.';
  return lit;
}

TEST_F(UIPortBuildingScreensTest,
       TheInformationWindowShowsTheCurrentRowAndOnlyProsperityForABuildingWithoutOutput) {
  auto& info = Window<tv::UIPortBuildingInfoWindow>();
  info.ShowWindow(port().m_buildingDic.at(4));
  EXPECT_EQ(TextOf(info.txtLvBefore), "Lv.1");
  EXPECT_EQ(TextOf(info.txtNote), "烤面包");
  EXPECT_EQ(Stars(info.m_starList), "*..");
  // The last shown row carries no separator, and no row has an after value, as this window shows
  // the current level only.
  EXPECT_EQ(Rows(info.items), (std::vector<std::string>{"1:90 |", "2:100 |", "3:1 |", "4:5"}));

  // The same window is shown again, so the rows and the third star left from the bakery must be
  // hidden for a building with one row and two stars.
  info.ShowWindow(port().m_buildingDic.at(1));
  EXPECT_EQ(Stars(info.m_starList), "*.") << "the surplus star is hidden";
  EXPECT_EQ(Rows(info.items), (std::vector<std::string>{"4:10"}));
}

TEST_F(UIPortBuildingScreensTest, TheUpgradeWindowComparesTheNextRowAndListsGoldBeforeTheItems) {
  // Set up to pass one cost and miss the other: 150 gold against 100, and one of item 10 against
  // two.
  data.user().AddGold(150);
  data.props().AddProp(10, 1, tv::PropSource::None);
  auto& window = Upgrade(EPortBuilding::Bakery);
  EXPECT_EQ(TextOf(window.txtLvBefore), "Lv.1");
  EXPECT_EQ(TextOf(window.txtLvAfter), "Lv.2");
  EXPECT_EQ(TextOf(window.txtUpTime), "00:02:00");
  EXPECT_EQ(Stars(window.m_starList), "*..");
  // The next row's values equal the current ones here. The after values are still shown, but
  // without an arrow.
  EXPECT_EQ(Rows(window.items), (std::vector<std::string>{"1:90>90 |", "2:100>100 |", "3:1>1 |", "4:5>5"}));
  ASSERT_TRUE(Shown(window.panelUp));
  EXPECT_FALSE(Shown(window.panelShort));

  // Each cell reads held/needed, and its colour tells whether the amount held is enough.
  std::vector<std::string> cells;
  for (const auto& cell : window.m_consumeList)
    if (Shown(cell))
      cells.push_back(TextOf(cell->txtGold) +
                      (cell->txtGold->GetColor() == tv::Util::HexToColor("78DD26") ? " ok" : " short"));
  EXPECT_EQ(cells, (std::vector<std::string>{"150/100 ok", "1/2 short"}));
  // One short cell is enough to give the upgrade label this colour, even though the gold suffices.
  EXPECT_EQ(window.txtUpgrade->GetColor(), tv::Util::HexToColor("4D4D4D"));

  // With row 402 current the comparison is against level 3, where each value rises, so each row
  // gets its arrow; the second star is lit too.
  Building(EPortBuilding::Bakery).m_config = data.tables->portBuildingList.GetConfig(402);
  window.ShowWindow(MapBuilding(EPortBuilding::Bakery));
  EXPECT_EQ(Rows(window.items),
            (std::vector<std::string>{"1:90>120 up |", "2:100>150 up |", "3:1>3 up |", "4:5>8 up"}));
  EXPECT_EQ(Stars(window.m_starList), "**.");
}

// The shipyard has more unmet conditions than the two text lines can hold. The rest are still told
// by their icons, so all four icons show beside two lines.
TEST_F(UIPortBuildingScreensTest, TwoConditionLinesShowAndEveryMatchingIconShows) {
  auto& window = Upgrade(EPortBuilding::Shipyard);
  ASSERT_TRUE(Shown(window.panelShort));
  EXPECT_FALSE(Shown(window.panelUp));
  EXPECT_EQ(TextOf(window.txtState1), "需要：市政厅2级");
  EXPECT_EQ(TextOf(window.txtState2), "需要：完成任务 二");
  EXPECT_TRUE(Shown(window.panelIcon));
  EXPECT_TRUE(Shown(window.imgUpgrade) && Shown(window.imgTask) && Shown(window.imgMainStage) &&
              Shown(window.imgLevel));

  // A single condition leaves the second line hidden and shows only its own icon.
  auto& town = Upgrade(EPortBuilding::Lobby);
  EXPECT_EQ(TextOf(town.txtState1), "需要：船长等级2");
  EXPECT_FALSE(Shown(town.txtState2));
  EXPECT_TRUE(Shown(town.imgLevel));
  EXPECT_FALSE(Shown(town.imgUpgrade) || Shown(town.imgTask) || Shown(town.imgMainStage));
}

TEST_F(UIPortBuildingScreensTest, EachConditionIconJumpsToWhatIsMissingAndHidesTheWindow) {
  // The player stands in the port; each icon's jump: the main stage (its challenge guide) and sailing
  // (the box guide) on the Sail tab, the main task's guide where the player stands.
  Lobby();
  // Unlocked before the jump, because each case below has to begin with the player in town.
  Unlock(tv::EFunction::Port);
  tv::JumpManager::Jump_Port();
  using W = tv::UIPortBuildingUpgradeWindow;
  // The icon's click handler, the lobby tab expected after the jump, and the window name expected
  // as the second element of the first guide path.
  struct Case {
    void (W::*icon)();
    tv::ELobbyBtnType tab;
    std::string guide;
  };
  const Case cases[] = {{&W::OnClickMainStageBattle, tv::ELobbyBtnType::Sail, "UIMainStageDetailsWindow"},
                        {&W::OnClickGoToTask, tv::ELobbyBtnType::Town, "UILobbyWindow"},
                        {&W::OnClickUpLevel, tv::ELobbyBtnType::Sail, "UISailingWindow"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guide);
    // Two of the cases move the player to the Sail tab, so the return to the port at the end of a
    // round is checked before the next one relies on it.
    ASSERT_TRUE(InTown());
    auto& window = Upgrade(EPortBuilding::Shipyard);
    world.Frames(5);
    (window.*c.icon)();
    world.Frames(5);
    EXPECT_FALSE(Visible<W>());
    EXPECT_EQ(Lobby().curLobbyBtn, c.tab);
    const auto paths = GuidePaths();
    // Stops the test before paths[0] is indexed in an empty list.
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths[0][1], c.guide);
    // The guide is closed and the player brought back, so the next case starts from the same place
    // without this one's guide on screen.
    tv::UI::instance->HideWindow<tv::UIJumpGuideWindow>();
    tv::JumpManager::Jump_Port();
    world.Frames(5);
  }
  // The port is locked again: the town hall's upgrade asks it first.
  tv::FrameworkEntry::GetModule<tv::FunctionManager>()->m_unlockFunctions.clear();
  auto& window = Upgrade(EPortBuilding::Shipyard);
  world.Frames(5);
  // The window hides even though the jump gets no further than the toast that names the level
  // still needed.
  window.OnClickUpgradePreBuilding();
  world.Frames(5);
  EXPECT_FALSE(Visible<W>());
  EXPECT_EQ(testing_support::ShownToasts(), std::vector<std::string>{"船长等级达到2级后解锁"});
}

TEST_F(UIPortBuildingScreensTest, ABuildLessThanASecondFromItsEndShowsTheFinishedMark) {
  // The time is compared only while the build still runs; in finished cases it is left empty.
  struct Case {
    int64_t remainMs;
    bool done;
    const char* time;
  };
  // Remaining time is cut down to whole seconds: 2500 ms reads 2 and 1000 ms reads 1, while 999 ms
  // counts as 0 and shows the finished mark. Zero and negative remainders, with the clock past the
  // end, show it too.
  for (const Case c : {Case{2500, false, "00:00:02"}, Case{1000, false, "00:00:01"}, Case{999, true, ""},
                       Case{0, true, ""}, Case{-999, true, ""}, Case{-5000, true, ""}}) {
    SCOPED_TRACE(c.remainMs);
    // The end time is written again in each round and the clock set relative to it, for 2500 to
    // kStart + 57,500, so no round depends on what the one before left.
    Building(EPortBuilding::Bakery).m_upgradeEndTime = kStart + 60'000;
    AtMs(kStart + 60'000 - c.remainMs);
    auto& window = Upgrade(EPortBuilding::Bakery);
    EXPECT_EQ(Shown(window.txtUpgradDone), c.done);
    EXPECT_EQ(Shown(window.panelPayDiamond), !c.done);
    // The cost and condition panels stay hidden in the finished cases as well as in the running
    // ones.
    EXPECT_FALSE(Shown(window.panelUp) || Shown(window.panelShort));
    if (!c.done) EXPECT_EQ(TextOf(window.txtPayDiamondTime), c.time);
  }
}

TEST_F(UIPortBuildingScreensTest, TheBuildTimerRefreshesEachGameSecondUntilTheWindowHides) {
  // The server clock runs with the frames; the refresh runs on game time.
  Building(EPortBuilding::Bakery).m_upgradeEndTime = kStart + 3'500;
  auto& window = Upgrade(EPortBuilding::Bakery);
  EXPECT_EQ(TextOf(window.txtPayDiamondTime), "00:00:03");
  // Ten frames of 0.1 s take one second from the 3.5 s left; the remaining 2.5 s reads 2.
  world.Frames(10, 0.1);
  EXPECT_EQ(TextOf(window.txtPayDiamondTime), "00:00:02");

  // Two more seconds pass on the server clock, leaving about half a second, which would already
  // show the finished mark if the text were refreshed. With game time stopped it keeps the old
  // value.
  runtime().SetTimeScale(0);
  world.Frames(20, 0.1);
  EXPECT_EQ(TextOf(window.txtPayDiamondTime), "00:00:02") << "game time stood still";
  EXPECT_FALSE(Shown(window.txtUpgradDone));
  // One more second of game time brings the refresh back; by then the end lies half a second in
  // the past.
  runtime().SetTimeScale(1);
  world.Frames(10, 0.1);
  EXPECT_TRUE(Shown(window.txtUpgradDone));

  // Counted from the present server time, since the clock has run on from kStart. RefreshNote
  // writes 5 seconds before the hide; a refresh still running would have changed that during the
  // next 3 s.
  Building(EPortBuilding::Bakery).m_upgradeEndTime = tv::UtilTime::GetServerMSTime() + 5'000;
  window.RefreshNote();
  window.Hide();
  world.Frames(30, 0.1);
  EXPECT_EQ(TextOf(window.txtPayDiamondTime), "00:00:05") << "no refresh after hiding";
}

TEST_F(UIPortBuildingScreensTest, AnUpgradeSpendsNothingUnlessTheWholeCostListIsHeld) {
  // The bank's next row asks 100 gold and, among its items, 50 gold more: 120 gold pass each check alone.
  data.user().AddGold(120);
  data.props().AddProp(10, 1, tv::PropSource::None);
  auto& window = Upgrade(EPortBuilding::Bank);
  window.OnClickUpgrade();
  // Gold, items and the end time are checked together: a refused upgrade must not take part of the
  // cost, and an end time of 0 means that no build has begun.
  EXPECT_EQ(data.user().GetGold(), 120);
  EXPECT_EQ(data.props().GetPropCount(10), 1);
  EXPECT_EQ(Building(EPortBuilding::Bank).m_upgradeEndTime, 0);
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "不满足升级条件"));
  EXPECT_TRUE(Visible<tv::UIPortBuildingUpgradeWindow>());

  // 120 + 30 gives exactly the 150 gold of both entries, so the same click now passes and leaves
  // nothing over. The build ends 60 s after the start.
  data.user().AddGold(30);
  window.OnClickUpgrade();
  EXPECT_EQ(data.user().GetGold(), 0);
  EXPECT_EQ(data.props().GetPropCount(10), 0);
  EXPECT_EQ(Building(EPortBuilding::Bank).m_upgradeEndTime, kStart + 60'000);
  world.Frames(10);
  EXPECT_FALSE(Visible<tv::UIPortBuildingUpgradeWindow>());

  // The clock has moved on by ten frames, so a build started again would show as a later end time.
  const int64_t started = Building(EPortBuilding::Bank).m_upgradeEndTime;
  data.user().AddGold(500);
  window.OnClickUpgrade();
  EXPECT_EQ(data.user().GetGold(), 500) << "ignored while upgrading";
  EXPECT_EQ(Building(EPortBuilding::Bank).m_upgradeEndTime, started);
}

// A held ticket comes before diamonds and does not depend on the daily limit, which is used up
// here on purpose.
TEST_F(UIPortBuildingScreensTest, QuickProductionTakesOneTicketWheneverOneIsHeld) {
  data.props().AddProp(17, 1, tv::PropSource::None);
  Building(EPortBuilding::Bakery).m_diamondPayOutputTimes = 3;  // no diamond use left today
  // The use count is tied to the day of the last use, so that time is set too; the field holds
  // seconds while kStart is in milliseconds.
  Building(EPortBuilding::Bakery).m_diamondPayOutputLastTime = static_cast<int32_t>(kStart / 1000);
  auto& pay = Window<tv::UIPayOutputWindow>();
  pay.ShowWindow(port().m_buildingDic.at(4));
  EXPECT_EQ(pay.m_payPropId, 17);
  EXPECT_EQ(TextOf(pay.txtCount), "x1");
  EXPECT_EQ(TextOf(pay.txtNote1), "立刻获取相当于 <color=#4FE8FF>2小时</color> 产出的");
  pay.OnPay();
  EXPECT_EQ(data.props().GetPropCount(17), 0);
  // Two hours at the bakery's 90 an hour give 180 of item 3.
  EXPECT_EQ(data.props().GetPropCount(3), 180);
}

TEST_F(UIPortBuildingScreensTest, DiamondQuickProductionAsksThenCountsTheUseAndPays) {
  // Without a ticket the window falls back to item 2, the diamonds, at 50 a use.
  data.props().AddProp(2, 120, tv::PropSource::None);
  auto& pay = Window<tv::UIPayOutputWindow>();
  pay.ShowWindow(port().m_buildingDic.at(4));
  EXPECT_EQ(pay.m_payPropId, 2);
  EXPECT_EQ(TextOf(pay.txtCount), "x50");
  // OnPay only asks here. The payment, the output and the use count change in the alert's confirm:
  // 120 - 50 = 70 diamonds, 180 of item 3, and 3 uses left become 2.
  pay.OnPay();
  auto& alert = Window<tv::UIAlertWindow>();
  EXPECT_EQ(TextOf(alert.txtMsg), "今日还可以购买<color=#d9996e>3</color>次面包快速奖励，是否继续？");
  EXPECT_EQ(data.props().GetPropCount(2), 120) << "nothing before the confirm";
  world.Frames(10);
  alert.OnClickConfirm();
  world.Frames(10);
  EXPECT_EQ(data.props().GetPropCount(2), 70);
  EXPECT_EQ(data.props().GetPropCount(3), 180);
  EXPECT_EQ(Building(EPortBuilding::Bakery).GetRemainDiamondPayOutputTimes(), 2);
}

TEST_F(UIPortBuildingScreensTest, QuickProductionRefusesAShortPaymentAndAUsedUpDay) {
  // Ten diamonds are fewer than the 50 asked, so OnPay answers with a notice instead of the
  // question.
  data.props().AddProp(2, 10, tv::PropSource::None);
  auto& pay = Window<tv::UIPayOutputWindow>();
  pay.ShowWindow(port().m_buildingDic.at(4));
  pay.OnPay();
  EXPECT_EQ(TextOf(Window<tv::UIAlertWindow>().txtMsg), "钻石不足");
  // Closed before the second half, which checks that this alert does not appear again.
  Window<tv::UIAlertWindow>().Hide();
  world.Frames(10);

  // Now 110 diamonds cover the price, so only the used-up day can refuse. That refusal comes in
  // the small alert window and leaves both the diamonds and the output unchanged.
  data.props().AddProp(2, 100, tv::PropSource::None);
  Building(EPortBuilding::Bakery).m_diamondPayOutputTimes = 3;
  Building(EPortBuilding::Bakery).m_diamondPayOutputLastTime = static_cast<int32_t>(kStart / 1000);
  pay.ShowWindow(port().m_buildingDic.at(4));
  pay.OnPay();
  EXPECT_TRUE(Visible<tv::UILitAlertWindow>());
  EXPECT_FALSE(Visible<tv::UIAlertWindow>());
  EXPECT_EQ(data.props().GetPropCount(2), 110);
  EXPECT_EQ(data.props().GetPropCount(3), 0);
}

}  // namespace
}  // namespace port_test
