// The jump guide as shipped, pointing into a window of its own: steps and their targets from the finder,
// the closing conditions, and clicks: passed on to the element under the pointer, then inside the target
// (edges included) advancing and outside closing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ItemDetailsTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "lobby/UIJumpGuideWindow.h"
#include "platform/UIUserLevelUpWindow.h"
#include "progression/UIBeginnerGuideWindow.h"
#include "progression/UtilGuide.h"
#include "ui/UIIgnoreRaycastAll.h"

namespace ui_window_tests {
namespace {

using tv::UIJumpGuideWindow;
using Path = tv::UtilGuide::ClickPath;

// Fixture with a small clickable scene for the guide. A host window named "Lobby" holds the
// buttons Target and Other, a full-size backdrop catches clicks that miss them, and every button
// adds its name to clicked_. Tests compare that list with the guide's m_index and visibility to
// see where a click went and what it did to the steps.
class UIJumpGuideWindowTest : public ItemDetailsTest {
 protected:
  UIJumpGuideWindowTest() {
    BootShipped();
    engine::Object* layer = &ui().GetNormalCanvas()->GetObject();
    backdrop_ = MakeButton(layer, "Backdrop", {0, 0}, {0, 0}, true);
    // The window the paths point into, "Lobby".
    host_ = engine::CreateUIObject(runtime(), "Lobby", layer);
    tv::UIWindow* host = host_->AddComponent<tv::UIWindow>();
    host->windowName = "Lobby";
    // The host goes into the normal layer's window list under the name "Lobby", the name the click
    // paths use for it.
    ui().GetWindowList(tv::EUIWindowLayer::Normal).emplace_back(host);
    // Target and Other lie far apart, at (0, -300) and (300, 500) with a size of 200 by 100, so a
    // tap on the centre of one is well outside the other.
    target_ = MakeButton(host_, "Target", {200, 100}, {0, -300}, false);
    // A child without a button, lying over the middle of Target: a tap there has to find its
    // handler further up the hierarchy.
    label_ = MakeImage(&target_->GetObject(), "Label", {120, 60}, {0, 0});
    other_ = MakeButton(host_, "Other", {200, 100}, {300, 500}, false);
    guide_ = ui().GetWindow<UIJumpGuideWindow>();
    if (!guide_) ADD_FAILURE() << "the shipped guide did not load";
  }

  engine::Image* MakeImage(engine::Object* parent, const std::string& name, engine::Vector2 size,
                           engine::Vector2 position) {
    return ui_window_tests::MakeTappableImage(runtime(), parent, name, size, position);
  }
  engine::Button* MakeButton(engine::Object* parent, const std::string& name, engine::Vector2 size,
                             engine::Vector2 position, bool stretch) {
    engine::Image* image = MakeImage(parent, name, size, position);
    if (stretch) {
      auto* rect = engine::RectTransform::Of(image->GetObject());
      // Anchors at opposite corners together with a size of {0, 0} make the element fill its
      // parent.
      rect->SetAnchorMin({0, 0});
      rect->SetAnchorMax({1, 1});
    }
    auto* button = image->GetObject().AddComponent<engine::Button>();
    // Captures the name by value, since the handler outlives this call and its reference
    // parameter.
    button->onClick.Add([this, name] { clicked_.push_back(name); });
    return button;
  }

  // Shows the guide on the two buttons; the first is found at once.
  void StartOnTarget() {
    guide_->ShowWindow({{"UI", "Lobby", "Target"}, {"UI", "Lobby", "Other"}});
    Frames(1);
    // A failed ASSERT leaves this helper only; the calling test carries on.
    ASSERT_TRUE(guide_->m_success);
  }
  template <class W>
  W* AddVisibleWindow() {
    // Makes a bare, active window without a template and lists it under its class's window name,
    // which is enough for it to count as open.
    engine::Object* object =
        engine::CreateUIObject(runtime(), tv::UI::WindowNameOf<W>(), &ui().GetNormalCanvas()->GetObject());
    W* window = object->AddComponent<W>();
    window->windowName = tv::UI::WindowNameOf<W>();
    ui().GetWindowList(tv::EUIWindowLayer::Normal).emplace_back(window);
    return window;
  }
  bool FrameShown() { return guide_->transImgBg->GetObject().IsActiveSelf(); }

