/*
 * Pins down the life of a single tween: when it starts, what it writes, which callbacks it raises
 * and in what order, and how it ends. Tests start a tween on a probe value or a plain variable,
 * step the runtime by hand and compare values and noted events frame by frame. An ending by itself
 * notes complete and then kill, while an early kill or a destroyed target notes kill alone. Later
 * tests cover callbacks that kill, start or throw, and long frames that must give the results of
 * short ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace tween_test {
namespace {

using namespace engine;
using ::testing::ElementsAre;

using TweenTest = TweenFixture;

// A 0.2 s tween takes four frames of 0.05 s, a quarter each. The fifth frame shows that a finished
// tween writes and notifies nothing more.
TEST_F(TweenTest, RunsFromTheFrameAfterItsCreationAndNotifiesUpdateCompleteKillInOrder) {
  Tween t = ValueTo(1.0f, 0.2f).OnUpdate(Note("update")).OnComplete(Note("complete")).OnKill(Note("kill"));
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(tweens().ActiveCount(), 1u);
  std::vector<float> seen;
  for (int i = 0; i < 5; ++i) {
    runtime().Step(kFrame);
    seen.push_back(probe_->value);
  }
  EXPECT_NEAR(seen[0], 0.25f, 1e-6f);
  EXPECT_NEAR(seen[2], 0.75f, 1e-6f);
  EXPECT_EQ(seen[3], 1.0f);  // exact end, reached on the fourth 0.05 s frame
  EXPECT_EQ(seen[4], 1.0f);
  EXPECT_THAT(events_, ElementsAre("update", "update", "update", "update", "complete", "kill"));
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, AnEndlessLoopIsActiveButNeverCountsAsEndingByItself) {
  // Both tweens are bound to the same probe and run side by side; starting the second doesn't
  // replace the first.
  Tween endless = ValueTo(1.0f, 0.2f).SetLoops(-1, LoopType::Restart);
  Tween once = ValueTo(1.0f, 0.2f);
  EXPECT_EQ(tweens().ActiveCount(), 2u);
  // The self-ending count leaves out the endless tween. After 0.5 s the 0.2 s one is gone, so one
  // tween is active and none will end by itself.
  EXPECT_EQ(tweens().SelfEndingCount(), 1u);
  for (int i = 0; i < 10; ++i) runtime().Step(kFrame);
  EXPECT_TRUE(endless.IsActive());
  EXPECT_EQ(tweens().ActiveCount(), 1u);
  EXPECT_EQ(tweens().SelfEndingCount(), 0u);
}

// Made in Update, the tween starts at that frame's time, so that frame's tween phase leaves it alone.
class Starter : public Behaviour {
 public:
  // Must be set between adding the component and the first step, since Update dereferences it.
  Probe* probe = nullptr;
  Tween made;

 protected:
  void Update() override {
    // Without done_ a new tween would be made as soon as the first had ended.
    if (made.IsActive() || done_) return;
    done_ = true;
    made = Tween::To(
               *probe, [](Probe& p) { return p.value; }, [](Probe& p, float v) { p.value = v; }, 1.0f, 0.1f)
               .SetEase(Ease::Linear);
  }

 private:
  bool done_ = false;
};

TEST_F(TweenTest, MadeDuringAFrameFirstMovesInTheNextFrame) {
  auto* starter = object_->AddComponent<Starter>();
  starter->probe = probe_;
  runtime().Step(kFrame);
  EXPECT_TRUE(starter->made.IsActive());
  // The tween exists but has no time behind it yet, so the value is untouched. The next two frames
  // cover its 0.1 s.
  EXPECT_EQ(probe_->value, 0.0f);
  runtime().Step(kFrame);
  EXPECT_NEAR(probe_->value, 0.5f, 1e-6f);
  runtime().Step(kFrame);
  EXPECT_EQ(probe_->value, 1.0f);
}

TEST_F(TweenTest, ReadsItsStartValueWhenItsDelayEnds) {
  // The delay uses up two frames. The value at its end, 0.5, becomes the start, so one frame later
  // the tween is halfway from 0.5 to 1, at 0.75.
  ValueTo(1.0f, 0.1f).SetDelay(0.1f);
  runtime().Step(kFrame);
  probe_->value = 0.5f;  // changed during the delay: the tween starts from here
  runtime().Step(kFrame);
  EXPECT_EQ(probe_->value, 0.5f);
  runtime().Step(kFrame);
  EXPECT_NEAR(probe_->value, 0.75f, 1e-6f);
  runtime().Step(kFrame);
  EXPECT_EQ(probe_->value, 1.0f);
}

TEST_F(TweenTest, BadDurationsAndDelaysReadAsZero) {
  const float kNaN = std::numeric_limits<float>::quiet_NaN();
  const float kInf = std::numeric_limits<float>::infinity();
  // The same bad number serves as duration and as delay. Both must count as zero, so one frame is
  // enough to write the end value and finish.
  for (float bad : {0.0f, -1.0f, kNaN, kInf}) {
    SCOPED_TRACE(bad);
    // Put back to 0, or the 2 left by the previous round would hide a tween that wrote nothing.
    probe_->value = 0.0f;
    events_.clear();
    Tween t = ValueTo(2.0f, bad).SetDelay(bad).OnComplete(Note("complete")).OnKill(Note("kill"));
    EXPECT_EQ(t.Duration(), 0.0);
    runtime().Step(kFrame);
    EXPECT_EQ(probe_->value, 2.0f);
    EXPECT_THAT(events_, ElementsAre("complete", "kill"));
  }
}

TEST_F(TweenTest, KillWithoutCompletionNotifiesKillOnlyAndLeavesTheValue) {
  Tween t = ValueTo(1.0f, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
  Frames(2, kFrame);
  const float midway = probe_->value;
  t.Kill();
  t.Kill();
  // A dead tween ignores a request to complete too: the value stays midway and no further note
  // appears.
  t.Kill(true);
  // 1.5 s more, well past the tween's original end, so a tween still running would have shown
  // itself.
  Frames(30, kFrame);
  EXPECT_EQ(probe_->value, midway);
  EXPECT_THAT(events_, ElementsAre("kill"));
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEndThenCompletesThenKills) {
  Tween t = ValueTo(1.0f, 1.0f).OnUpdate(Note("update")).OnComplete(Note("complete")).OnKill(Note("kill"));
  t.Kill(true);  // before it ever ran: it starts, reads its start value and ends at once
  EXPECT_EQ(probe_->value, 1.0f);
  EXPECT_THAT(events_, ElementsAre("update", "complete", "kill"));
  // Completing after the kill has no effect, so the count of three notes must stand.
  t.Complete();
  Frames(3, kFrame);
  EXPECT_EQ(events_.size(), 3u);
}

TEST_F(TweenTest, RestartLoopsReplayFromTheStartAndNotifyEachLoop) {
  // A pass takes two frames. Three passes give two loop notes, at frames 2 and 4, because the last
  // pass ends in complete and not in another loop.
  ValueTo(1.0f, 0.1f).SetLoops(3).OnLoop(NoteAt("loop")).OnComplete(NoteAt("complete"));
  std::vector<float> seen;
  for (int i = 0; i < 7; ++i) {
    runtime().Step(kFrame);
    seen.push_back(probe_->value);
  }
  EXPECT_NEAR(seen[0], 0.5f, 1e-6f);
  EXPECT_EQ(seen[1], 0.0f);  // the boundary belongs to the next pass
  EXPECT_NEAR(seen[2], 0.5f, 1e-6f);
  // The last boundary has no following pass, so here the value stays at the end instead of
  // returning to 0.
  EXPECT_EQ(seen[5], 1.0f);
  EXPECT_THAT(events_, ElementsAre("loop@2", "loop@4", "complete@6"));
}

TEST_F(TweenTest, YoyoLoopsComeBack) {
  // Out and back count as two loops, so the tween finishes at its start value after 0.2 s.
  Tween t = ValueTo(1.0f, 0.1f).SetLoops(2, LoopType::Yoyo).OnComplete(Note("complete"));
  runtime().Step(kFrame);
  EXPECT_NEAR(probe_->value, 0.5f, 1e-6f);
  runtime().Step(kFrame);
  EXPECT_EQ(probe_->value, 1.0f);
  runtime().Step(kFrame);
  EXPECT_NEAR(probe_->value, 0.5f, 1e-6f);
  runtime().Step(kFrame);
  EXPECT_EQ(probe_->value, 0.0f);
  EXPECT_THAT(events_, ElementsAre("complete"));
  EXPECT_DOUBLE_EQ(t.Elapsed(), 0.0);  // inactive handles read zero
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteAndKillTrueStopsAtThePassEnd) {
  int loops = 0;
  Tween t = ValueTo(1.0f, 0.1f)
                .SetLoops(-1, LoopType::Yoyo)
                .OnLoop([&] { ++loops; })
                .OnComplete(Note("complete"))
                .OnKill(Note("kill"));
  // 101 passes of 0.1 s fill 10.1 s, hence 101 loop notes. Odd passes run forwards and even ones
  // backwards, so the 102nd is heading for 0.
  Frames(203, kFrame);  // 10.15 s: half-way through the 102nd pass, which runs backwards
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(loops, 101);
  EXPECT_NEAR(probe_->value, 0.5f, 1e-4f);
  t.Kill(true);
  EXPECT_EQ(probe_->value, 0.0f);  // the end of the backward pass
  // An endless tween has no completion to report, so even a kill that asks for the end notes kill
  // alone.
  EXPECT_THAT(events_, ElementsAre("kill"));
}

TEST_F(TweenTest, ZeroLengthEndlessLoopsPlayOnePassPerUpdate) {
  int loops = 0;
  // With no length, time alone would never move the tween out of a frame, so the passes are
  // limited to one per update. Five updates cross four boundaries.
  Tween t = ValueTo(1.0f, 0.0f).SetLoops(-1).OnLoop([&] { ++loops; });
  Frames(5, kFrame);
  EXPECT_EQ(loops, 4);
  EXPECT_EQ(probe_->value, 1.0f);
  EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesIgnoreIt) {
  Probe* other = object_->AddComponent<Probe>();
  ValueTo(1.0f, 0.2f);
  ValueTo(1.0f, 0.2f, other).SetTimeMode(TimeMode::Unscaled);
  // At scale 0 the scaled tween stands still while the other covers 0.1 of its 0.2 s.
  runtime().SetTimeScale(0.0f);
  Frames(2, kFrame);
  EXPECT_EQ(probe_->value, 0.0f);
  EXPECT_NEAR(other->value, 0.5f, 1e-6f);
  // At scale 2 one frame counts as 0.1 s for the scaled tween, half its length. The unscaled one
  // adds its usual 0.05 s and reaches 0.75.
  runtime().SetTimeScale(2.0f);
  runtime().Step(kFrame);
  EXPECT_NEAR(probe_->value, 0.5f, 1e-6f);
  EXPECT_NEAR(other->value, 0.75f, 1e-6f);
  runtime().Step(kFrame);
  EXPECT_EQ(probe_->value, 1.0f);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
  Tween t = ValueTo(1.0f, 0.2f);
  runtime().Step(kFrame);
  t.Pause();
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  // Time spent paused is not made up later: after Play the next frame goes from 0.25 to 0.5.
  Frames(3, kFrame);
  EXPECT_NEAR(probe_->value, 0.25f, 1e-6f);
  t.Play();
  runtime().Step(kFrame);
  EXPECT_NEAR(probe_->value, 0.5f, 1e-6f);
}

TEST_F(TweenTest, GoesOnWhileItsObjectIsInactive) {
  // Inactivity doesn't end or hold a tween; destroying the target does, as the next test shows.
  object_->SetActive(false);
  ValueTo(1.0f, 0.1f);
  Frames(2, kFrame);
  EXPECT_EQ(probe_->value, 1.0f);
}

TEST_F(TweenTest, DestroyedTargetKillsTheTweenWithKillOnlyAndIsNeverTouchedAgain) {
  // Runs both ways of destroying: the deferred one, where the probe can still be read until the
  // frame ends, and the immediate one, where it can't.
  for (bool now : {false, true}) {
    SCOPED_TRACE(now);
    events_.clear();
    Object* target = runtime().CreateObject("doomed");
    Probe* probe = target->AddComponent<Probe>();
    Tween t = ValueTo(1.0f, 1.0f, probe).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(2, kFrame);
    // Read while the probe is certain to exist. The comparison is made in the deferred branch
    // alone, because after DestroyNow the pointer must not be followed.
    const float before = probe->value;
    if (now) {
      runtime().DestroyNow(target);
    } else {
      runtime().Destroy(target);
      EXPECT_EQ(probe->value, before);
    }
    runtime().Step(kFrame);  // the pending Destroy already counts; the probe is freed at this frame's end
    EXPECT_FALSE(t.IsActive());
    EXPECT_THAT(events_, ElementsAre("kill"));
    Frames(2, kFrame);
    // Still one note after more frames, so kill is not repeated for a target that has gone.
    EXPECT_EQ(events_.size(), 1u);
  }
}

TEST_F(TweenTest, PlainValuesRunThroughASetterOrAPerUpdateCallback) {
  float through = 1.0f;
  Vector3 handed;
  // Nothing is bound here. The variables are captured by reference and must outlive the tweens,
  // which both end in the second step.
  tweens().To([&] { return through; }, [&](float v) { through = v; }, 3.0f, 0.1f).SetEase(Ease::Linear);
  tweens()
      .Value(Vector3{0, 0, 0}, Vector3{2, 4, 6}, 0.1f, [&](Vector3 v) { handed = v; })
      .SetEase(Ease::Linear);
  runtime().Step(kFrame);
  // Halfway from 1 to 3; the start was fetched through the getter.
  EXPECT_NEAR(through, 2.0f, 1e-6f);
  EXPECT_NEAR(handed.y, 2.0f, 1e-6f);
  runtime().Step(kFrame);
  EXPECT_EQ(through, 3.0f);
  EXPECT_EQ(handed, (Vector3{2, 4, 6}));
}

TEST_F(TweenTest, BindsToAnObjectToo) {
  Object* target = runtime().CreateObject("bound");
  auto getX = [](Object& o) { return o.GetTransform().LocalPosition().x; };
  auto setX = [](Object& o, float x) { o.GetTransform().SetLocalPosition({x, 0, 0}); };
  Tween::To(*target, getX, setX, 1.0f, 1.0f).OnKill(Note("first"));
  Tween::To(*target, getX, setX, 1.0f, 1.0f).OnKill(Note("second"));
  // The return value is the number of tweens killed. The object itself lives on and takes a third
  // tween straight after.
  EXPECT_EQ(tweens().KillFor(*target), 2);
  Tween t = Tween::To(*target, getX, setX, 1.0f, 1.0f).OnKill(Note("third"));
  // The third tween is not killed by hand: its note comes from the manager finding the target
  // gone.
  runtime().DestroyNow(target);
  runtime().Step(kFrame);
  EXPECT_THAT(events_, ElementsAre("first", "second", "third"));
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillForKillsTheTweensOfOneTargetOnly) {
  Object* other = runtime().CreateObject("other");
  Probe* otherProbe = other->AddComponent<Probe>();
  ValueTo(1.0f, 1.0f).OnComplete(Note("a.complete")).OnKill(Note("a.kill"));
  ValueTo(2.0f, 1.0f).OnComplete(Note("b.complete")).OnKill(Note("b.kill"));
  Tween c = ValueTo(1.0f, 1.0f, otherProbe);
  TransformTween::Move(object_->GetTransform(), Vector3{1, 0, 0}, 1.0f).OnKill(Note("move.kill"));
  runtime().Step(kFrame);
  // Takes both tweens of this probe, in the order they were made. The other probe's tween and the
  // move on the same object's transform are left running.
  EXPECT_EQ(tweens().KillFor(*probe_), 2);
  EXPECT_THAT(events_, ElementsAre("a.kill", "b.kill"));
  EXPECT_TRUE(c.IsActive());

  events_.clear();
  ValueTo(3.0f, 1.0f).OnComplete(Note("d.complete")).OnKill(Note("d.kill"));
  // With true the tween first goes to its end value, 3, and notes complete before kill.
  EXPECT_EQ(tweens().KillFor(*probe_, true), 1);
  EXPECT_EQ(probe_->value, 3.0f);
  EXPECT_THAT(events_, ElementsAre("d.complete", "d.kill"));
  EXPECT_EQ(tweens().KillFor(*object_), 0);  // bound to the transform, not to the object
  EXPECT_EQ(tweens().KillFor(object_->GetTransform()), 1);
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenOnce) {
  // Declared before it is assigned so the callback can capture it by reference. The callback first
  // runs in a later step, when the handle has been filled in.
  Tween t;
  t = ValueTo(1.0f, 1.0f)
          .OnUpdate([&] {
            events_.push_back("update");
            // Killing from inside the tween's own update must stop it at once: one update in three
            // frames, and a single kill.
            t.Kill();
          })
          .OnComplete(Note("complete"))
          .OnKill(Note("kill"));
  Frames(3, kFrame);
  EXPECT_THAT(events_, ElementsAre("update", "kill"));

  events_.clear();
  Tween u;
  u = ValueTo(1.0f, 0.05f)
          .OnComplete([&] {
            events_.push_back("complete");
            // The tween is already completing here, so neither call may raise complete again or
            // add a second kill.
            u.Kill(true);
            u.Kill();
          })
          .OnKill(Note("kill"));
  Frames(2, kFrame);
  EXPECT_THAT(events_, ElementsAre("complete", "kill"));
}

TEST_F(TweenTest, ATweenStartedByACallbackGetsTheRestOfThatFrame) {
  Probe* second = object_->AddComponent<Probe>();
  Tween next;
  // The follower starts at 0.12 s, the moment its predecessor ended, and not at the frame's end at
  // 0.15 s. Its first value is therefore 0.03 of a one second run, and 0.08 a frame later.
  ValueTo(1.0f, 0.12f).OnComplete([&] { next = ValueTo(1.0f, 1.0f, second); });
  Frames(3, kFrame);  // the first ends at 0.12 s, 0.03 s before this frame's end
  EXPECT_TRUE(next.IsActive());
  EXPECT_NEAR(second->value, 0.03f, 1e-5f);
  runtime().Step(kFrame);
  EXPECT_NEAR(second->value, 0.08f, 1e-5f);
}

TEST_F(TweenTest, ChainsOfInstantTweensStartingEachOtherStopAfterALimit) {
  int made = 0;
  // The function hands itself to each tween it makes, so without a limit one frame would go on for
  // ever.
  std::function<void()> chain = [&] {
    ++made;
    ValueTo(1.0f, 0.0f).OnComplete(chain);
  };
  // This first tween has a real length, so the chain begins inside a frame's update and not at
  // creation.
  ValueTo(1.0f, 0.01f).OnComplete(chain);
  runtime().Step(kFrame);
  EXPECT_EQ(made, 17);  // the first hand-over plus 16 in a row; the next waits for the next frame
  runtime().Step(kFrame);
  EXPECT_EQ(made, 34);  // the one that waited starts the next frame's run of 17
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  // The exception must not escape Step. The kill note still follows the failed callback, and the
  // tween made after it still gets its turn.
  ValueTo(1.0f, 0.05f).OnComplete([] { throw std::runtime_error("boom"); }).OnKill(Note("kill"));
  ValueTo(1.0f, 0.05f, object_->AddComponent<Probe>()).OnComplete(Note("second"));
  runtime().Step(kFrame);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "Exception in a tween callback: boom"));
  EXPECT_THAT(events_, ElementsAre("kill", "second"));
}

TEST_F(TweenTest, SettingsAreFixedOnceTheTweenHasRun) {
  Tween t = ValueTo(1.0f, 0.2f);
  runtime().Step(kFrame);
  // None of the four settings may take hold. A one second delay or three loops would keep the
  // tween from ending at its original 0.2 s, which the last checks confirm.
  t.SetDelay(1.0f).SetLoops(3).SetEase(Ease::InQuad).SetTimeMode(TimeMode::Unscaled);
  EXPECT_EQ(log().Count(LogLevel::Warning), 4u);
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "Tween.SetDelay: the tween has already started"));
  Frames(3, kFrame);
  EXPECT_EQ(probe_->value, 1.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, OneLongFrameEndsLikeManyShortOnes) {
  // Loops, a delay and a yoyo, stepped once through 1.93 s and in 0.01 s frames.
  auto run = [&](int frames, double seconds) {
    // Both runs share the probe, so it goes back to 0 before each.
    probe_->value = 0.0f;
    int loops = 0;
    // After the 0.13 s delay 1.8 s remain, which is 4.5 passes of 0.4 s: four loop notes, and a
    // fifth pass that is halfway forwards.
    ValueTo(1.0f, 0.4f).SetDelay(0.13f).SetLoops(5, LoopType::Yoyo).OnLoop([&] { ++loops; });
    Frames(frames, seconds);
    const float value = probe_->value;
    // The fifth pass is unfinished, and its callback refers to the local counter, so the tween has
    // to be killed before this function returns.
    tweens().KillFor(*probe_);
    return std::pair{value, loops};
  };
  const auto longFrame = run(1, 1.93);
  const auto shortFrames = run(193, 0.01);
  EXPECT_NEAR(longFrame.first, shortFrames.first, 1e-4f);
  EXPECT_EQ(longFrame.second, 4);
  EXPECT_EQ(shortFrames.second, 4);
}

}  // namespace
}  // namespace tween_test
