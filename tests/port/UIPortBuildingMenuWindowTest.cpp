// The ring menu of a port building: where it stands, which buttons it shows in which slots, its
// quick-production button and red dots, and where its buttons lead.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/RectMath.h"
#include "port/UIPayOutputWindow.h"
#include "port/UIPortBuildingInfoWindow.h"
#include "port/UIPortBuildingMenuWindow.h"
#include "port/UIPortBuildingUpgradeWindow.h"
#include "tests/port/PortScreensFixture.h"

namespace port_test {
namespace {

using tv::EPortBuilding;

using UIPortBuildingMenuWindowTest = PortScreensTest;

// Positions are compared with a tolerance of 0.01 on each axis, since computed floating-point
// coordinates need not match exactly.
bool Near(engine::Vector3 a, engine::Vector3 b) {
  return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f && std::abs(a.z - b.z) < 0.01f;
}
// The shown buttons' objects in array order, each with the slot it stands on ("btnUpgrade@3.1").
std::vector<std::string> Buttons(const tv::UIPortBuildingMenuWindow& menu) {
  // The order follows transBtns and hidden buttons are left out, so the result checks which
  // buttons are shown and where each one stands.
  std::vector<std::string> out;
  for (const auto& item : menu.transBtns) {
    if (!Shown(item)) continue;
    // Stays "?" when the button stands on no slot of the three layouts, which makes a misplaced
    // button fail the comparison.
    std::string slot = "?";
    // Each child of the layouts is a slot. Dropping the first five characters of the layout's
    // object name leaves its number, so "3.1" is child 1 of the three-slot layout. The search does
    // not stop at a match: if slots of two layouts coincide, the later layout gives the name.
    for (const auto* layout : {menu.transPanel2.Get(), menu.transPanel3.Get(), menu.transPanel4.Get()})
      for (size_t i = 0; i < layout->ChildCount(); ++i)
        if (Near(layout->GetChild(i)->Position(), item->GetTransform().Position()))
          slot = layout->GetObject().Name().substr(5) + "." + std::to_string(i);
    out.push_back(item->GetObject().Name() + "@" + slot);
  }
  return out;
}

TEST_F(UIPortBuildingMenuWindowTest, TheButtonsThatApplyStandInTheSlotLayoutOfTheirCount) {
  struct Case {
    EPortBuilding type;
    std::vector<std::string> buttons;
  };
  // Three buttons fill the three-slot layout and two use the two-slot one. A single button borrows
  // slot 1 of the three-slot layout. The museum has a function button in place of the upgrade.
  const Case cases[] = {
      {EPortBuilding::Bakery, {"btnDetail@3.0", "btnUpgrade@3.1", "btnDispatch@3.2"}},
      {EPortBuilding::Dormitory, {"btnUpgrade@3.1"}},  // level 0: one button, in the middle
      {EPortBuilding::Museum, {"btnDetail@2.0", "btnFunction@2.1"}},
      {EPortBuilding::Lobby, {"btnDetail@2.0", "btnUpgrade@2.1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(tv::ToText(c.type));
    EXPECT_EQ(Buttons(Menu(c.type)), c.buttons);
  }
}

TEST_F(UIPortBuildingMenuWindowTest, TheMenuStandsAtTheBuildingsScreenPointWithItsNameAndLevel) {
  auto& menu = Menu(EPortBuilding::Bakery, {300, 1200, 0});
  // The menu's world position is projected back through the UI camera, so the check is in the same
  // screen points as the position passed in, to within half a point.
  const engine::Vector2 screen = engine::RectMath::WorldToScreenPoint(tv::UI::instance->mUICamera.Get(),
                                                                      menu.transPanelMenu->Position());
  EXPECT_NEAR(screen.x, 300, 0.5);
  EXPECT_NEAR(screen.y, 1200, 0.5);
  EXPECT_EQ(TextOf(menu.txtName), "面包房 Lv.1");
}

// The reference from the first Menu call is read after each later one: the same window is shown
// again for another building, so each showing has to reset what the last one left.
TEST_F(UIPortBuildingMenuWindowTest, QuickProductionShowsTheBuildingsTicketRedWhileOneIsHeld) {
  auto& bakery = Menu(EPortBuilding::Bakery);
  EXPECT_TRUE(Shown(bakery.btnPayOutput));
  EXPECT_FALSE(Shown(bakery.imgPayOutputRed));
  // The menu is opened again after the ticket is added. Item 17 is still held when the bank's menu
  // opens, so the dark dot there shows that the ticket is matched to the building.
  data.props().AddProp(17, 1, tv::PropSource::None);
  Menu(EPortBuilding::Bakery);
  EXPECT_TRUE(Shown(bakery.imgPayOutputRed));
  Menu(EPortBuilding::Bank);
  EXPECT_FALSE(Shown(bakery.imgPayOutputRed)) << "the bank's ticket is another";
  // The lobby has no quick production, so the whole button is hidden and not only its dot.
  Menu(EPortBuilding::Lobby);
  EXPECT_FALSE(Shown(bakery.btnPayOutput));
}

TEST_F(UIPortBuildingMenuWindowTest, RedDotsFollowFreeSeatsAndAPossibleUpgradeEveryFrame) {
  auto& menu = Menu(EPortBuilding::Bakery);
  // Looks the button up by its object's name among all entries of transBtns; a name that matches
  // none gives false, like a dark dot.
  const auto dot = [&menu](const char* name) {
    for (const auto& item : menu.transBtns)
      if (item->GetObject().Name() == name) return Shown(item->imgRed);
    return false;
  };
  EXPECT_TRUE(dot("btnDispatch")) << "a free seat";
  EXPECT_FALSE(dot("btnUpgrade")) << "100 gold and two of item 10 missing";
  // Exactly the missing cost is added, and the member pushed into the list takes the bakery's only
  // seat. Both dots therefore swap.
  data.user().AddGold(100);
  data.props().AddProp(10, 2, tv::PropSource::None);
  Building(EPortBuilding::Bakery).roleList.push_back(10004);
  // One frame is enough and the menu is not opened again, so the dots are refreshed by the running
  // window itself.
  world.Frames(1);
  EXPECT_TRUE(dot("btnUpgrade"));
  EXPECT_FALSE(dot("btnDispatch"));
}

TEST_F(UIPortBuildingMenuWindowTest, DetailUpgradeAndQuickProductionOpenTheirWindowAndHideTheMenu) {
  // Pairs a click handler of the menu with the fixture's visibility check for the window it should
  // open; both are member pointers, called on the menu and on the test.
  struct Case {
    void (tv::UIPortBuildingMenuWindow::*click)();
    bool (PortScreensTest::*opened)();
  };
  const Case cases[] = {
      {&tv::UIPortBuildingMenuWindow::OnClickDetai, &PortScreensTest::Visible<tv::UIPortBuildingInfoWindow>},
      {&tv::UIPortBuildingMenuWindow::OnClickUpgrade,
       &PortScreensTest::Visible<tv::UIPortBuildingUpgradeWindow>},
      {&tv::UIPortBuildingMenuWindow::OnClickPayOutput, &PortScreensTest::Visible<tv::UIPayOutputWindow>},
  };
  for (const Case& c : cases) {
    // Opened anew for each case, because the click of the case before has hidden the menu.
    auto& menu = Menu(EPortBuilding::Bakery);
    world.Frames(5);
    (menu.*c.click)();
    world.Frames(10);
    EXPECT_TRUE((this->*c.opened)());
    EXPECT_FALSE(Visible<tv::UIPortBuildingMenuWindow>());
  }
}

}  // namespace
}  // namespace port_test
