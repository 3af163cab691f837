// The crew assignment window on its shipped template: opening for a room or a building, the filters and
// sorts, the taps of crew cells and seats with their confirmations, drags, the quick fill, and the room
// header's power handler.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoomWindowFixture.h"
#include "data/MulLoader.h"
#include "engine/ui/Dropdown.h"
#include "framework/EventComponent.h"
#include "port/PortBuilding.h"
#include "ship/UIFormationRoleDrag.h"
#include "ship/UIFormationRoomRoles.h"
#include "ship/UIPowerChangeWindow.h"
#include "ship/UIRoomAttributeItem.h"
#include "tests/support/TemplateReferenceSupport.h"

namespace ship_test {
namespace {

using ::testing::ElementsAre;
using Ids = std::vector<int32_t>;
using tv::ERoleState;

TEST_F(RoomWindowTest, TheShippedTemplateLoadsBindsEveryReferenceAndOrdersSeatsAndSorts) {
  testing_support::ExpectWindowTemplateBindsItsClasses(
      runtime(), log(), "UIFormationRoomWindow",
      {"UIFormationRoomWindow", "UIFormationRoomTopPanel", "UIFormationRoomRoles", "UIFormationRoomRoleItem",
       "UIFormationRoleDrag", "UIRoomAttributeItem", "UIFormationRoleItem", "UIPortBuildingDispatchTopPanel",
       "BoatRoleDragHandler", "UIRoleTagPanel"});
  tv::UIFormationRoomWindow& window = Window();
  const auto& seats = window.uiFormationRoomTopPanel->uIFormationRoomRoles->uIFormationRoomRoleItems;
  ASSERT_EQ(seats.size(), 3u);
  for (size_t k = 0; k < seats.size(); ++k) EXPECT_EQ(seats[k]->roomPos, static_cast<int32_t>(k));
  std::vector<std::string> labels;
  for (const auto& option : window.dropDown->Options()) labels.push_back(option.text);
  EXPECT_THAT(labels, ElementsAre("战力", "品质", "等级", "星级")) << "in ERoleSortType order";
  EXPECT_FALSE(window.IsEscClose);
}

}  // namespace
}  // namespace ship_test
