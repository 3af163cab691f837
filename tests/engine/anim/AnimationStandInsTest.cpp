/*
 * Drives the three animation components frame by frame and checks what they report: the state
 * animator keeps a list of applied changes, while the clip player and the text animation raise an
 * end signal once a clip's length has passed. Each fixture builds one component on its own object
 * and, for the latter two, gathers the ended names in a list. Timing rests on frames of 0.1 s,
 * multiplied by the runtime's time scale. The last tests fill the same components from asset files
 * instead of by hand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/anim/AnimationDriver.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ClipSet.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/anim/StateAnimator.h"
#include "engine/anim/TextAnimation.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using Kind = AnimatorChange::Kind;

// An animator with two states and one parameter of each kind. No state is played here, so the
// first one added is the current one.
class StateAnimatorTest : public testing_support::EngineTest {
 protected:
  StateAnimatorTest() {
    animator_ = runtime().CreateObject("boat")->AddComponent<StateAnimator>();
    animator_->AddState("New State");
    animator_->AddState("dialog_shout_shake");
    // The last argument is the starting value, so this flag begins as true; the others start from
    // their defaults.
    animator_->AddParameter("wait", AnimatorParameterKind::Bool, 1);
    animator_->AddParameter("boatState", AnimatorParameterKind::Integer);
    animator_->AddParameter("speed", AnimatorParameterKind::Float);
    animator_->AddParameter("startMove", AnimatorParameterKind::Trigger);
    // Empties the list so that the tests see only the changes they make themselves.
    animator_->ClearChanges();
  }
  StateAnimator* animator_;
};

TEST_F(StateAnimatorTest, RecordsEveryAppliedChangeInOrder) {
  EXPECT_TRUE(animator_->GetBool("wait"));
  animator_->SetBool("wait", false);
  animator_->SetInteger("boatState", 2);
  animator_->SetFloat("speed", 1.5f);
  animator_->SetTrigger("startMove");
  EXPECT_TRUE(animator_->IsTriggerSet("startMove"));
  // Frames pass to show that time alone does not clear a trigger; it stays set until ResetTrigger.
  Frames(3);
  EXPECT_TRUE(animator_->IsTriggerSet("startMove"));  // no transitions consume it
  animator_->ResetTrigger("startMove");
  animator_->Play("dialog_shout_shake");
  animator_->SetEnabled(false);
  // A change is compared as kind, name and number: flags and the enabled state are written as 0 or
  // 1, and an enabled change has no parameter to name.
  EXPECT_EQ(animator_->Changes(), (std::vector<AnimatorChange>{{Kind::Bool, "wait", 0},
                                                               {Kind::Integer, "boatState", 2},
                                                               {Kind::Float, "speed", 1.5},
                                                               {Kind::Trigger, "startMove", 1},
                                                               {Kind::ResetTrigger, "startMove", 0},
                                                               {Kind::Play, "dialog_shout_shake", 0},
                                                               {Kind::Enabled, "", 0}}));
  EXPECT_FALSE(animator_->GetBool("wait"));
  EXPECT_EQ(animator_->GetInteger("boatState"), 2);
  EXPECT_EQ(animator_->GetFloat("speed"), 1.5f);
  EXPECT_EQ(animator_->CurrentState(), "dialog_shout_shake");
}

TEST_F(StateAnimatorTest, UndeclaredParametersAndStatesAreRefusedWithAWarning) {
  animator_->SetBool("boatState", true);  // declared, but as an integer
  animator_->SetInteger("missing", 1);
  animator_->Play("Nowhere");
  // Refused calls leave no trace in the list, so it holds only what took effect.
  EXPECT_TRUE(animator_->Changes().empty());
  EXPECT_EQ(animator_->CurrentState(), "New State");
  EXPECT_EQ(animator_->GetInteger("boatState"), 0);
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "Animator of 'boat': no flag parameter named 'boatState'"));
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "Animator of 'boat': no state named 'Nowhere'"));
  // One warning for each refused call: the flag of the wrong kind, the missing integer and the
  // unknown state.
  EXPECT_EQ(log().Count(LogLevel::Warning), 3u);
}

TEST_F(StateAnimatorTest, StateTimeFollowsScaledTimeAndRestartsOnPlay) {
  Frames(2);
  // Two frames of 0.1 s make 0.2; the next frame at scale 2 adds another 0.2, which gives 0.4.
  EXPECT_NEAR(animator_->StateTime(), 0.2, 1e-6);
  runtime().SetTimeScale(2);
  Frames(1);
  EXPECT_NEAR(animator_->StateTime(), 0.4, 1e-6);
  // Playing the state that is already current still sets its time back to 0.
  animator_->Play("New State");
  EXPECT_EQ(animator_->StateTime(), 0.0);
  runtime().SetTimeScale(0);
  Frames(5);
  EXPECT_EQ(animator_->StateTime(), 0.0);
}

// One half-second clip and one whose length is below zero, with the name of every ended clip kept
// in order.
class ClipPlayerTest : public testing_support::EngineTest {
 protected:
  ClipPlayerTest() {
    player_ = runtime().CreateObject("info")->AddComponent<ClipPlayer>();
    player_->AddClip("show", 0.5);
    player_->AddClip("flash", -1);  // counts as 0
    player_->OnEnd().Add([this](const std::string& name) { ended_.push_back(name); });
  }
  ClipPlayer* player_;
  std::vector<std::string> ended_;
};

TEST_F(ClipPlayerTest, PlaysFromTheStartAndEndsAtItsLengthInScaledTime) {
  ASSERT_TRUE(player_->Play("show"));
  // Four frames reach 0.4 s of the 0.5 s clip; the fifth ends it.
  Frames(4);
  EXPECT_TRUE(player_->IsPlaying("show"));
  Frames(1);
  EXPECT_FALSE(player_->IsPlaying());
  EXPECT_EQ(ended_, std::vector<std::string>{"show"});

  runtime().SetTimeScale(2);
  // At scale 2 a frame is worth 0.2 s. Two frames reach 0.4, the replay goes back to 0, and two
  // more reach 0.4 again. Without the restart the clip would have ended by then and the check for
  // playing would fail.
  player_->Play("show");
  Frames(2);
  player_->Play("show");  // back to the start
  Frames(2);
  EXPECT_TRUE(player_->IsPlaying());
  Frames(1);
  EXPECT_EQ(ended_, (std::vector<std::string>{"show", "show"}));

  // A clip of length 0 is still announced, by the next frame at the latest.
  player_->Play("flash");
  Frames(1);
  EXPECT_EQ(ended_.back(), "flash");
}

TEST_F(ClipPlayerTest, StopAndUnknownClipsRaiseNothing) {
  player_->Play("show");
  Frames(2);
  player_->Stop();
  EXPECT_FALSE(player_->Play("hide"));
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "Clip player of 'info': no clip named 'hide'"));
  // Ten frames are twice the clip's length, so a clip that had survived the stop would have ended
  // by now.
  Frames(10);
  EXPECT_TRUE(ended_.empty());
  EXPECT_EQ(player_->CurrentClip(), "");
}

// Neither an inactive object nor a disabled component uses up clip time, and neither cancels the
// clip: after twenty idle frames it still needs its full five.
TEST_F(ClipPlayerTest, OnlyAdvancesWhileActiveAndEnabled) {
  player_->Play("show");
  player_->GetObject().SetActive(false);
  Frames(10);
  player_->GetObject().SetActive(true);
  player_->SetEnabled(false);
  Frames(10);
  EXPECT_TRUE(ended_.empty());
  player_->SetEnabled(true);
  Frames(5);
  EXPECT_EQ(ended_, std::vector<std::string>{"show"});
}

// The end signal carries a preset's index, not its name, so the handler looks the name up. Indices
// follow the order of adding: show is 0 and shake is 1.
class TextAnimationTest : public testing_support::EngineTest {
 protected:
  TextAnimationTest() {
    text_ = runtime().CreateObject("dialogue")->AddComponent<TextAnimation>();
    text_->AddPreset("show", 1.0);
    text_->AddPreset("shake", 0.3);
    text_->OnEnd().Add([this](int32_t index) { ended_.push_back(text_->Presets()[index].name); });
  }
  TextAnimation* text_;
  std::vector<std::string> ended_;
};

TEST_F(TextAnimationTest, PresetsRunAtTheirSpeedAndEndInStartOrder) {
  // Speed divides the length: 1.0 at speed 2 and 0.3 at speed 0.6 both take 0.5 s. The two run
  // side by side and end in the same frame, so the order of the list is the order of starting.
  ASSERT_TRUE(text_->Play(0, 2));
  ASSERT_TRUE(text_->Play("shake", 0.6f));  // 0.5 s
  Frames(4);
  EXPECT_TRUE(ended_.empty());
  Frames(1);
  EXPECT_EQ(ended_, (std::vector<std::string>{"show", "shake"}));
  EXPECT_FALSE(text_->IsPlaying());
}

// The dialogue item plays its extra animation again after every end.
TEST_F(TextAnimationTest, AnEndHandlerMayPlayAgainAndStopAllRaisesNothing) {
  // Show ends on the tenth frame and this handler starts shake, which ends three frames later and
  // is started again. That last run is the one StopAll cuts off, so the list stays at two names.
  text_->OnEnd().Add([this](int32_t) { text_->Play("shake"); });
  text_->Play("show");
  Frames(10);
  Frames(3);
  EXPECT_EQ(ended_, (std::vector<std::string>{"show", "shake"}));
  EXPECT_TRUE(text_->IsPlaying(1));
  text_->StopAll();
  Frames(10);
  EXPECT_EQ(ended_.size(), 2u);
}

TEST_F(TextAnimationTest, BadPresetsAndSpeedsAreReported) {
  // With two presets, 2 and -1 are both out of range. Each refusal warns, and so does the bad
  // speed, although that one still plays; hence four warnings.
  EXPECT_FALSE(text_->Play(2));
  EXPECT_FALSE(text_->Play(-1));
  EXPECT_FALSE(text_->Play("wave"));
  EXPECT_TRUE(text_->Play(1, -3));  // at speed 1
  EXPECT_EQ(log().Count(LogLevel::Warning), 4u);
  Frames(3);
  EXPECT_EQ(ended_, std::vector<std::string>{"shake"});
}

TEST_F(TextAnimationTest, DestroyingItselfInAnEndHandlerIsSafe) {
  // Runs after the fixture's handler, which was added first and still reads the presets through
  // text_. In the other order it would read a destroyed component.
  text_->OnEnd().Add([this](int32_t) { runtime().DestroyNow(&text_->GetObject()); });
  text_->Play("shake");
  text_->Play("show", 3.4f);  // ends in the same update, after the destruction
  Frames(3);
  EXPECT_EQ(ended_, std::vector<std::string>{"shake"});
  // The driver must have let go of the component, and the frames that follow show that updating
  // goes on without it.
  EXPECT_EQ(runtime().Service<AnimationDriver>().Count(), 0u);
  Frames(2);
}

// The template forms: a controller for the animator, clip sets for the clip player and text animation.
class AnimationAssetsTest : public testing_support::EngineTest {
 protected:
  // The types are registered before the first Load. Without TV_SOURCE_DIR the fixtures are looked
  // for under the working directory, so the test must then run from the source root.
  AnimationAssetsTest() {
    RegisterAnimTypes();
    const char* root = std::getenv("TV_SOURCE_DIR");
    store_.SetRoot((root ? std::string(root) : std::string(".")) + "/tests/fixtures/motion");
  }
  AssetStore& store_ = runtime().Service<AssetStore>();
};

TEST_F(AnimationAssetsTest, ControllersAndClipSetsLoadByKeyAndFillTheComponents) {
  // A malformed parameter in the file costs a warning, not the whole controller.
  auto controller = store_.Load<AnimatorController>("Anim/boat").Result();
  ASSERT_TRUE(controller);
  EXPECT_TRUE(log().Contains(LogLevel::Warning,
                             "Animator controller 'boat': a parameter needs a text \"name\" "
                             "and a \"type\" of bool, int, float or trigger"));
  auto* animator = runtime().CreateObject("Boat")->AddComponent<StateAnimator>();
  animator->SetController(controller);
  EXPECT_EQ(animator->CurrentState(), "New State");
  EXPECT_EQ(animator->States().size(), 3u);
  // These values come from the controller, since nothing has set them on the component yet.
  EXPECT_EQ(animator->GetInteger("boatState"), 2);
  EXPECT_TRUE(animator->GetBool("wait"));
  animator->SetInteger("boatState", 1);
  EXPECT_EQ(animator->Changes().back(), (AnimatorChange{Kind::Integer, "boatState", 1}));

  auto clips = store_.Load<ClipSet>("Anim/dialogue").Result();
  ASSERT_TRUE(clips);
  EXPECT_EQ(clips->Clips(), (std::vector<NamedClip>{{"show", 1.0}, {"shout", 0.4}, {"fade", 0}}));
  auto* text = runtime().CreateObject("Dialogue")->AddComponent<TextAnimation>();
  text->SetPresetSet(clips);
  // Presets take the order of the clips in the set, so index 1 is the second clip.
  EXPECT_EQ(text->Presets()[1].name, "shout");
  auto* player = runtime().CreateObject("Info")->AddComponent<ClipPlayer>();
  // A play request made before there are clips does not keep a later set from working.
  player->Play("none");
  player->SetClipSet(clips);
  EXPECT_TRUE(player->Play("shout"));
  // Text that cannot be parsed, or that describes nothing, yields an empty asset and not a null
  // one; both results are dereferenced here.
  EXPECT_EQ(ClipSet::Parse("[", "bad")->Clips().size(), 0u);
  EXPECT_EQ(AnimatorController::Parse("{}", "empty")->States().size(), 0u);
}

}  // namespace
}  // namespace engine
