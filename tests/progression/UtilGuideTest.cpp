// The guide's target finder on real windows: what a path resolves to, the wait codes in the guide's
// debug log, and the measure of an interface target on the overlay.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/progression/GuideOverlayFixture.h"

namespace guide_test {
namespace {

// Puts paths to the guide's target finder on a real window and reads the answer from its two
// callbacks, the error log and the measured size. The base fixture supplies the window host and
// its button go, and Ask turns one call of GetClickTransform into a record of what the callbacks
// reported. A path yields a target, a null target, or no answer at all, in which case the caller
// has to ask again. Waits leave a coded line only once DebugLogOn has run.
class UtilGuideTest : public GuideOverlayTest {
 protected:
  // A count and a list keep a repeated callback visible. A list holding null means "answered, no
  // target", while an empty list means no answer yet.
  struct Answer {
    int successes = 0;
    std::vector<engine::Transform*> targets;
  };
  Answer Ask(const Path& click) {
    Answer answer;
    // Both callbacks write to a local of Ask, so they have to run before GetClickTransform
    // returns.
    tv::UtilGuide::GetClickTransform(
        click, [&answer] { ++answer.successes; },
        [&answer](engine::Transform* target) {
          EXPECT_EQ(answer.successes, 1) << "found before the target";
          answer.targets.push_back(target);
        });
    return answer;
  }
  void DebugLogOn() { tv::FrameworkEntry::GetModule<tv::BeginnerManager>()->SetDebugLog(true); }
};

TEST_F(UtilGuideTest, AVisibleWindowsActiveChildIsTheTargetAndAnythingElseWaitsWithItsCode) {
  DebugLogOn();
  struct Case {
    const char* name;
    Path click;
    std::function<void()> arrange;
    const char* code;  // null: found
  };
  const std::vector<Case> cases = {
      {"found", {"UI", "UIHost", "Panel/btnGo"}, [] {}, nullptr},
      {"window not loaded", {"UI", "UINowhere", "Panel/btnGo"}, [] {}, "001"},
      {"window hidden",
       {"UI", "UIHost", "Panel/btnGo"},
       [this] { host->GetObject().SetActive(false); },
       "001"},
      {"window opening", {"UI", "UIHost", "Panel/btnGo"}, [this] { host->Show(); }, "002"},
      {"no such child", {"UI", "UIHost", "Panel/btnGone"}, [] {}, "003"},
      {"child inactive",
       {"UI", "UIHost", "Panel/btnGo"},
       [this] { go->GetObject().SetActive(false); },
       "003"},
      {"no child path", {"UI", "UIHost"}, [] {}, "003"},
      {"no port map", {"PORT", "Bakery"}, [] {}, "011"},
  };
  // The cases share one window, so each first undoes the last one: both objects active again, then
  // frames enough to finish a started opening. The log is cleared after arrange so that only lines
  // written by Ask are compared.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host->GetObject().SetActive(true);
    go->GetObject().SetActive(true);
    Frames(10);  // any opening is over
    c.arrange();
    log().Clear();
    const Answer answer = Ask(c.click);
    if (!c.code) {
      EXPECT_EQ(answer.successes, 1);
      EXPECT_EQ(answer.targets, (std::vector<engine::Transform*>{&go->GetTransform()}));
      EXPECT_EQ(Errors(), std::vector<std::string>{});
      continue;
    }
    EXPECT_EQ(answer.successes, 0);
    EXPECT_TRUE(answer.targets.empty());
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"等待控件" + tv::UtilGuide::ClickText(c.click) + "，code=" + c.code});
  }
}

TEST_F(UtilGuideTest, ATargetInAnOpeningWindowIsTakenOnceTheOpeningHasEnded) {
  host->Show();
  EXPECT_EQ(Ask({"UI", "UIHost", "Panel/btnGo"}).successes, 0);
  // Nothing answers the first request later on; the same path is asked again after the opening and
  // only then resolves.
  Frames(6);  // 0.6 s of game time
  EXPECT_EQ(Ask({"UI", "UIHost", "Panel/btnGo"}).targets,
            (std::vector<engine::Transform*>{&go->GetTransform()}));
}

TEST_F(UtilGuideTest, WaitsAreSilentWithTheDebugLogOff) {
  EXPECT_EQ(Ask({"UI", "UINowhere", "x"}).successes, 0);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Neither path is a wait: success fires and the target is null. Only the unknown kind is logged,
// and that happens without the debug log being switched on.
TEST_F(UtilGuideTest, NoPathOrAPathOfUnknownKindAnswersNone) {
  const Answer none = Ask({});
  EXPECT_EQ(none.successes, 1);
  EXPECT_EQ(none.targets, (std::vector<engine::Transform*>{nullptr}));
  EXPECT_EQ(Errors(), std::vector<std::string>{});

  const Answer unknown = Ask({"SHIP", "Deck", "btnGo"});
  EXPECT_EQ(unknown.successes, 1);
  EXPECT_EQ(unknown.targets, (std::vector<engine::Transform*>{nullptr}));
  EXPECT_EQ(Errors(),
            std::vector<std::string>{"新手引导点击配置异常，点击目标未找到，click=SHIP.Deck.btnGo"});
}

TEST_F(UtilGuideTest, AnInterfaceTargetIsMeasuredInTheBackdropsUnitsAtItsCentre) {
  auto* overlay = ui().GetWindow<tv::UIBeginnerGuideWindow>();
  ASSERT_NE(overlay, nullptr);
  auto* rect = engine::RectTransform::Of(go->GetObject());
  rect->SetPivot({0, 1});  // the centre lies half a size right of and below the pivot
  host->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  float width = 0;
  float height = 0;
  engine::Vector3 world;
  // The button is 200 x 100, twice the centre offset of (100, -50) used below, so the window's
  // scale of 0.5 makes it 100 x 50 on the backdrop.
  tv::UtilGuide::GetTarget({"UI", "UIHost", "Panel/btnGo"}, go->GetTransform(), overlay->transImgBg.Get(),
                           width, height, world);
  EXPECT_NEAR(width, 100.0f, 1e-3);
  EXPECT_NEAR(height, 50.0f, 1e-3);
  const engine::Vector3 centre =
      rect->Parent()->LocalToWorld(rect->LocalPosition() + engine::Vector3{100, -50, 0});
  EXPECT_NEAR(world.x, centre.x, 1e-4);
  EXPECT_NEAR(world.y, centre.y, 1e-4);

  // One variable stands in for both width and height; its 7 shows that a path of unknown kind
  // writes to neither.
  float unchanged = 7;
  tv::UtilGuide::GetTarget({"SHIP", "x"}, go->GetTransform(), overlay->transImgBg.Get(), unchanged, unchanged,
                           world);
  EXPECT_EQ(unchanged, 7);
}

}  // namespace
}  // namespace guide_test
