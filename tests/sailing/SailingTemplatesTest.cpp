// The shipped sailing window templates (assets/builtin/UIPrefab/<name>/): each loads at the window
// manager's key without a warning and every reference its screen classes declare points at an object.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "SailingScreensFixture.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "support/TemplateReferenceSupport.h"
#include "ui/UI.h"
#include "ui/UIAssets.h"
#include "ui/UIWindow.h"

namespace sailing_test {
namespace {

using testing_support::UnboundReferences;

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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    log().Clear();
    const std::string key = std::string("UIPrefab/") + c.window + "/" + c.window;
    const auto loaded = tv::UIAssets::FindBuiltinTemplate(runtime(), key);
    ASSERT_NE(loaded, nullptr);
    engine::Object* instance = tv::UIAssets::Local_LoadInstance(loaded.get(), nullptr, false);
    ASSERT_NE(instance, nullptr);
    for (const auto& entry : log().Entries()) EXPECT_LT(entry.level, engine::LogLevel::Warning) << entry.text;

    std::set<std::string> seen;
    for (engine::Behaviour* behaviour :
         instance->FindComponentsBelow<engine::Behaviour>(engine::Inactive::Include)) {
      const std::string name = engine::ClassNameOf(typeid(*behaviour));
      if (std::find(c.classes.begin(), c.classes.end(), name) == c.classes.end()) continue;
      seen.insert(name);
      EXPECT_EQ(UnboundReferences(*behaviour), std::vector<std::string>{})
          << name << " on '" << behaviour->GetObject().Name() << "'";
    }
    EXPECT_EQ(seen, std::set<std::string>(c.classes.begin(), c.classes.end()));
  }
}

}  // namespace
}  // namespace sailing_test
