/*
 * Checks that a sequence places tweens, waits and callbacks on one timeline and plays them in
 * order, through loops, nesting, delays, kills and lost targets. A test builds a sequence, steps
 * the runtime by kFrame, which is 0.05 s, and compares what was recorded. Callbacks write to
 * events_, where NoteAt adds the frame number, so "call@20" means 1.0 s; probe_->value shows how
 * far a tween has come. Calls that change the layout must come before the sequence starts, and
 * from then on the sequence runs its steps itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"

namespace tween_test {
namespace {

using namespace engine;
using ::testing::ElementsAre;

class SequenceTest : public TweenFixture {
 protected:
  // A step of the given length that notes the time it started at.
  Tween Step(const std::string& name, float duration) {
    return tweens()
        .Value(
            0.0f, 1.0f, duration,
            [this, name, started = false](float) mutable {
              // The flag lives in the lambda's own state, so each step notes its first update and
              // ignores the later ones.
              if (started) return;
              started = true;
              // Adding 0.5 rounds to the nearest centisecond; plain truncation could turn 0.3 s
              // into 29.
              starts_.push_back(name + "@" + std::to_string(static_cast<int>(runtime().Time() * 100 + 0.5)));
            })
        .SetEase(Ease::Linear);
  }
  std::vector<std::string> starts_;  // name@centiseconds
};

TEST_F(SequenceTest, AppendJoinAndInsertPlaceStepsOnOneTimeline) {
  Sequence s = tweens().NewSequence();
  s.Append(Step("a", 0.2f))           // 0 .. 0.2
      .Join(Step("b", 0.1f))          // joins a at 0
      .Append(Step("c", 0.3f))        // after the longest so far: 0.2 .. 0.5
      .AppendWait(0.1f)               // the end moves to 0.6; Join still means c's start
      .Join(Step("d", 0.05f))         // 0.2
      .Insert(0.8f, Step("e", 0.1f))  // 0.8 .. 0.9, leaving a gap
      .Join(Step("f", 0.05f))         // 0.8
      .AppendCall(NoteAt("call"))     // 0.9
      .PrependWait(0.1f);             // everything 0.1 later
  // The last step ends at 0.9 and the wait put in front adds 0.1.
  EXPECT_NEAR(s.Duration(), 1.0, 1e-6);
  // The timeline is 20 frames long; one more makes sure that it has ended.
  Frames(21, kFrame);
  // Steps that start together are noted in the order in which they were added.
  EXPECT_THAT(starts_, ElementsAre("a@10", "b@10", "c@30", "d@30", "e@90", "f@90"));
  EXPECT_THAT(events_, ElementsAre("call@20"));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, GameLayoutsAddUpWithAppendAtTheEnd) {
  // The battle animation: the boat's move and the icon's fade run beside the sequence.
  Sequence battle = tweens().NewSequence();
  battle.AppendWait(1.5f)
      .AppendCall([] {})
      .Append(Step("boat fade", 0.4f))
      .AppendWait(0.8f)
      .AppendCall([] {})
      .Append(Step("icon 1.15", 0.6f))
      .Append(Step("icon 0.93", 0.2f))
      .Append(Step("icon 1", 0.15f))
      .AppendWait(1.2f);
  // Callbacks take no time: 1.5 + 0.4 + 0.8 + 0.6 + 0.2 + 0.15 + 1.2 = 4.85.
  EXPECT_NEAR(battle.Duration(), 4.85, 1e-6);

  Sequence leave = tweens().NewSequence();
  leave.AppendWait(1.2f).Append(Step("alpha", 0.4f)).AppendCall(NoteAt("leave end"));
  EXPECT_NEAR(leave.Duration(), 1.6, 1e-6);
  Frames(32, kFrame);
  // 1.6 s is 32 frames, so the callback at the very end runs in the frame that reaches it. The
  // longer sequence is still playing beside it then.
  EXPECT_THAT(events_, ElementsAre("leave end@32"));
}

TEST_F(SequenceTest, CompletionThenKillRunOnceWhicheverWayTheSequenceEnds) {
  // The closing animation's reset step hangs on both the last callback and the kill notification; the
  // completion behind it must run exactly once.
  enum class End { Plays, Killed, Completed };
  for (End end : {End::Plays, End::Killed, End::Completed}) {
    SCOPED_TRACE(static_cast<int>(end));
    events_.clear();
    bool playingHide = true;
    int completions = 0;
    // May run twice, once from the timeline and once from the kill; the flag lets only the first
    // run count as a completion.
    auto reset = [&] {
      events_.push_back("reset");
      if (!playingHide) return;
      playingHide = false;
      ++completions;
    };
    Sequence hide = tweens().NewSequence();
    hide.Append(TransformTween::Scale(transform_, 1.05f, 0.1f))
        .Append(TransformTween::Scale(transform_, 0.0f, 0.2f))
        .Join(TransformTween::Move(transform_, Vector3{0, -5, 0}, 0.2f))
        .AppendCall(reset)
        .OnComplete(Note("complete"))
        .OnKill(reset);
    // Two frames are 0.1 s, the end of the first step, so Kill and Kill(true) both strike with the
    // rest still ahead.
    Frames(2, kFrame);
    if (end == End::Killed) hide.Kill();
    if (end == End::Completed) hide.Kill(true);
    Frames(10, kFrame);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(hide.IsActive());
    // A plain kill skips the timeline's callback and OnComplete, leaving the kill notification to
    // do the reset. The other two endings run the callback, then the completion, then the kill.
    if (end == End::Killed)
      EXPECT_THAT(events_, ElementsAre("reset"));
    else
      EXPECT_THAT(events_, ElementsAre("reset", "complete", "reset"));
    // The passes share one transform, which the sequence has shrunk, so its scale is put back for
    // the next pass.
    transform_.SetLocalScale(Vector3::One());
  }
}

TEST_F(SequenceTest, KillTrueRunsTheRemainingCallbacksInOrderThenCompleteThenKill) {
  Sequence s = tweens().NewSequence();
  s.AppendCall(Note("0"))
      .Append(ValueTo(1.0f, 0.5f))
      .AppendCall(Note("0.5"))
      .InsertCall(0.25f, Note("0.25"))
      .AppendWait(0.5f)
      .AppendCall(Note("1"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  runtime().Step(kFrame);
  // One frame has run only the callback at 0; the jump to the end has to run the other three and
  // finish the tween.
  s.Kill(true);
  EXPECT_EQ(probe_->value, 1.0f);
  EXPECT_THAT(events_, ElementsAre("0", "0.25", "0.5", "1", "complete", "kill"));
}

TEST_F(SequenceTest, ACallbackKillingItsOwnSequenceStopsIt) {
  Sequence s = tweens().NewSequence();
  s.Append(ValueTo(1.0f, 0.1f))
      .AppendCall([&] {
        // The kill arrives while the sequence is in the middle of an update, so that update must
        // stop here and not go on to the steps behind it.
        events_.push_back("kill it");
        s.Kill();
      })
      .Append(ValueTo(0.0f, 0.1f))
      .AppendCall(Note("never"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  runtime().Step(1.0);  // one frame that would cross everything
  EXPECT_THAT(events_, ElementsAre("kill it", "kill"));
  // The first step reached its end, and the second one, back to 0, did not begin.
  EXPECT_EQ(probe_->value, 1.0f);
}

TEST_F(SequenceTest, ACallbackCompletingItsOwnSequenceRunsTheRestOnce) {
  Sequence s = tweens().NewSequence();
  s.AppendCall([&] {
     events_.push_back("complete it");
     // Completing from inside a callback re-enters the sequence, which must not run this callback
     // again or complete twice.
     s.Complete();
   })
      .AppendWait(1.0f)
      .AppendCall(Note("last"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  runtime().Step(kFrame);
  EXPECT_THAT(events_, ElementsAre("complete it", "last", "complete", "kill"));
}

TEST_F(SequenceTest, StepsReadTheirStartValuesWhenTheSequenceReachesThem) {
  Sequence s = tweens().NewSequence();
  // Frame 2 ends the first step at 2 and the callback makes it 5; frame 3 is halfway from 5 to 3,
  // which is 4. A start value read when the sequence was built would give another result.
  s.Append(ValueTo(2.0f, 0.1f)).AppendCall([&] { probe_->value = 5.0f; }).Append(ValueTo(3.0f, 0.1f));
  Frames(3, kFrame);  // the second step starts from 5, set by the callback just before it
  EXPECT_NEAR(probe_->value, 4.0f, 1e-5f);
}

TEST_F(SequenceTest, RestartLoopsRewindTheStepsAndRunTheCallbacksEachPass) {
  Sequence s = tweens().NewSequence();
  s.AppendCall(NoteAt("start"))
      .Append(ValueTo(1.0f, 0.1f))
      .AppendCall(NoteAt("end"))
      .SetLoops(2)
      .OnLoop(NoteAt("loop"))
      .OnComplete(NoteAt("complete"));
  runtime().Step(kFrame);
  runtime().Step(kFrame);
  EXPECT_EQ(probe_->value, 0.0f);  // the second pass has begun: rewound to the step's start value
  runtime().Step(kFrame);
  EXPECT_NEAR(probe_->value, 0.5f, 1e-6f);
  runtime().Step(kFrame);
  // A pass is two frames long. Frame 2 ends the first pass and begins the second, so "end", "loop"
  // and "start" share it, while the last pass ends with "complete" and no "loop".
  EXPECT_THAT(events_, ElementsAre("start@1", "end@2", "loop@2", "start@2", "end@4", "complete@4"));
}

TEST_F(SequenceTest, YoyoLoopsPlayBackwardsThroughTheirCallbacks) {
  Sequence s = tweens().NewSequence();
  // Forward takes four frames, 0 to 1 to 2, and the way back another four. "middle" sits at value
  // 1 and is crossed once in each direction.
  s.Append(ValueTo(1.0f, 0.1f)).AppendCall(Note("middle")).Append(ValueTo(2.0f, 0.1f));
  s.SetLoops(2, LoopType::Yoyo).OnComplete(Note("complete"));
  Frames(3, kFrame);
  EXPECT_NEAR(probe_->value, 1.5f, 1e-6f);
  runtime().Step(kFrame);
  EXPECT_EQ(probe_->value, 2.0f);
  Frames(2, kFrame);
  // Frame 6 is halfway back, where the second step has been rewound to its start value.
  EXPECT_EQ(probe_->value, 1.0f);
  runtime().Step(kFrame);
  EXPECT_NEAR(probe_->value, 0.5f, 1e-6f);
  runtime().Step(kFrame);
  EXPECT_EQ(probe_->value, 0.0f);
  EXPECT_THAT(events_, ElementsAre("middle", "middle", "complete"));
}

TEST_F(SequenceTest, EndlessSequencesLoopUntilKilled) {
  // The breathing pulse: up, wait, down, wait, for ever.
  transform_.SetLocalScale(Vector3::One());
  Sequence s = tweens().NewSequence();
  // One pass lasts 0.3 + 0.1 + 0.3 + 0.1 = 0.8 s, or 16 frames.
  s.Append(TransformTween::Scale(transform_, 1.2f, 0.3f))
      .AppendWait(0.1f)
      .Append(TransformTween::Scale(transform_, 1.0f, 0.3f))
      .AppendWait(0.1f)
      .SetLoops(-1)
      .OnComplete(Note("complete"));
  Frames(8, kFrame);
  // Frame 8 is the end of the first wait, which holds the larger scale.
  EXPECT_NEAR(transform_.LocalScale().x, 1.2f, 1e-6f);
  Frames(200, kFrame);  // 10.4 s: 13 passes
  EXPECT_EQ(transform_.LocalScale().x, 1.0f);
  EXPECT_TRUE(s.IsActive());
  EXPECT_TRUE(events_.empty());
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirOwner) {
  Sequence inner = tweens().NewSequence();
  inner.Append(ValueTo(1.0f, 0.1f)).AppendCall(NoteAt("inner")).OnComplete(NoteAt("inner complete"));
  Sequence outer = tweens().NewSequence();
  outer.AppendWait(0.1f).Append(inner).AppendCall(NoteAt("outer")).SetLoops(2);
  // The duration is that of one pass, 0.1 of waiting plus 0.1 of the inner sequence; the two loops
  // are not counted in.
  EXPECT_NEAR(outer.Duration(), 0.2, 1e-6);
  Frames(8, kFrame);
  // The inner sequence completes again in each outer pass, and its notes come before the outer
  // callback placed at the same time.
  EXPECT_THAT(events_, ElementsAre("inner@4", "inner complete@4", "outer@4", "inner@8", "inner complete@8",
                                   "outer@8"));
  // The inner handle ends together with its owner.
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, AStepOnADestroyedTargetTakesItsSequenceDown) {
  Object* doomed = runtime().CreateObject("doomed");
  Probe* probe = doomed->AddComponent<Probe>();
  Sequence s = tweens().NewSequence();
  s.Append(ValueTo(1.0f, 0.1f))
      .AppendCall(Note("between"))
      .Append(ValueTo(1.0f, 0.1f, probe))
      .AppendCall(Note("never"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  runtime().Step(kFrame);
  // The target belongs to a step that has not begun, yet its loss must end the whole sequence:
  // neither "between" nor the completion runs.
  runtime().Destroy(doomed);
  Frames(5, kFrame);
  EXPECT_THAT(events_, ElementsAre("kill"));
  EXPECT_NEAR(probe_->value, 0.5f, 1e-6f);  // the sequence stopped as soon as the loss was seen

  // Destroyed by a callback of the sequence itself: stopped before the step that would touch it.
  events_.clear();
  doomed = runtime().CreateObject("doomed again");
  probe = doomed->AddComponent<Probe>();
  Sequence t = tweens().NewSequence();
  t.AppendCall([&] { runtime().DestroyNow(doomed); })
      .Append(ValueTo(1.0f, 0.1f, probe))
      .AppendCall(Note("never"))
      .OnKill(Note("kill"));
  // The callback and the step both lie at time 0, so this one frame loses the target and would
  // then enter the step.
  runtime().Step(kFrame);
  EXPECT_THAT(events_, ElementsAre("kill"));

  // Completed by hand after the loss: the jump stops short of the lost step, with no completion.
  events_.clear();
  doomed = runtime().CreateObject("doomed once more");
  probe = doomed->AddComponent<Probe>();
  Sequence u = tweens().NewSequence();
  u.AppendCall(Note("first"))
      .Append(ValueTo(1.0f, 0.1f, probe))
      .AppendCall(Note("never"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  runtime().DestroyNow(doomed);
  // The callback before the lost step still runs, and what lies behind it does not.
  u.Kill(true);
  EXPECT_THAT(events_, ElementsAre("first", "kill"));
}

TEST_F(SequenceTest, ADelayHoldsTheWholeTimeline) {
  Sequence s = tweens().NewSequence();
  s.SetDelay(0.1f).AppendCall(NoteAt("start")).Append(ValueTo(1.0f, 0.1f));
  runtime().Step(kFrame);
  EXPECT_TRUE(events_.empty());
  // Waiting out the delay counts as playing, although no time has elapsed on the timeline.
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_EQ(s.Elapsed(), 0.0);
  runtime().Step(kFrame);
  // Two frames use up the delay of 0.1 s, and the callback at time 0 runs in that same frame.
  EXPECT_THAT(events_, ElementsAre("start@2"));
  runtime().Step(kFrame);
  EXPECT_NEAR(probe_->value, 0.5f, 1e-6f);
  EXPECT_NEAR(s.Elapsed(), 0.05, 1e-6);
  // Neither the elapsed time nor the duration includes the delay.
  EXPECT_NEAR(s.Duration(), 0.1, 1e-6);
}

TEST_F(SequenceTest, KillForTakesDownSequencesHoldingATweenOnTheTarget) {
  Sequence s = tweens().NewSequence();
  s.AppendWait(1.0f).Append(ValueTo(1.0f, 0.5f)).OnKill(Note("kill"));
  // The tween on the probe would start only after 1 s, but it is found all the same. The result
  // counts the sequence as one.
  EXPECT_EQ(tweens().KillFor(*probe_), 1);
  EXPECT_THAT(events_, ElementsAre("kill"));
}

TEST_F(SequenceTest, NestedTweensBelongToTheirSequence) {
  Tween step = ValueTo(1.0f, 0.1f).OnKill(Note("step kill"));
  Sequence s = tweens().NewSequence();
  s.Append(step).OnKill(Note("sequence kill"));
  // The nested step is not counted by itself.
  EXPECT_EQ(tweens().ActiveCount(), 1u);
  // These three calls are refused with a warning and change nothing, so the step is still active
  // afterwards.
  step.Kill();
  step.Pause();
  step.SetDelay(1.0f);
  EXPECT_TRUE(
      log().Contains(LogLevel::Warning, "Tween.Kill: a tween inside a sequence is run by its sequence"));
  EXPECT_TRUE(
      log().Contains(LogLevel::Warning, "Tween.Pause: a tween inside a sequence is run by its sequence"));
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "Tween.SetDelay: the tween is inside a sequence"));
  EXPECT_TRUE(step.IsActive());
  s.Kill();
  // Killing the sequence notifies its steps before itself.
  EXPECT_THAT(events_, ElementsAre("step kill", "sequence kill"));
  EXPECT_FALSE(step.IsActive());
}

TEST_F(SequenceTest, LayoutIsRefusedOnceFixed) {
  // Each case gets a new sequence and a new tween, does one thing that is not allowed, and names
  // the warning it must cause.
  struct Case {
    const char* what;
    std::function<void(Sequence&, Tween&)> act;
    const char* warning;
  };
  const std::vector<Case> cases = {
      {"started sequence",
       [&](Sequence& s, Tween& t) {
         // The wait gives the sequence a length, so that one frame starts it without finishing it.
         s.AppendWait(1.0f);
         runtime().Step(kFrame);
         s.Append(t);
       },
       "Sequence.Append: the sequence has already started"},
      {"started tween",
       [&](Sequence& s, Tween& t) {
         // The tween plays on its own for one frame, which makes it too late to nest it.
         runtime().Step(kFrame);
         Sequence fresh = tweens().NewSequence();
         fresh.Join(t);
         s.Kill();
       },
       "Sequence.Join: the tween has already started"},
      {"tween already nested",
       [&](Sequence& s, Tween& t) {
         s.Append(t);
         // The tween already belongs to s, and a tween can have only one owner.
         tweens().NewSequence().Insert(0.0f, t);
       },
       "Sequence.Insert: the tween is already in a sequence"},
      {"killed tween",
       [&](Sequence& s, Tween& t) {
         t.Kill();
         s.Append(t);
       },
       "Sequence.Append: the tween is not active"},
      {"itself", [&](Sequence& s, Tween&) { s.Append(s); }, "Sequence.Append: a sequence cannot hold itself"},
      {"nested sequence",
       [&](Sequence& s, Tween&) {
         Sequence outer = tweens().NewSequence();
         // From here the outer sequence owns s, so the layout of s is fixed.
         outer.Append(s);
         s.AppendWait(1.0f);
       },
       "Sequence.AppendWait: the sequence is inside another sequence"},
      {"endless step",
       [&](Sequence& s, Tween& t) {
         t.SetLoops(-1);
         s.Append(t);
         // This step is taken in despite the warning, and counts as a single play of 0.5 s.
         EXPECT_NEAR(s.Duration(), 0.5, 1e-6);
       },
       "Sequence.Append: endless loops play once inside a sequence"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, a warning left by an earlier case could satisfy the check below.
    log().Clear();
    Sequence s = tweens().NewSequence();
    Tween t = ValueTo(1.0f, 0.5f);
    c.act(s, t);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, c.warning));
    // Ends the case's tween on the probe, and a sequence holding it, so that they do not play on
    // into the next case.
    tweens().KillFor(*probe_);
  }
}

}  // namespace
}  // namespace tween_test
