// Every click path of the shipped guide table names an object of the template it points into, read the
// way the guide finds its target (ShippedTemplates::ClickProblem).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progression/UtilGuide.h"
#include "tests/app/ShippedWorldSupport.h"

namespace shipped_test {
namespace {

using ShippedGuidePathsTest = ShippedWorldTest;

TEST_F(ShippedGuidePathsTest, EveryGuideStepPointsAtAnObjectOfItsTemplate) {
  size_t checked = 0;
  for (const auto& row : tables.beginnerGuideList.values()) {
    if (row->type != 0 || !row->click) continue;  // lock steps point at nothing
    ++checked;
    EXPECT_EQ(templates.ClickProblem(*row->click), "") << "guide " << row->guideId << " step " << row->stepId;
  }
  EXPECT_GT(checked, 0u);
}

TEST_F(ShippedGuidePathsTest, APathIsReadAsTheGuideReadsIt) {
  using Click = std::vector<std::string>;
  const std::string box = "Content/boxContent/btnBox";
  const std::string card = "Content/panelRole/Scroll View/Viewport/Content/UIRoleMainItem0";
  struct Case {
    Click click;
    bool found;
  };
  const Case cases[] = {
      {{"UI", "UISailingWindow", box}, true},
      {{"UI", "UISailingWindow", "Content/boxContent/btnBoxes"}, false},
      {{"UI", "UISailingWindow", "Content//btnBox"}, false},
      {{"UI", "UISailingWindow", box + "/"}, false},
      {{"UI", "UISailingWindow", ""}, false},
      {{"UI", "UISailingWindow", box + "\r"}, false},  // a CR LF file's last cell
      {{"UI", "UISailingWindow", "Content[0]/boxContent/btnBox"}, false},
      {{"UI", "UISailingWindow", "Content", "boxContent/btnBox"}, false},
      {{"UI", "UISailingWindows", box}, false},
      {{"UI", "SailingManager", box}, false},  // a class, but no window
      {{"UI", "UISailingWindow"}, false},
      {{"UI", "UIRoleMainWindow", card}, true},
      {{"UI", "UIRoleMainWindow", card + "/content/btnItem"}, true},
      {{"UI", "UIRoleMainWindow", card + "/imgNothing"}, false},
      {{"UI", "UIRoleMainWindow", "Content/panelRole/Scroll View/Viewport/Content/UIRoleCard0"}, false},
      {{"PORT", "ViewRect/Canvas/buildings/Bakery/imgResBg"}, true},
      {{"PORT", "ViewRect/Canvas/buildings/Bakery/imgNothing"}, false},
      {{"PORT", "ViewRect/Canvas/buildings/Bakehouse/imgResBg"}, false},
      {{"SHIP", "UISailingWindow", box}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(templates.ClickProblem(c.click).empty(), c.found) << tv::UtilGuide::ClickText(c.click);
}

}  // namespace
}  // namespace shipped_test
