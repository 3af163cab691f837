// The shipped port building window templates (assets/builtin/UIPrefab/<name>/): each loads at the window
// manager's key without a warning and every reference its screen classes declare points at an object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TemplateReferenceSupport.h"
#include "tests/port/PortScreensFixture.h"

namespace port_test {
namespace {

using PortScreensTemplatesTest = PortScreensTest;

TEST_F(PortScreensTemplatesTest, EveryPortBuildingWindowLoadsAndBindsEveryFieldItsClassesDeclare) {
  struct Case {
    const char* window;
    std::vector<std::string> classes;  // the screen classes whose references the template must fill
  };
  const std::vector<Case> cases = {
      {"UIPortBuildingInfoWindow",
       {"UIPortBuildingInfoWindow", "UIPortBuildingUpgradeStar", "UIPortBuildingUpgradeDataItem"}},
      {"UIPayOutputWindow", {"UIPayOutputWindow", "UIRewardIcon"}},
      {"UIPortBuildingUpgradeWindow",
       {"UIPortBuildingUpgradeWindow", "UIPortBuildingUpgradeConsume", "UIPortBuildingUpgradeStar",
        "UIPortBuildingUpgradeDataItem", "UIPropIcon"}},
      {"UIPortBuildingMenuWindow",
       {"UIPortBuildingMenuWindow", "UIPortBuildingMenuItem", "UIFunction", "UIRewardIcon"}},
  };
  for (const Case& c : cases)
    testing_support::ExpectWindowTemplateBindsItsClasses(runtime(), world.log(), c.window, c.classes);
}

}  // namespace
}  // namespace port_test
