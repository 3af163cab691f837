// The guide's target finder on the port map: a port target is handed over once the map's camera has
// moved to it, waits with its codes meanwhile, and a sprite is measured by its collider through the
// port camera. The jump guide drops such a late answer when its step is over by then.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/BoxCollider.h"
#include "engine/ui/RectMath.h"
#include "framework/FrameworkEntry.h"
#include "lobby/RegisterTypes.h"
#include "lobby/UIJumpGuideWindow.h"
#include "progression/BeginnerManager.h"
#include "progression/UIBeginnerGuideWindow.h"
#include "progression/UtilGuide.h"
#include "tests/port/PortMapFixture.h"
#include "ui/RegisterItemDetailsTypes.h"
#include "ui/UtilUI.h"

namespace port_test {
namespace {

using Path = tv::UtilGuide::ClickPath;

// Asks the finder for targets on the port map and compares points seen by two cameras. Both screen
// helpers end in screen pixels, the one space the UI camera and the port camera share.
class UtilGuidePortTest : public PortMapTest {
 protected:
  // A test's constructor runs before its SetUp, so the types are registered by the time the
  // fixture is set up.
  UtilGuidePortTest() {
    tv::ui::RegisterItemDetailsTypes();
    tv::lobby::RegisterTypes();
  }
  // Being found and being handed over are counted apart, since a port target is found first and
  // comes only after the camera's move. The list also shows a target that comes twice.
  struct Answer {
    int successes = 0;
    std::vector<engine::Transform*> targets;
  };
  // The answer is written as it comes, also in later frames.
  void Ask(const Path& click, Answer& answer) {
    // Both callbacks write through a reference, so the Answer has to live as long as an answer may
    // still come.
    tv::UtilGuide::GetClickTransform(
        click, [&answer] { ++answer.successes; },
        [&answer](engine::Transform* target) { answer.targets.push_back(target); });
  }
  std::vector<std::string> Errors() { return log().Texts(engine::LogLevel::Error); }
  engine::Vector2 UiScreen(engine::Vector3 world) {
    const engine::Vector3 screen = tv::UI::instance->mUICamera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  engine::Vector2 PortScreen(engine::Vector3 world) {
    const engine::Vector3 screen = Camera().WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
};

TEST_F(UtilGuidePortTest, APortTargetWaitsWithItsCodesAndComesOnceTheCameraHasMovedToIt) {
  // The waiting lines are debug output written at error level, which is why Errors() finds them.
  tv::FrameworkEntry::GetModule<tv::BeginnerManager>()->SetDebugLog(true);
  Answer early;
  Ask({"PORT", "Decorations/Tree1"}, early);
  EXPECT_EQ(Errors(), std::vector<std::string>{"等待控件PORT.Decorations/Tree1，code=011"}) << "no map yet";

  tv::PortMap& map = Enter();
  engine::Transform* lamp = map.GetTransform().Child("Decorations/Lamp2");
  ASSERT_NE(lamp, nullptr);
  // A node that exists but is switched off has to count as not there: it gives the same code 012
  // as a path that leads nowhere.
  lamp->GetObject().SetActive(false);
  for (const char* path : {"Decorations/Lamp2", "Decorations/Nothing"}) {
    SCOPED_TRACE(path);
    // Leaves only the line of the current path in the log, as the comparison below is with the
    // whole list of errors.
    log().Clear();
    Answer waiting;
    Ask({"PORT", path}, waiting);
    EXPECT_EQ(waiting.successes, 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{std::string("等待控件PORT.") + path + "，code=012"});
  }

  engine::Transform* tree = map.GetTransform().Child("Decorations/Tree1");
  ASSERT_NE(tree, nullptr);
  Answer found;
  Ask({"PORT", "Decorations/Tree1"}, found);
  EXPECT_EQ(found.successes, 1) << "found at once";
  EXPECT_TRUE(found.targets.empty()) << "handed over after the camera's move";
  ASSERT_TRUE(world.RunUntil([&] { return !found.targets.empty(); }));
  // Compares the whole list, so the tree must have been handed over exactly once.
  EXPECT_EQ(found.targets, std::vector<engine::Transform*>{tree});
  EXPECT_TRUE(map.IsInShowRect(tree->Position()));
}

TEST_F(UtilGuidePortTest, APortSpriteIsMeasuredByItsColliderThroughThePortCamera) {
  tv::PortMap& map = Enter();
  auto* overlay = tv::UI::instance->GetWindow<tv::UIBeginnerGuideWindow>();
  ASSERT_NE(overlay, nullptr);
  engine::Transform* tree = map.GetTransform().Child("Decorations/Tree1");
  ASSERT_NE(tree, nullptr);
  auto* collider = tree->GetObject().GetComponent<engine::BoxCollider>();
  ASSERT_NE(collider, nullptr);
  // Size, offset and scale all differ between the axes, so mixing up width and height shows. The
  // collider spans 1.2 * 1.5 = 1.8 by 2.0 * 0.5 = 1.0 world units.
  collider->SetSize({1.2f, 2.0f});
  collider->SetOffset({0.1f, 0.5f});
  tree->SetLocalScale({1.5f, 0.5f, 1});
  float width = 0;
  float height = 0;
  engine::Vector3 world;
  // Fills in the width and height in the overlay's local units and the point in world space where
  // the hand goes.
  tv::UtilGuide::GetTarget({"PORT", "Decorations/Tree1"}, *tree, overlay->transImgBg.Get(), width, height,
                           world);

  // The hand lands where the player sees the collider's centre, and the rectangle spans the collider.
  const engine::Vector3 centre =
      tree->Position() + engine::Vector3{collider->Offset().x, collider->Offset().y, 0};
  // The tree is drawn by the port camera and the hand by the UI camera, so their world positions
  // cannot be compared, only where each appears on screen. The collider's offset is added as it
  // is, without the tree's scale.
  const engine::Vector2 seen = PortScreen(centre);
  const engine::Vector2 shown = UiScreen(world);
  EXPECT_NEAR(shown.x, seen.x, 1e-2);
  EXPECT_NEAR(shown.y, seen.y, 1e-2);
  const engine::Vector3 scale = tree->LocalScale();
  const float halfWidth = collider->Size().x * scale.x / 2;
  const float halfHeight = collider->Size().y * scale.y / 2;
  engine::Vector2 left, right, bottom, top;
  const engine::Projector* ui = tv::UI::instance->mUICamera.Get();
  // Each edge's middle goes from the port camera to the screen and from there into the overlay's
  // plane. The distance between opposite edges is the size expected of GetTarget.
  ASSERT_TRUE(engine::RectMath::ScreenPointToLocalPoint(
      *overlay->transImgBg, PortScreen(centre - engine::Vector3{halfWidth, 0, 0}), ui, left));
  ASSERT_TRUE(engine::RectMath::ScreenPointToLocalPoint(
      *overlay->transImgBg, PortScreen(centre + engine::Vector3{halfWidth, 0, 0}), ui, right));
  ASSERT_TRUE(engine::RectMath::ScreenPointToLocalPoint(
      *overlay->transImgBg, PortScreen(centre - engine::Vector3{0, halfHeight, 0}), ui, bottom));
  ASSERT_TRUE(engine::RectMath::ScreenPointToLocalPoint(
      *overlay->transImgBg, PortScreen(centre + engine::Vector3{0, halfHeight, 0}), ui, top));
  // Keeps the comparison below from passing with both sides at 0.
  EXPECT_GT(width, 0.0f);
  EXPECT_NEAR(width, right.x - left.x, 1e-2);
  EXPECT_NEAR(height, top.y - bottom.y, 1e-2);
}

TEST_F(UtilGuidePortTest, TheJumpGuideDropsAPortAnswerThatComesAfterItsStepIsOver) {
  tv::PortMap& map = Enter();
  // Builds a small window by hand for the second step. The finder goes by window name and child
  // path, so the window needs its name and a place in the normal layer's list.
  engine::Object* host =
      engine::CreateUIObject(runtime(), "UIHost", &tv::UI::instance->GetNormalCanvas()->GetObject());
  tv::UIWindow* window = host->AddComponent<tv::UIWindow>();
  window->windowName = "UIHost";
  tv::UI::instance->GetWindowList(tv::EUIWindowLayer::Normal).emplace_back(window);
  engine::Object* button = engine::CreateUIObject(runtime(), "btnGo", host);
  engine::RectTransform::Of(*button)->SetSizeDelta({200, 100});

  auto* guide = tv::UI::instance->GetWindow<tv::UIJumpGuideWindow>();
  ASSERT_NE(guide, nullptr);
  guide->ShowWindow({{"PORT", "Decorations/Lamp8"}});
  world.Frames(1);  // found: the camera moves
  ASSERT_TRUE(guide->m_success);
  // The state the test is about: the step counts as found, but its target is not there yet.
  // Without it the late answer would never be put to the test.
  ASSERT_FALSE(guide->m_clickTransform) << "the answer is still on its way";
  // Starts a new run with the button as its target while the camera is still on its way to the
  // lamp.
  guide->ShowWindow({{"UI", "UIHost", "btnGo"}});
  world.Frames(1);
  ASSERT_EQ(guide->m_clickTransform.Get(), &button->GetTransform());
  engine::Transform* lamp = map.GetTransform().Child("Decorations/Lamp8");
  // Waits for a change that must not come, so running through to the limit of 100 is the good
  // outcome. It gives the lamp's answer time to arrive.
  world.RunUntil([&] { return guide->m_clickTransform.Get() != &button->GetTransform(); }, 100);
  EXPECT_EQ(guide->m_clickTransform.Get(), &button->GetTransform()) << "the lamp's late answer is dropped";
  // The late answer must not move the new run on either: it is still at its first step.
  EXPECT_EQ(guide->m_index, 0);
  EXPECT_NE(lamp, nullptr);
}

}  // namespace
}  // namespace port_test
