// The shipped adventure screen templates (assets/builtin/UIPrefab/<name>/): each loads at the window
// manager's key without a warning and every reference its screen classes declare points at an object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdventureScreensFixture.h"
#include "support/TemplateReferenceSupport.h"

namespace adventure_test {
namespace {

using AdventureTemplatesTest = AdventureScreensTest;

TEST_F(AdventureTemplatesTest, EveryShippedScreenLoadsAndBindsEveryFieldItsClassesDeclare) {
  struct Case {
    const char* window;
    std::vector<std::string> classes;
  };
  const std::vector<Case> cases = {
      {"UIAdventureWindow", {"UIAdventureWindow"}},
      {"UIAdventureChapterWindow",
       {"UIAdventureChapterWindow", "UIAdventureChapterItem", "UIAdventureChapterPoint"}},
      {"UIAdventureChapterNoteWindow", {"UIAdventureChapterNoteWindow"}},
      {"UIAdventureChapterWarningWindow", {"UIAdventureChapterWarningWindow"}},
  };
  for (const Case& c : cases)
    testing_support::ExpectWindowTemplateBindsItsClasses(runtime(), log_, c.window, c.classes);
}

}  // namespace
}  // namespace adventure_test
