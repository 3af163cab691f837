/*
 * Checks how four button behaviours answer presses, holds and releases, on a runtime whose clock
 * moves only by the frames a test steps. Each button is a small image in the middle of a canvas.
 * Input reaches it either through the injector, which needs a frame to deliver it, or by calling
 * the pointer handlers directly, which takes effect at once. Listeners append to a call list, and
 * the tests compare that list, with its order and times, to the expected one. The last test loads
 * the behaviours from a template and copies the result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/AudioManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "framework/FrameworkLog.h"
#include "framework/RegisterTypes.h"
#include "framework/UtilityAssembly.h"
#include "support/TestWorld.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "ui/ButtonAnim.h"
#include "ui/ButtonSound.h"
#include "ui/CustomButton.h"
#include "ui/RegisterButtonTypes.h"
#include "ui/RepeatButton.h"

namespace {

using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;
using Calls = std::vector<std::string>;

// The button reaches 50 units sideways and 20 up and down from this point; kOffButton lies 400 and
// 200 units away, well outside it.
constexpr Vector2 kOnButton{500, 250};
constexpr Vector2 kOffButton{900, 450};

class ButtonTest : public testing_support::WorldTest {
 protected:
  // Registration has to come before any test builds a button or loads a template that names one of
  // these classes.
  ButtonTest() {
    ui_tests::PrepareUi(runtime());
    tv::Utility::Assembly::UseRegistry(nullptr);
    tv::framework::RegisterTypes();
    tv::FrameworkLog::SetLogHelper(nullptr);
    tv::ui::RegisterButtonTypes();
  }

  // A 100 x 40 image at the screen's centre; the behaviour is added while the object is inactive so
  // that settings made in `setup` are in place for its creation hook.
  template <class B>
  B* MakeButton(const std::function<void(B&)>& setup = {}) {
    // Made on first use and then shared, so every button of one test sits at the same place on the
    // same canvas.
    if (!canvas_) canvas_ = ui_tests::MakeCanvas(runtime());
    engine::Object& object =
        ui_tests::MakeGraphic<engine::Image>(runtime(), &canvas_->GetObject(), "Btn", {100, 40})->GetObject();
    object.SetActive(false);
    B* behaviour = object.AddComponent<B>();
    if (setup) setup(*behaviour);
    object.SetActive(true);
    return behaviour;
  }

  // A length of 0 delivers queued input without moving the clock.
  void Step(double seconds) { runtime().Step(seconds); }

  engine::Canvas* canvas_ = nullptr;
};

// ---------------------------------------------------------------- ButtonAnim

struct AnimCase {
  // Kept as a plain number so that a case can hold values without a preset, such as 3 and -1, and
  // cast them to the enum.
  int32_t type;
  float down;    // factor of the resting scale while pressed
  float spring;  // overshoot on release; 0 for a type without a preset
};

class ButtonAnimTest : public ButtonTest, public ::testing::WithParamInterface<AnimCase> {};

// For type 0 the scale goes from 2 to 2 * 0.97 = 1.94 on the press, to 2 * 1.015 = 2.03 on the
// release, and back to 2. Resting at 2 instead of 1 shows that the factors multiply the object's
// own scale and do not replace it.
TEST_P(ButtonAnimTest, PressAndReleaseFollowThePresetFromTheRestingScaleTakenAtCreation) {
  const AnimCase c = GetParam();
  auto* anim = MakeButton<tv::ButtonAnim>([&](tv::ButtonAnim& a) {
    a.btnAnimType = static_cast<tv::ButtonAnim::ButtonAnimType>(c.type);
    a.GetTransform().SetLocalScale({2, 2, 2});
  });
  engine::Transform& transform = anim->GetTransform();
  EXPECT_EQ(anim->transScale, (Vector3{2, 2, 2}));
  const auto scaleX = [&] { return transform.LocalScale().x; };

  ui_tests::Inject(runtime()).Press(0, kOnButton);
  Step(0);  // the press arrives; its tween moves from the next frame
  Step(0.14);
  // Without a preset the press must leave the scale alone, so the resting 2 is expected
  // throughout.
  const float pressed = c.spring > 0 ? 2 * c.down : 2;
  EXPECT_NEAR(scaleX(), pressed, 1e-4f);
  EXPECT_EQ(transform.LocalScale(), (Vector3{scaleX(), scaleX(), scaleX()}));
  ui_tests::Inject(runtime()).Release(0);
  Step(0);
  Step(0.13);
  // The release has two legs, and this frame ends at the peak of the first. One frame of 0.26 s
  // would skip past the overshoot unseen.
  EXPECT_NEAR(scaleX(), c.spring > 0 ? 2 * c.spring : 2, 1e-4f);
  Step(0.13);
  EXPECT_NEAR(scaleX(), 2, 1e-4f);
  // A type without a preset logs one warning for the whole press and release, not one for each.
  EXPECT_EQ(log().Count(LogLevel::Warning), c.spring > 0 ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Presets, ButtonAnimTest,
                         ::testing::Values(AnimCase{0, 0.97f, 1.015f}, AnimCase{1, 0.93f, 1.05f},
                                           AnimCase{2, 0.8f, 1.05f}, AnimCase{3, 0, 0}, AnimCase{-1, 0, 0}));

TEST_F(ButtonTest, ButtonAnimKeepsTheScaleItSawAtCreation) {
  auto* anim = MakeButton<tv::ButtonAnim>([](tv::ButtonAnim& a) {
    a.GetTransform().SetLocalScale({2, 2, 2});
  });
  // Changed after creation, so it must not count: the press gives 2 * 0.93 = 1.86, where a scale
  // read at the press would give 3 * 0.93 = 2.79.
  anim->GetTransform().SetLocalScale({3, 3, 3});
  engine::PointerEvent event;
  // Called directly, so no zero-length frame is needed before the tween starts.
  anim->OnPointerDown(event);
  Step(0.14);
  EXPECT_NEAR(anim->GetTransform().LocalScale().x, 1.86f, 1e-4f);
  EXPECT_EQ(tv::ButtonAnim::Vector3Mul({1, 2, 3}, {4, 5, 6}), (Vector3{4, 10, 18}));
}

// ---------------------------------------------------------------- ButtonSound

TEST_F(ButtonTest, ButtonSoundPlaysTheCueOfItsTypeOnClick) {
  struct Case {
    int32_t type;
    std::string cue;  // empty: silent
  };
  for (const Case& c : {Case{0, "ui_common_button"}, Case{1, "ui_common_button_back"},
                        Case{2, "ui_common_tab"}, Case{3, "ui_common_select"}, Case{4, ""}}) {
    auto* sound = MakeButton<tv::ButtonSound>(
        [&](tv::ButtonSound& s) { s.btnSoundType = static_cast<tv::ButtonSound::BtnSoundType>(c.type); });
    auto& audio = runtime().Service<engine::AudioManager>();
    // Records pile up over the cases of this loop, so each case compares with the count before its
    // own tap.
    const size_t before = audio.Records().size();
    // The press lands in the first of the two frames below and the release, which makes the click,
    // in the second.
    ui_tests::Inject(runtime()).Tap(kOnButton);
    Frames(2);
    if (c.cue.empty()) {
      EXPECT_EQ(audio.Records().size(), before) << c.type;
    } else {
      ASSERT_EQ(audio.Records().size(), before + 1) << c.type;
      EXPECT_EQ(audio.Records().back().call, engine::AudioCall::PlaySound);
      EXPECT_EQ(audio.Records().back().cue, c.cue);
    }
    // The next case puts its button on the same spot; with this one still there, two buttons would
    // lie under the tap.
    runtime().DestroyNow(&sound->GetObject());
  }
}

// ---------------------------------------------------------------- CustomButton

class CustomButtonTest : public ButtonTest {
 protected:
  CustomButtonTest() {
    button_ = MakeButton<tv::CustomButton>();
    button_->OnLongPress().Add([this] { Note("long"); });
    button_->OnClickPointerUp().Add([this] { Note("up"); });
    button_->onClick.Add([this] { Note("click"); });
  }
  // Rounds to the nearest tenth, so a tiny error in the summed frame times does not change the
  // text: 0.7 s gives 7.5 before the cut and reads "@7".
  void Note(const std::string& what) {
    const double since = runtime().Time() - pressTime_;
    calls_.push_back(what + "@" + std::to_string(static_cast<int>(since * 10 + 0.5)));
  }
  // Presses in a zero-length frame, then runs frames of the given lengths.
  void PressThen(const std::vector<double>& frames) {
    ui_tests::Inject(runtime()).Press(0, kOnButton);
    Step(0);
    // The zero-length frame did not move the clock, so this is the time at which the press was
    // handled.
    pressTime_ = runtime().Time();
    for (double seconds : frames) Step(seconds);
  }
  void Release() {
    ui_tests::Inject(runtime()).Release(0);
    Step(0);
  }

  tv::CustomButton* button_ = nullptr;
  double pressTime_ = 0;
  Calls calls_;  // "what@tenths of a second after the press"
};

// Each of these presses at time 0, where a frame's time is exactly what it reads.
TEST_F(CustomButtonTest, AShortPressGivesPointerUpAndClick) {
  // Held for 0.5 s, short of the 0.6 s a long press takes by default. Quarters add up without
  // rounding error.
  PressThen({0.25, 0.25});
  Release();
  EXPECT_EQ(calls_, (Calls{"up@5", "click@5"}));
}

TEST_F(CustomButtonTest, ALongPressFiresOnceStrictlyAfterItsTimeAndSwallowsTheClick) {
  PressThen({0.3, 0.3});  // exactly 0.6 s: not yet
  EXPECT_TRUE(calls_.empty());
  Step(0.1);
  EXPECT_EQ(calls_, Calls{"long@7"});
  // Takes the hold to 1.2 s, twice the long-press time, to show that it does not fire a second
  // time.
  Step(0.5);
  Release();
  EXPECT_EQ(calls_, (Calls{"long@7", "up@12"}));
}

TEST_F(CustomButtonTest, LeavingTheButtonCancelsAPendingLongPress) {
  PressThen({0.3});
  ui_tests::Inject(runtime()).Move(0, kOffButton);
  Step(0.1);
  EXPECT_FALSE(button_->m_isStartPress);
  // Brings the time since the press to 1.4 s; a long press still pending would fire in this frame.
  Step(1.0);
  Release();
  EXPECT_EQ(calls_, Calls{"up@14"}) << "released outside: no click, by the toolkit's rule";
}

TEST_F(CustomButtonTest, TheLongPressTimeIsSettableAndRunsOnTheScaledClock) {
  button_->SetLongPressTime(1.0f);
  runtime().SetTimeScale(2);
  PressThen({0.25, 0.25});  // 1.0 scaled seconds: not yet
  EXPECT_TRUE(calls_.empty());
  // Adds 0.1 scaled seconds, which makes 1.1. Note reads the same scaled clock, hence "@11" after
  // only 0.55 s of real time.
  Step(0.05);
  EXPECT_EQ(calls_, Calls{"long@11"});
}

TEST_F(CustomButtonTest, TheToolkitButtonHandlesEachEventFirst) {
  // Both flags start as the opposite of what is expected, so the test also fails if the listener
  // never runs.
  bool downAtUp = true;
  bool insideAtUp = false;
  button_->OnClickPointerUp().Add([&] {
    downAtUp = button_->IsPointerDown();
    insideAtUp = button_->IsPointerInside();
  });
  PressThen({0.1});
  EXPECT_TRUE(button_->IsPointerDown());
  Release();
  EXPECT_FALSE(downAtUp);
  EXPECT_TRUE(insideAtUp);

  // Replacing an event drops its listeners.
  tv::CustomButton::ButtonEvent replacement;
  replacement.Add([this] { Note("new long"); });
  button_->SetOnLongPress(std::move(replacement));
  calls_.clear();
  // This press starts at 0.1 s, but PressThen takes its start time anew, so the label counts from
  // the press. The missing "long@7" shows that the old listener is gone.
  PressThen({0.7});
  EXPECT_EQ(calls_, Calls{"new long@7"});
}

// ---------------------------------------------------------------- RepeatButton

// A repeat button recording its calls; the parameter, when given, is the case of a parameterised suite.
template <class... Param>
class RepeatButtonFixture : public ButtonTest, public ::testing::WithParamInterface<Param>... {
 protected:
  // With an empty Param pack the fixture has no parameter base and serves TEST_F; with one type it
  // gains GetParam for TEST_P. The three listeners share one list so that their order can be
  // compared.
  RepeatButtonFixture() {
    button_ = MakeButton<tv::RepeatButton>();
    button_->onPress.Add([this] { calls_.push_back("press"); });
    button_->onRelease.Add([this] { calls_.push_back("release"); });
    button_->onClick.Add([this] { calls_.push_back("click"); });
  }
  tv::RepeatButton* button_ = nullptr;
  // A default event handed straight to the handlers, which bypasses the injector and the frame it
  // needs.
  engine::PointerEvent event_;
  Calls calls_;
};
using RepeatButtonTest = RepeatButtonFixture<>;

// Each case presses at time 0 with frames of 0.1 s, so 0.2 s is exactly the interval.
using RepeatHoldTest = RepeatButtonFixture<bool>;

TEST_P(RepeatHoldTest, HoldingASecondFiresEveryFramePastTheIntervalOrOnceWhenAskedTo) {
  const bool once = GetParam();
  button_->invokeOnce = once;
  button_->OnPointerDown(event_);
  std::vector<int> pressFrames;
  for (int frame = 1; frame <= 10; ++frame) {
    // Comparing sizes around a single frame tells in which frames onPress fired: frame 3 ends at
    // 0.3 s, the first time past the 0.2 s interval.
    const size_t before = calls_.size();
    Frames(1);
    if (calls_.size() > before) pressFrames.push_back(frame);
  }
  if (once)
    EXPECT_EQ(pressFrames, std::vector<int>{3});
  else
    EXPECT_EQ(pressFrames, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10})) << "0.2 s itself is not past";
  button_->OnPointerUp(event_);
  EXPECT_EQ(calls_.back(), "release") << "a long hold is no click";
  // The release must clear this mark, or the next hold would start as if it had already fired.
  EXPECT_FALSE(button_->hadInvoke);
}

INSTANTIATE_TEST_SUITE_P(InvokeOnce, RepeatHoldTest, ::testing::Bool());

struct ReleaseCase {
  // Whether the pointer leaves the button one frame before it is released.
  bool exitFirst;
  int frames;  // of 0.1 s between press and release
  Calls expected;
};

using RepeatReleaseTest = RepeatButtonFixture<ReleaseCase>;

// Leaving fires a release of its own and ends the hold, but the click still depends on the time
// since the press. With an exit and 3 frames, the exit comes at 0.2 s, no press fires at 0.3 s,
// and the late release gives no click. With an exit and 1 frame, the release at 0.1 s still
// clicks.
TEST_P(RepeatReleaseTest, ReleaseAndExitFireReleaseAndAReleaseWithinTheIntervalClicks) {
  const ReleaseCase& c = GetParam();
  button_->OnPointerDown(event_);
  // Runs no frame at all when the case has a single one, so the exit then follows the press at
  // once.
  Frames(c.frames - 1);
  if (c.exitFirst) {
    button_->OnPointerExit(event_);
    EXPECT_FALSE(button_->isPointerDown);
  }
  Frames(1);
  button_->OnPointerUp(event_);
  EXPECT_EQ(calls_, c.expected);
  EXPECT_FALSE(button_->isPointerDown);
}

INSTANTIATE_TEST_SUITE_P(Cases, RepeatReleaseTest,
                         ::testing::Values(ReleaseCase{false, 1, {"release", "click"}},
                                           ReleaseCase{false, 2, {"release", "click"}},
                                           ReleaseCase{false, 3, {"press", "release"}},
                                           ReleaseCase{true, 1, {"release", "release", "click"}},
                                           ReleaseCase{true, 3, {"release", "release"}}));

TEST_F(RepeatButtonTest, HoldAndClickTimesRunOnTheScaledClock) {
  runtime().SetTimeScale(2);
  button_->OnPointerDown(event_);
  Frames(1, 0.08);  // 0.16 s scaled
  EXPECT_TRUE(calls_.empty());
  // Measured in real time, neither the press here nor the missing click below would come out,
  // since 0.16 s is within the interval.
  Frames(1, 0.08);  // 0.32 s scaled: past the interval, though only 0.16 s of real time
  EXPECT_EQ(calls_, Calls{"press"});
  button_->OnPointerUp(event_);
  EXPECT_EQ(calls_, (Calls{"press", "release"}))
      << "a hold past the interval on the scaled clock is no click";
}

TEST_F(RepeatButtonTest, ATapThroughTheEventSystemReleasesClicksAndReleasesOnLeaving) {
  ui_tests::Inject(runtime()).Tap(kOnButton);
  Frames(2);
  // The second release comes from the pointer leaving the button once the tap is over, after the
  // click.
  EXPECT_EQ(calls_, (Calls{"release", "click", "release"}));
}

TEST_F(RepeatButtonTest, AReleaseHandlerMayDestroyTheButton) {
  // Added after the recording listener, so "release" is noted before the button goes. A release
  // this early would normally click too; the missing "click" shows that OnPointerUp stops once its
  // object is destroyed. button_ dangles from then on and must not be touched.
  button_->onRelease.Add([this] { runtime().DestroyNow(&button_->GetObject()); });
  button_->OnPointerDown(event_);
  button_->OnPointerUp(event_);
  EXPECT_EQ(calls_, Calls{"release"});
}

// ---------------------------------------------------------------- registration

TEST_F(ButtonTest, TemplatesAttachTheButtonBehavioursWithTheirSettings) {
  // Looks each class up by its name and creates it as a Component, so a missing registration is
  // reported with the name concerned.
  for (const char* name : {"ButtonAnim", "ButtonSound", "CustomButton", "RepeatButton"})
    EXPECT_NE(engine::TypeRegistry::Global().CreateAs<engine::Component>(name), nullptr) << name;

  engine::AssetStore& store = runtime().Service<engine::AssetStore>();
  store.SetRoot(ui_tests::FixtureRoot().parent_path() / "buttons");
  const auto buttons = store.Load<engine::ObjectTemplate>("Buttons.prefab").Result();
  ASSERT_TRUE(buttons);
  engine::Object* built = engine::Instantiate(*buttons);
  ASSERT_NE(built, nullptr);
  // Copies the live object instead of the template, so both ways of making an instance are checked
  // against the same settings.
  engine::Object* copy = engine::Instantiate(*built);
  for (engine::Object* root : {built, copy}) {
    auto* custom = root->FindComponentBelow<tv::CustomButton>();
    ASSERT_NE(custom, nullptr);
    EXPECT_FLOAT_EQ(custom->m_longPressTime, 1.5f);
    EXPECT_FALSE(custom->Interactable());
    auto* anim = root->FindComponentBelow<tv::ButtonAnim>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->btnAnimType, tv::ButtonAnim::ButtonAnimType::Small);
    // The pointer must lead to the component's own preset; a copy that kept the address from the
    // object it was made from would fail here.
    EXPECT_EQ(anim->curAnim, &anim->anim_Small);
    EXPECT_EQ(root->FindComponentBelow<tv::ButtonSound>()->btnSoundType, tv::ButtonSound::BtnSoundType::Quit);
    auto* repeat = root->FindComponentBelow<tv::RepeatButton>();
    ASSERT_NE(repeat, nullptr);
    EXPECT_TRUE(repeat->invokeOnce);
    EXPECT_FLOAT_EQ(repeat->interval, 0.5f);
  }
  // Covers the load and both instantiations, so a setting that is dropped with a warning fails the
  // test even if no line above checks it.
  EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
}

}  // namespace
