// The shipped adventure screen templates (assets/builtin/UIPrefab/<name>/): each loads at the window
// manager's key without a warning and every reference its screen classes declare points at an object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdventureScreensFixture.h"
#include "adventure/UIAdventureHallWindow.h"
#include "framework/TransformExtension.h"
#include "support/TemplateReferenceSupport.h"

namespace adventure_test {
namespace {

using AdventureTemplatesTest = AdventureScreensTest;

// The guard against a prefab that lost a reference: such a field shows up only as a null at run
// time, so the check pairs class names with templates by text.
TEST_F(AdventureTemplatesTest, EveryShippedScreenLoadsAndBindsEveryFieldItsClassesDeclare) {
  struct Case {
    const char* window;
    std::vector<std::string> classes;
  };
  // Item and point classes are listed with the window whose template holds them; a class left out
  // of its window's list is not checked here at all.
  const std::vector<Case> cases = {
      {"UIAdventureWindow", {"UIAdventureWindow"}},
      {"UIAdventureChapterWindow",
       {"UIAdventureChapterWindow", "UIAdventureChapterItem", "UIAdventureChapterPoint"}},
      {"UIAdventureChapterNoteWindow", {"UIAdventureChapterNoteWindow"}},
      {"UIAdventureChapterWarningWindow", {"UIAdventureChapterWarningWindow"}},
      {"UIAdventureHallWindow", {"UIAdventureHallWindow", "UIAdventureHallItem"}},
  };
  for (const Case& c : cases)
    testing_support::ExpectWindowTemplateBindsItsClasses(runtime(), world.log(), c.window, c.classes);
}

TEST_F(AdventureTemplatesTest, TheGuidePathsReachTheHallsTrialsAndDungeonEntries) {
  auto* hall = ui().GetWindow<tv::UIAdventureHallWindow>();
  ASSERT_NE(hall, nullptr);
  // Paths start below the hall's own root and are matched by node name, so renaming or moving a
  // node in the prefab breaks them even when the bound fields still work.
  const auto find = [&](std::string_view path) {
    return tv::TransformExtension::FindByPath(hall->GetObject().GetTransform(), path);
  };
  const std::string content = "root/copyScroll/Viewport/Content/";
  engine::Transform* trials = find(content + "adventureRoot");
  // Stops the test before the dereferences below if a path or a bound field is empty.
  ASSERT_TRUE(trials && hall->btnTrials && hall->dungeonItemRoot && hall->adventureGroup &&
              hall->btnChapterList);
  EXPECT_EQ(&trials->GetObject(), &hall->btnTrials->GetObject());
  EXPECT_EQ(find(content + "dungeonRoot"), hall->dungeonItemRoot.Get());
  EXPECT_EQ(&hall->adventureGroup->GetObject(), &hall->btnChapterList->GetObject())
      << "the chapter-list entry carries the group and its button";
  // The group and the trials entry must be siblings, both directly under the scroll content.
  EXPECT_EQ(&hall->adventureGroup->GetObject().GetTransform().Parent()->GetObject(),
            &trials->Parent()->GetObject());
}

}  // namespace
}  // namespace adventure_test
