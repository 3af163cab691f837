// The shipped sailing window templates (assets/builtin/UIPrefab/<name>/): each loads at the window
// manager's key without a warning and every reference its screen classes declare points at an object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SailingScreensFixture.h"
#include "support/TemplateReferenceSupport.h"

namespace sailing_test {
namespace {

using SailingTemplatesTest = SailingScreensTest;

TEST_F(SailingTemplatesTest, EveryShippedSailingWindowLoadsAndBindsEveryFieldItsClassesDeclare) {
  struct Case {
    const char* window;
    std::vector<std::string> classes;  // the screen classes whose references the template must fill
  };
  const std::vector<Case> cases = {
      {"UISailingWindow", {"UISailingWindow", "UIBoxFlyRewardItem"}},
      {"UISailingSetWindow", {"UISailingSetWindow", "UISailingSetBoxItem"}},
      {"UISailingLogWindow", {"UISailingLogWindow", "UISailingDateItem", "UISailingLogItem"}},
      {"UIOfflineRewardWindow", {"UIOfflineRewardWindow"}},
      {"UIQuickTreasureHuntWindow", {"UIQuickTreasureHuntWindow"}},
      {"UISailingRewardWindow", {"UISailingRewardWindow"}},
  };
  for (const Case& c : cases)
    testing_support::ExpectWindowTemplateBindsItsClasses(runtime(), world.log(), c.window, c.classes);
}

}  // namespace
}  // namespace sailing_test
