// The port building screens: the information window, the upgrade window with its cost cells, condition
// lines and build timer, and the quick production.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Util.h"
#include "port/UIPayOutputWindow.h"
#include "port/UIPortBuildingInfoWindow.h"
#include "tests/port/PortScreensFixture.h"
#include "ui/UIAlertWindow.h"
#include "ui/UILitAlertWindow.h"

namespace port_test {
namespace {

using tv::EPortBuilding;

class UIPortBuildingScreensTest : public PortScreensTest {
 protected:
  // Each data row shown: "kind:before[>after][ up][ |]" (| the separator).
  static std::vector<std::string> Rows(
      const std::vector<engine::Ref<tv::UIPortBuildingUpgradeDataItem>>& items) {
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
  static std::string Stars(const std::vector<engine::Ref<tv::UIPortBuildingUpgradeStar>>& stars) {
    std::string lit;
    for (const auto& star : stars)
      if (Shown(star)) lit += Shown(star->imgStar1) && !Shown(star->imgStar2) ? '*' : '.';
    return lit;
  }
};

TEST_F(UIPortBuildingScreensTest,
       TheInformationWindowShowsTheCurrentRowAndOnlyProsperityForABuildingWithoutOutput) {
  auto& info = Window<tv::UIPortBuildingInfoWindow>();
  info.ShowWindow(port().m_buildingDic.at(4));
  EXPECT_EQ(TextOf(info.txtLvBefore), "Lv.1");
  EXPECT_EQ(TextOf(info.txtNote), "烤面包");
  EXPECT_EQ(Stars(info.m_starList), "*..");
  EXPECT_EQ(Rows(info.items), (std::vector<std::string>{"1:90 |", "2:100 |", "3:1 |", "4:5"}));

  info.ShowWindow(port().m_buildingDic.at(1));
  EXPECT_EQ(Stars(info.m_starList), "*.") << "the surplus star is hidden";
  EXPECT_EQ(Rows(info.items), (std::vector<std::string>{"4:10"}));
}

TEST_F(UIPortBuildingScreensTest, QuickProductionTakesOneTicketWheneverOneIsHeld) {
  data.props().AddProp(17, 1, tv::PropSource::None);
  Building(EPortBuilding::Bakery).m_diamondPayOutputTimes = 3;  // no diamond use left today
  Building(EPortBuilding::Bakery).m_diamondPayOutputLastTime = static_cast<int32_t>(kStart / 1000);
  auto& pay = Window<tv::UIPayOutputWindow>();
  pay.ShowWindow(port().m_buildingDic.at(4));
  EXPECT_EQ(pay.m_payPropId, 17);
  EXPECT_EQ(TextOf(pay.txtCount), "x1");
  EXPECT_EQ(TextOf(pay.txtNote1), "立刻获取相当于 <color=#4FE8FF>2小时</color> 产出的");
  pay.OnPay();
  EXPECT_EQ(data.props().GetPropCount(17), 0);
  EXPECT_EQ(data.props().GetPropCount(3), 180);
}

TEST_F(UIPortBuildingScreensTest, DiamondQuickProductionAsksThenCountsTheUseAndPays) {
  data.props().AddProp(2, 120, tv::PropSource::None);
  auto& pay = Window<tv::UIPayOutputWindow>();
  pay.ShowWindow(port().m_buildingDic.at(4));
  EXPECT_EQ(pay.m_payPropId, 2);
  EXPECT_EQ(TextOf(pay.txtCount), "x50");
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
  data.props().AddProp(2, 10, tv::PropSource::None);
  auto& pay = Window<tv::UIPayOutputWindow>();
  pay.ShowWindow(port().m_buildingDic.at(4));
  pay.OnPay();
  EXPECT_EQ(TextOf(Window<tv::UIAlertWindow>().txtMsg), "钻石不足");
  Window<tv::UIAlertWindow>().Hide();
  world.Frames(10);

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
