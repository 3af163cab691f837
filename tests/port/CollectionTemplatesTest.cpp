// The shipped antique screen templates (assets/builtin/UIPrefab/<name>/): each loads at the window
// manager's key without a warning and every reference its screen classes declare points at an object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CollectionScreensFixture.h"
#include "support/TemplateReferenceSupport.h"

namespace port_test {
namespace {

using CollectionTemplatesTest = CollectionScreensTest;

TEST_F(CollectionTemplatesTest, EveryShippedAntiqueWindowLoadsAndBindsEveryFieldItsClassesDeclare) {
  struct Case {
    const char* window;
    std::vector<std::string> classes;
  };
  const std::vector<Case> cases = {
      {"UICollectionWindow",
       {"UICollectionWindow", "UICollectionType", "UICollectionItem", "UICollectionStar"}},
      {"UICollectionDetailWindow",
       {"UICollectionDetailWindow", "UICollectionStar", "UICollectionActivatePanel",
        "UICollectionStarUpPanel", "UICollectionAttribute"}},
      {"UICollectionShopWindow", {"UICollectionShopWindow", "UICollectionGoods"}},
  };
  for (const Case& c : cases)
    testing_support::ExpectWindowTemplateBindsItsClasses(runtime(), log(), c.window, c.classes);
}

}  // namespace
}  // namespace port_test