  UIJumpGuideWindow* guide_ = nullptr;
  engine::Button* backdrop_ = nullptr;
  engine::Button* target_ = nullptr;
  engine::Image* label_ = nullptr;
  engine::Button* other_ = nullptr;
  std::vector<std::string> clicked_;
  engine::Object* host_ = nullptr;
};

TEST_F(UIJumpGuideWindowTest, TheTemplateMarksItsOwnElementsAndHangsTheHandOnTheFrame) {
  EXPECT_EQ(guide_->windowLayer, tv::EUIWindowLayer::Topmost);
  // A click is passed on to what lies under the guide, so the guide's own full-screen catcher,
  // frame and hand carry the marker that leaves them out of that search.
  EXPECT_NE(guide_->GetComponent<tv::UIIgnoreRaycastAll>(), nullptr);
  EXPECT_NE(guide_->transImgBg->GetComponent<tv::UIIgnoreRaycastAll>(), nullptr);
  EXPECT_NE(guide_->transHandAni->GetComponent<tv::UIIgnoreRaycastAll>(), nullptr);
  EXPECT_EQ(guide_->transHandAni->Parent(), guide_->transImgBg.Get());
}

TEST_F(UIJumpGuideWindowTest, TheFinderIsAskedEachFrameUntilTheTargetIsShownThenTheHandGoesThere) {
  target_->GetObject().SetActive(false);
  // Read before the hand moves, for the depth check further down.
  const float handZ = guide_->transHandAni->Position().z;
  guide_->ShowWindow({{"UI", "Lobby", "Target"}});
  EXPECT_TRUE(guide_->IsVisible());
  EXPECT_FALSE(FrameShown());
  Frames(2);
  EXPECT_FALSE(guide_->m_success) << "an inactive target is not taken";
  EXPECT_FALSE(FrameShown());
  target_->GetObject().SetActive(true);
  Frames(1);
  EXPECT_TRUE(guide_->m_success);
  EXPECT_TRUE(FrameShown());
  EXPECT_EQ(guide_->m_clickTransform.Get(), &target_->GetTransform());
  // Both canvases draw at the same scale: the target's own size in the frame's units.
  EXPECT_NEAR(guide_->m_clickRectWidth, 200.0f, 1e-3);
  EXPECT_NEAR(guide_->m_clickRectHeight, 100.0f, 1e-3);
  const engine::Vector3 centre =
      tv::UtilUI::GetUICenterWorldPosition(*engine::RectTransform::Of(target_->GetObject()));
  const engine::Vector3 hand = guide_->transHandAni->Position();
  EXPECT_NEAR(hand.x, centre.x, 1e-4);
  EXPECT_NEAR(hand.y, centre.y, 1e-4);
  EXPECT_NEAR(hand.z, handZ, 1e-4) << "the hand keeps its depth";
  // Hiding the target after it was found must not lose it: once m_success is set, the finder is
  // left alone until the step or the path list changes.
  target_->GetObject().SetActive(false);
  Frames(2);
  EXPECT_EQ(guide_->m_clickTransform.Get(), &target_->GetTransform()) << "found: not asked again";

  guide_->ShowWindow({{"UI", "Lobby", "Other"}});
  // Showing the guide again starts over: index, success flag, target and frame are all reset, so
  // nothing of the earlier target remains.
  EXPECT_EQ(guide_->m_index, 0);
  EXPECT_FALSE(guide_->m_success);
  EXPECT_FALSE(guide_->m_clickTransform);
  EXPECT_FALSE(FrameShown());
}

TEST_F(UIJumpGuideWindowTest, ANoneTargetSkipsTheStepAndTheLastStepCloses) {
  // An empty path has no target; a path of an unknown kind is a configuration fault with none.
  guide_->ShowWindow({{}, {"ELSEWHERE", "Gone"}});
  Frames(1);
  // One step is skipped per frame: index 1 after the first frame, 2 after the second. Index 2 is
  // past the end, but the guide stays visible until the third frame notices it and closes.
  EXPECT_EQ(guide_->m_index, 1);
  EXPECT_FALSE(FrameShown());
  Frames(1);
  EXPECT_EQ(guide_->m_index, 2);
  EXPECT_TRUE(
      log().Contains(engine::LogLevel::Error, "新手引导点击配置异常，点击目标未找到，click=ELSEWHERE.Gone"));
  EXPECT_TRUE(guide_->IsVisible());
  Frames(1);
  EXPECT_FALSE(guide_->IsVisible());
}

TEST_F(UIJumpGuideWindowTest, TheLevelUpPopupOrARunningBeginnerGuideClosesIt) {
  struct Case {
    const char* name;
    std::function<tv::UIWindow*()> open;
  };
  const Case cases[] = {
      {"level-up", [this] { return AddVisibleWindow<tv::UIUserLevelUpWindow>(); }},
      {"beginner guide", [this] { return AddVisibleWindow<tv::UIBeginnerGuideWindow>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The guide is already running on a found target when the blocker appears, so the closing
    // condition must be tested in later frames too, not just on showing.
    StartOnTarget();
    tv::UIWindow* blocker = c.open();
    Frames(1);
    EXPECT_FALSE(guide_->IsVisible());
    // Hides the blocker, which would otherwise close the guide of the next case at once.
    blocker->GetObject().SetActive(false);
  }
  // With an empty list index 0 is already past the last step, so the first frame closes the guide.
  guide_->ShowWindow({});
  Frames(1);
  EXPECT_FALSE(guide_->IsVisible()) << "no steps at all";
}

TEST_F(UIJumpGuideWindowTest, AClickInsideGoesToTheNearestHandlerAndAdvances) {
  StartOnTarget();
  TapOn(*label_);  // the label has no handler: the button above it takes the click
  EXPECT_EQ(clicked_, (std::vector<std::string>{"Target"}));
  EXPECT_EQ(guide_->m_index, 1);
  EXPECT_EQ(guide_->m_clickTransform.Get(), &other_->GetTransform()) << "asked in the frame after the press";

  TapOn(*other_);
  EXPECT_EQ(clicked_, (std::vector<std::string>{"Target", "Other"}));
  // The step count moves with the click, but the closing takes one more frame, as with skipped
  // steps.
  EXPECT_EQ(guide_->m_index, 2);
  Frames(1);
  EXPECT_FALSE(guide_->IsVisible()) << "past the last step";
}

TEST_F(UIJumpGuideWindowTest, AClickOutsideIsPassedOnAndEndsTheGuide) {
  StartOnTarget();
  // Other is the target of the second step, yet the first is still current, so the tap counts as
  // outside. The button gets its click all the same, and the guide closes.
  TapOn(*other_);
  EXPECT_EQ(clicked_, (std::vector<std::string>{"Other"}));
  EXPECT_FALSE(guide_->IsVisible());
}

TEST_F(UIJumpGuideWindowTest, AClickBeforeTheTargetIsFoundEndsTheGuideUnforwarded) {
  // No element is called Missing, so the step has no target yet. A tap then closes the guide and,
  // unlike a click outside a found target, does not reach the button beneath.
  guide_->ShowWindow({{"UI", "Lobby", "Missing"}});
  TapOn(*target_);
  EXPECT_TRUE(clicked_.empty());
  EXPECT_FALSE(guide_->IsVisible());
}

TEST_F(UIJumpGuideWindowTest, AClickOnMarkedElementsOnlyDoesNothing) {
  StartOnTarget();
  // With the backdrop gone, nothing but marked elements lies under the frame's centre. Finding
  // nobody to pass the click to, the guide neither advances nor closes.
  backdrop_->GetObject().SetActive(false);
  TapAt(ScreenCentre(*guide_->transImgBg));  // the frame and the catcher only: no target there
  EXPECT_TRUE(clicked_.empty());
  EXPECT_TRUE(guide_->IsVisible());
  EXPECT_EQ(guide_->m_index, 0);
}

TEST_F(UIJumpGuideWindowTest, AClickPassedBackToTheGuideItselfIsIgnored) {
  StartOnTarget();
  // An unmarked element of the guide in front of everything: its nearest click handler is the guide.
  engine::Image* stray = MakeImage(&guide_->GetObject(), "Stray", {0, 0}, {0, 0});
  auto* rect = engine::RectTransform::Of(stray->GetObject());
  // Stretched over the whole guide, so it is also what the tap on Target meets first. Passing the
  // click to the guide again would handle it twice; the step must end once, at index 1.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  TapOn(*target_);
  EXPECT_TRUE(clicked_.empty());
  EXPECT_EQ(guide_->m_index, 1) << "inside the target: the step still ends";
}

TEST_F(UIJumpGuideWindowTest, APointOnTheEdgeOfTheClickableRectangleAdvances) {
  struct Case {
    bool hairNarrower;
    bool advances;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.hairNarrower);
    StartOnTarget();
    // The hand at the frame's centre; the tap 150 units right of it, over the backdrop.
    guide_->transHandAni->SetLocalPosition({0, 0, 0});
    const engine::Vector3 world = guide_->transImgBg->LocalToWorld({150, 0, 0});
    const engine::Vector3 screen3 = ui().mUICamera->WorldToScreenPoint(world);
    const engine::Vector2 screen{screen3.x, screen3.y};
    engine::Vector2 local;
    ASSERT_TRUE(
        engine::RectMath::ScreenPointToLocalPoint(*guide_->transImgBg, screen, ui().mUICamera.Get(), local));
    // Measures the distance the guide will compute instead of assuming 150, since the conversion
    // to the screen and back may round.
    const float half = std::fabs(local.x);
    // Doubling a float is exact, so half the width is either equal to the distance or the next
    // smaller float. At about 150 the first case puts the tap right on the edge, which counts as
    // inside; the second puts it just outside.
    guide_->m_clickRectWidth = 2.0f * (c.hairNarrower ? std::nextafter(half, 0.0f) : half);
    // The tap is level with the hand, well within 50 units above or below, so the width alone
    // decides.
    guide_->m_clickRectHeight = 100.0f;
    clicked_.clear();
    TapAt(screen);
    // The backdrop receives the click in both cases; the edge decides only whether the guide
    // advances or closes.
    EXPECT_EQ(clicked_, (std::vector<std::string>{"Backdrop"}));
    EXPECT_EQ(guide_->m_index == 1, c.advances);
    EXPECT_EQ(guide_->IsVisible(), c.advances);
  }
}

}  // namespace
}  // namespace ui_window_tests
