// The five window animations: their times, eases and positions, the first-opening measurements, the
// sound cue, the timed closings, and that every started animation runs its completion exactly once.
// The fixture canvases are overlays at scale 1, so world positions are screen pixels.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "engine/media/AudioManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/WindowAnimationFade.h"
#include "ui/WindowAnimationMove.h"
#include "ui/WindowAnimationPopupBelow.h"
#include "ui/WindowAnimationScale.h"
#include "ui/WindowAnimationTime.h"

namespace ui_window_tests {
namespace {

using engine::Vector2;
using engine::Vector3;
using tv::UIWindow;
using Names = std::vector<std::string>;

// The tolerance of 0.001 per component absorbs float rounding in the eased values. The label tells
// apart the many position checks of one test.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class WindowAnimationTest : public testing_support::WorldTest {
 protected:
  // This initializer runs before the constructor body, so the windows are in the world by the time
  // Boot is called.
  Windows& windows = AddWindows(world);

  WindowAnimationTest() { windows.Boot(); }

  // Gives null when the window carries another kind of animation, which is why tests assert on the
  // result before using it.
  template <class A>
  A* AnimationOf(UIWindow* window) {
    return dynamic_cast<A*>(window->windowAnimation.Get());
  }
  // Counts over everything recorded so far, so the number never falls back between checks. A test
  // proves "no second sound" by reading 1 again later.
  size_t PopupSounds() {
    size_t count = 0;
    for (const auto& record : runtime().Service<engine::AudioManager>().Records())
      if (record.call == engine::AudioCall::PlaySound && record.cue == "ui_common_popup") ++count;
    return count;
  }
};

// ---------------------------------------------------------------- Move

TEST_F(WindowAnimationTest, MoveSlidesUpFromItsFirstMeasurementAndDownAndOutOnClosing) {
  UIWindow* window = ui().ShowWindow("TestMoveWindow");
  auto* move = AnimationOf<tv::WindowAnimationMove>(window);
  ASSERT_NE(move, nullptr);
  engine::RectTransform& panel = *move->mRoot;
  // The panel is 600 × 900 at anchored (0, 100) in a 1080 × 1920 window centred on the screen.
  ExpectNear(move->corners[0], {240, 610, 0}, "bottom left");
  // The panel's centre is at y 960 + 100 = 1060, and half of 600 × 900 either way gives x from 240
  // to 840 and y from 610 to 1510.
  ExpectNear(move->corners[1], {240, 1510, 0}, "top left");
  ExpectNear(move->corners[2], {840, 1510, 0}, "top right");
  ExpectNear(move->corners[3], {840, 610, 0}, "bottom right");
  EXPECT_FLOAT_EQ(move->height, 900.0f);
  ExpectNear(move->mEndPosition, {540, 1060, 0}, "end");
  // 610 + 900 / 15 = 670. The start's x is 0 and not the panel's 540, so the opening also moves
  // sideways.
  ExpectNear(move->mStartPosition, {0, 670, 0}, "start: bottom + height / 15");
  ExpectNear(panel.Position(), move->mStartPosition, "placed at the start");
  ASSERT_TRUE(move->canvasGroup);
  // The group must sit on the moving part itself, so that the closing fades the panel that slides.
  EXPECT_EQ(&move->canvasGroup->GetObject(), &panel.GetObject()) << "added to the moving part";
  EXPECT_FLOAT_EQ(move->canvasGroup->Alpha(), 1.0f);

  // 1 − 0.8² = 0.36, which puts the panel at about (194.4, 810.4).
  Frames(1);  // 0.1 of 0.5 s, quadratic ease-out: 0.36 of the way
  ExpectNear(panel.Position(), {540 * 0.36f, 670 + 390 * 0.36f, 0}, "eased opening");
  Frames(4);
  ExpectNear(panel.Position(), move->mEndPosition, "opened");
  EXPECT_FALSE(Locked());

  window->Hide();
  EXPECT_TRUE(Locked());
  Frames(1);  // 0.1 of 0.3 s: 1 − (2/3)² of the way to (0, 610 − 450)
  // p is 5/9, so the panel stands at (240, 560) on its way from (540, 1060) to (0, 160). The alpha
  // follows the same curve and is 4/9 here.
  const float p = 1.0f - (2.0f / 3.0f) * (2.0f / 3.0f);
  ExpectNear(panel.Position(), {540 - 540 * p, 1060 - 900 * p, 0}, "eased closing");
  EXPECT_NEAR(move->canvasGroup->Alpha(), 1.0f - p, 1e-4f);
  Frames(2);
  EXPECT_FALSE(window->IsVisible());
  EXPECT_FALSE(Locked());
  // Position and alpha are treated differently at the end of a closing: the place is restored at
  // once, while the next opening has to bring the alpha back to 1.
  ExpectNear(panel.Position(), move->mEndPosition, "put back");
  EXPECT_FLOAT_EQ(move->canvasGroup->Alpha(), 0.0f) << "stays transparent until the next opening";

  // A changed layout is not measured again.
  panel.SetSizeDelta({200, 200});
  // Size and anchor both change while the window is closed. A fresh measurement would shift the
  // corners, the start and the end, so the old numbers below prove that the first ones are kept.
  panel.SetAnchoredPosition({0, 0});
  window->Show();
  ExpectNear(move->corners[0], {240, 610, 0}, "bottom left kept");
  ExpectNear(move->mStartPosition, {0, 670, 0}, "start kept");
  ExpectNear(panel.Position(), {0, 670, 0}, "opens from the first start");
  EXPECT_FLOAT_EQ(move->canvasGroup->Alpha(), 1.0f);
  Frames(5);
  ExpectNear(panel.Position(), {540, 1060, 0}, "to the first end");
}

// The window is fetched but never shown, so nothing has been measured and there is no path to
// slide along. Hide must then finish in the same call, without taking a lock.
TEST_F(WindowAnimationTest, MoveClosesAtOnceBeforeItsFirstOpening) {
  UIWindow* window = ui().GetWindow("TestMoveWindow");
  window->Hide();
  EXPECT_FALSE(window->IsVisible());
  EXPECT_FALSE(Locked());
  EXPECT_EQ(TakeEvents(), (Names{"TestMoveWindow.OnHideFinished"}));
}

TEST_F(WindowAnimationTest, MoveHiddenWhileOpeningAndShownAgainEndsOpaqueInPlace) {
  // The opening that set the alpha to 1 is still under way when the window shows again, so no new
  // opening starts: the closing must not leave its fade behind.
  struct Case {
    const char* what;
    int closingFrames;  // of the 0.3 s closing before the window shows again
  };
  // One frame leaves the closing at 0.1 of 0.3 s. Three frames complete it 0.4 s into the 0.5 s
  // opening, so the opening is still running in both cases; a fourth would end it and miss the
  // situation under test.
  const Case cases[] = {{"shown again during the closing", 1}, {"shown again after the closing", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new window per case, so that no alpha, position or measurement carries over from the one
    // before.
    UIWindow* window = ui().GetNewWindow("TestMoveWindow");
    auto* move = AnimationOf<tv::WindowAnimationMove>(window);
    window->Show();
    Frames(1);
    window->Hide();
    Frames(c.closingFrames);
    ASSERT_TRUE(move->isPlayingShow) << "the opening still plays";
    window->Show();
    // Enough for the rest of the opening and for a whole closing, so a fade left running would
    // show up in the alpha by now.
    Frames(5);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_FALSE(Locked());
    EXPECT_FLOAT_EQ(move->canvasGroup->Alpha(), 1.0f);
    ExpectNear(move->mRoot->Position(), move->mEndPosition, "in place");
    ui().RemoveWindow(window);
    Frames(1);
  }
}

// ---------------------------------------------------------------- PopupBelow

TEST_F(WindowAnimationTest, PopupBelowRisesPastItsPlaceAndSettlesAndNeverLocksOnClosing) {
  UIWindow* window = ui().ShowWindow("TestPopupWindow");
  auto* popup = AnimationOf<tv::WindowAnimationPopupBelow>(window);
  ASSERT_NE(popup, nullptr);
  engine::RectTransform& panel = *popup->mRoot;
  // mSrcPos keeps the resting place. The panel is 300 high, so it starts at 100 − 300 = −200.
  EXPECT_EQ(popup->mSrcPos, (Vector2{10, 100}));
  EXPECT_EQ(panel.AnchoredPosition(), (Vector2{10, -200})) << "one own height lower";
  EXPECT_TRUE(Locked());
  // 0.5² = 0.25, so y is −200 + 87.5 = −112.5. The rise aims at 150, which is 50 above the resting
  // place.
  Frames(1);  // 0.1 of 0.2 s, quadratic ease-in: a quarter of the way to 150
  EXPECT_NEAR(panel.AnchoredPosition().y, -200 + 350 * 0.25f, 1e-3f);
  Frames(1);
  EXPECT_NEAR(panel.AnchoredPosition().y, 150.0f, 1e-3f);
  // The last 0.1 s brings the panel down from 150 to 100, and only then is the lock released.
  Frames(1);
  EXPECT_EQ(panel.AnchoredPosition(), (Vector2{10, 100}));
  EXPECT_FALSE(Locked());
  EXPECT_EQ(TakeEvents().back(), "TestPopupWindow.OnShowFinished");

  // No frame passes between Hide and the checks: this closing has no duration, so the window is
  // gone and OnHideFinished has been raised when the call returns.
  window->Hide();
  EXPECT_FALSE(window->IsVisible());
  EXPECT_TRUE(lock().lockSet.empty());
  EXPECT_EQ(TakeEvents(), (Names{"TestPopupWindow.OnHideFinished"}));
}

// Hide does not cancel the opening. The window disappears at once, but the lock taken by the
// opening is released only when the opening ends at 0.3 s, so OnShowFinished arrives after
// OnHideFinished.
TEST_F(WindowAnimationTest, APopupBelowHiddenMidOpeningStillUnlocks) {
  UIWindow* window = ui().ShowWindow("TestPopupWindow");
  Frames(1);
  // Drops the events of the opening so far, so that the later comparison holds only what follows
  // Hide.
  TakeEvents();
  window->Hide();
  EXPECT_FALSE(window->IsVisible());
  EXPECT_EQ(lock().lockSet, (Names{"TestPopupWindow"})) << "the opening's hold";
  Frames(2);
  EXPECT_FALSE(Locked());
  EXPECT_EQ(TakeEvents(), (Names{"TestPopupWindow.OnHideFinished", "TestPopupWindow.OnShowFinished"}));
  EXPECT_EQ(AnimationOf<tv::WindowAnimationPopupBelow>(window)->mRoot->AnchoredPosition(),
            (Vector2{10, 100}));
}

// ---------------------------------------------------------------- Scale

TEST_F(WindowAnimationTest, ScaleGrowsOvershootsAndSettlesWithTheSoundAtTwoTenths) {
  UIWindow* window = ui().ShowWindow("TestScaleWindow");
  auto* scale = AnimationOf<tv::WindowAnimationScale>(window);
  ASSERT_NE(scale, nullptr);
  engine::Transform& panel = *scale->mRoot;
  EXPECT_EQ(panel.LocalScale(), Vector3::Zero());
  // The resting scale is remembered before the panel is set to zero; the overshoot and the
  // settling are computed from it.
  EXPECT_EQ(scale->mSrcScale, (Vector3{2, 2, 1}));
  Frames(1);
  EXPECT_EQ(PopupSounds(), 0u) << "not at the start";
  EXPECT_GT(panel.LocalScale().x, 0.0f);
  // At 0.2 s the growth reaches its peak and the sound plays. One frame earlier the count must
  // still be 0, which pins the cue to the peak and not to the start.
  Frames(1);
  EXPECT_EQ(PopupSounds(), 1u);
  ExpectNear(panel.LocalScale(), {2.2f, 2.2f, 1.1f}, "1.1 × the resting scale");
  EXPECT_TRUE(Locked());
  // The third 0.1 s shrinks the panel from 1.1 times back to its resting scale and ends the
  // opening.
  Frames(1);
  ExpectNear(panel.LocalScale(), {2, 2, 1}, "settled");
  EXPECT_FALSE(Locked());
  EXPECT_EQ(PopupSounds(), 1u);

  // The closing swells to 1.05 times in its first 0.1 s and shrinks during the other 0.2 s.
  window->Hide();
  Frames(1);
  ExpectNear(panel.LocalScale(), {2.1f, 2.1f, 1.05f}, "1.05 × first");
  Frames(2);
  EXPECT_FALSE(window->IsVisible());
  // Restored although the window is hidden, so that the next opening finds the true scale and not
  // zero.
  EXPECT_EQ(panel.LocalScale(), (Vector3{2, 2, 1})) << "the resting scale is put back";
  EXPECT_FALSE(Locked());
}

// Show during a closing must first complete that closing, with its reset and its OnHideFinished,
// and then begin the opening, all within the one call.
TEST_F(WindowAnimationTest, ShowingAHalfClosedScaleWindowFinishesTheCloseThenGrowsFromZero) {
  auto* window = dynamic_cast<RecordingWindow*>(ui().ShowWindow("TestScaleWindow"));
  engine::Transform& panel = *AnimationOf<tv::WindowAnimationScale>(window)->mRoot;
  Frames(3);
  Vector3 scaleWhenHidden;
  // The restored scale can be seen only from this hook: when Show returns, the new opening has
  // already set the panel to zero.
  window->afterHidden = [&] { scaleWhenHidden = panel.LocalScale(); };
  window->Hide();
  Frames(2);
  TakeEvents();
  window->Show();
  EXPECT_EQ(scaleWhenHidden, (Vector3{2, 2, 1}));
  EXPECT_EQ(panel.LocalScale(), Vector3::Zero());
  // A single entry means the closing gave up its hold before the opening took its own. Two would
  // mean that the closing's hold was still there.
  EXPECT_EQ(lock().lockSet, (Names{"TestScaleWindow"}));
  Frames(3);
  EXPECT_EQ(panel.LocalScale(), (Vector3{2, 2, 1}));
  EXPECT_EQ(TakeEvents(), (Names{"TestScaleWindow.OnHideFinished", "TestScaleWindow.OnShowEffectObject",
                                 "TestScaleWindow.OnShowFinished"}));
}

// Guards the remembered scale: a closing that starts from a part-grown panel must neither take
// that size as the resting one nor leave it behind.
TEST_F(WindowAnimationTest, AScaleWindowHiddenWhileOpeningOpensToItsFullSizeNextTime) {
  UIWindow* window = ui().ShowWindow("TestScaleWindow");
  engine::Transform& panel = *AnimationOf<tv::WindowAnimationScale>(window)->mRoot;
  Frames(1);
  ASSERT_LT(panel.LocalScale().x, 2.0f);
  TakeEvents();
  window->Hide();  // part-grown
  // Opening and closing each add their own entry under the same name, so the window stays locked
  // until both have ended.
  EXPECT_EQ(lock().lockSet, (Names{"TestScaleWindow", "TestScaleWindow"}));
  // The opening ends at 0.3 s. The closing began at 0.1 s and ends at 0.4 s, hence OnShowFinished
  // before OnHideFinished.
  Frames(4);
  EXPECT_EQ(TakeEvents(), (Names{"TestScaleWindow.OnShowFinished", "TestScaleWindow.OnHideFinished"}))
      << "the opening still runs to its end";
  EXPECT_FALSE(Locked());
  EXPECT_EQ(panel.LocalScale(), (Vector3{2, 2, 1}));

  window->Show();
  Frames(3);
  EXPECT_EQ(panel.LocalScale(), (Vector3{2, 2, 1}));
}

TEST_F(WindowAnimationTest, ScaleGrowsFromAndShrinksToTheStartPosition) {
  // Fetched without being shown, because the start position has to be set before the opening uses
  // it.
  UIWindow* window = ui().GetWindow("TestScaleWindow");
  auto* scale = AnimationOf<tv::WindowAnimationScale>(window);
  ExpectNear(scale->mStartPosition, scale->mEndPosition, "in place by default");
  // Copied before the start is changed, so that the check after the opening compares with the
  // original place.
  const Vector3 rest = scale->mEndPosition;
  scale->SetStartPosition({100, 200, 0});
  EXPECT_EQ(scale->mStartPosition, (Vector3{100, 200, 0}));
  window->Show();
  ExpectNear(scale->mRoot->Position(), {100, 200, 0}, "grows from the start");
  Frames(3);
  ExpectNear(scale->mRoot->Position(), rest, "to its place");
  window->Hide();
  Frames(3);
  ExpectNear(scale->mRoot->Position(), {100, 200, 0}, "shrinks to the start; the position is not put back");
}

// ---------------------------------------------------------------- Time and Fade

class TimedAnimationTest : public WindowAnimationTest, public testing::WithParamInterface<const char*> {};

// Runs for both the plain timed window and the fading one. The cast to WindowAnimationTime must
// succeed for each, so the fading animation has to be a kind of timed one.
TEST_P(TimedAnimationTest, OpensAtOnceAndClosesDurationScaledSecondsAfterHide) {
  UIWindow* window = ui().ShowWindow(GetParam());
  const std::string name = GetParam();
  auto* timed = AnimationOf<tv::WindowAnimationTime>(window);
  ASSERT_NE(timed, nullptr);
  EXPECT_FLOAT_EQ(timed->duration, 0.2f);
  EXPECT_FALSE(Locked());
  EXPECT_EQ(TakeEvents().back(), name + ".OnShowFinished");

  // 0.1 s into the run: no play has started, so nothing counts as playing and Hide closes.
  EXPECT_FALSE(timed->IsHideAnimationPlaying());
  window->Hide();
  EXPECT_TRUE(Locked());
  // The question is put to the window here and to the animation before Hide: the wait counts as a
  // playing closing only once Hide has begun it.
  EXPECT_TRUE(window->IsHideAnimationPlaying());
  Frames(1);
  EXPECT_TRUE(window->IsVisible());
  // The second frame completes the 0.2 s, and the window closes and unlocks together.
  Frames(1);
  EXPECT_FALSE(window->IsVisible());
  EXPECT_FALSE(Locked());
  EXPECT_EQ(TakeEvents(), (Names{name + ".OnHideFinished"}));

  // The scaled clock: half speed takes twice the frames.
  window->Show();
  runtime().SetTimeScale(0.5f);
  window->Hide();
  // Each 0.1 s frame now adds 0.05 s, so three frames give 0.15 s and the fourth reaches the 0.2
  // s.
  Frames(3);
  EXPECT_TRUE(window->IsVisible());
  Frames(1);
  EXPECT_FALSE(window->IsVisible());
  EXPECT_FALSE(Locked());
}

// Half of the wait is left when Show is called. It has to raise OnHideFinished at once and then
// open, which for this kind is also immediate, so the three events come without a frame in
// between.
TEST_P(TimedAnimationTest, ShowingDuringTheWaitFinishesTheCloseAtOnce) {
  UIWindow* window = ui().ShowWindow(GetParam());
  const std::string name = GetParam();
  window->Hide();
  Frames(1);
  TakeEvents();
  window->Show();
  EXPECT_EQ(TakeEvents(),
            (Names{name + ".OnHideFinished", name + ".OnShowEffectObject", name + ".OnShowFinished"}));
  EXPECT_TRUE(window->IsVisible());
  EXPECT_FALSE(Locked());
  // Goes well past the 0.1 s that was left of the wait. A wait that was still running would hide
  // the reopened window here.
  Frames(3);
  EXPECT_TRUE(window->IsVisible()) << "the stopped wait does not close it later";
  EXPECT_TRUE(TakeEvents().empty());
}

INSTANTIATE_TEST_SUITE_P(TimeAndFade, TimedAnimationTest,
                         testing::Values("TestTimeWindow", "TestFadeWindow"));

// The components are added bare, so they have no panel to move. Animations and the base class
// alike must then report completion within the call and leave no lock, or the window could never
// finish opening.
TEST_F(WindowAnimationTest, WithoutAMovingPartTheWindowOpensAndClosesAtOnce) {
  const std::vector<std::function<tv::WindowAnimation*(engine::Object&)>> kinds = {
      [](engine::Object& o) { return o.AddComponent<tv::WindowAnimationMove>(); },
      [](engine::Object& o) { return o.AddComponent<tv::WindowAnimationPopupBelow>(); },
      [](engine::Object& o) { return o.AddComponent<tv::WindowAnimationScale>(); },
      [](engine::Object& o) { return o.AddComponent<tv::WindowAnimation>(); },
  };
  for (size_t i = 0; i < kinds.size(); ++i) {
    // The index is the only thing that tells the kinds apart in a failure message.
    SCOPED_TRACE(i);
    UIWindow* window = ui().GetNewWindow("TestNormalB");
    window->windowAnimation = kinds[i](window->GetObject());
    // Clears whatever was recorded before this window is shown, including events from the previous
    // round.
    TakeEvents();
    window->Show();
    window->Hide();
    EXPECT_TRUE(lock().lockSet.empty());
    EXPECT_EQ(TakeEvents(), (Names{"TestNormalB.OnShowEffectObject", "TestNormalB.OnShowFinished",
                                   "TestNormalB.OnHideFinished"}));
    ui().RemoveWindow(window);
  }
}

// ---------------------------------------------------------------- exactly once

TEST_F(WindowAnimationTest, ACompletedSequenceIsKilledAfterwards) {
  // The closings' reset step relies on this order: end, then the kill notification, each once.
  Names order;
  engine::Sequence sequence = engine::TweenManager::Of(runtime()).NewSequence();
  sequence.AppendWait(0.1f);
  sequence.AppendCall([&] { order.push_back("end"); });
  sequence.OnComplete([&] { order.push_back("complete"); });
  sequence.OnKill([&] { order.push_back("kill"); });
  // The sequence needs only 0.1 s; the extra frames would reveal a callback that ran a second
  // time.
  Frames(3);
  EXPECT_EQ(order, (Names{"end", "complete", "kill"}));
}

TEST_F(WindowAnimationTest, EveryStartedClosingRunsItsCompletionOnce) {
  // Plays lets the closing run out, Stopped interrupts it through StopHideAnimation, and
  // WindowDestroyed removes the window while it runs. The popup window appears only with Plays, as
  // its closing ends at once and cannot be interrupted.
  enum class Ending { Plays, Stopped, WindowDestroyed };
  struct Case {
    const char* window;
    Ending ending;
  };
  const Case cases[] = {
      {"TestMoveWindow", Ending::Plays},           {"TestMoveWindow", Ending::Stopped},
      {"TestMoveWindow", Ending::WindowDestroyed}, {"TestScaleWindow", Ending::Plays},
      {"TestScaleWindow", Ending::Stopped},        {"TestScaleWindow", Ending::WindowDestroyed},
      {"TestTimeWindow", Ending::Plays},           {"TestTimeWindow", Ending::Stopped},
      {"TestTimeWindow", Ending::WindowDestroyed}, {"TestPopupWindow", Ending::Plays},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + std::to_string(static_cast<int>(c.ending)));
    UIWindow* window = ui().ShowWindow(c.window);
    // Longer than the slowest opening (0.5 s), so no opening is still running when the closing
    // starts.
    Frames(6);
    tv::WindowAnimation& animation = *window->windowAnimation;
    int completions = 0;
    // Called on the animation directly and not through Hide, so the completion is the test's own
    // counter.
    animation.PlayHideAnimation([&] { ++completions; });
    // 0.1 s is less than the shortest timed closing here (0.2 s), so the interruption falls in the
    // middle of it.
    Frames(1);
    if (c.ending == Ending::Stopped) animation.StopHideAnimation();
    if (c.ending == Ending::WindowDestroyed) ui().RemoveWindow(window);
    // Long enough for an uninterrupted closing to end, and for a stopped one to betray itself by
    // completing twice.
    Frames(4);
    EXPECT_EQ(completions, 1);
    // The animation belongs to the window, so the reference must not be used once the window has
    // been removed.
    if (c.ending != Ending::WindowDestroyed) {
      EXPECT_FALSE(animation.IsHideAnimationPlaying());
      ui().RemoveWindow(window);
    }
    Frames(1);
  }
}

// Covers removal during both phases. The lock is checked once at the end, so a hold left behind by
// either removal makes it fail.
TEST_F(WindowAnimationTest, ADestroyedWindowReleasesItsLockAndTouchesNothing) {
  for (const char* name : {"TestMoveWindow", "TestScaleWindow", "TestPopupWindow", "TestTimeWindow"}) {
    SCOPED_TRACE(name);
    // Destroyed mid-opening.
    ui().RemoveWindow(ui().ShowWindow(name));
    Frames(1);
    // Destroyed mid-closing.
    UIWindow* window = ui().ShowWindow(name);
    // Lets the second window finish its opening, so that the next removal meets a closing only.
    Frames(6);
    window->Hide();
    Frames(1);
    ui().RemoveWindow(window);
    // Drops what was recorded up to and including the removal. Only events from the four frames
    // after it count, when a surviving animation would still reach its end.
    TakeEvents();
    Frames(4);
    EXPECT_TRUE(lock().lockSet.empty());
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(TakeEvents().empty()) << "no hook runs on a destroyed window";
  }
}

}  // namespace
}  // namespace ui_window_tests
