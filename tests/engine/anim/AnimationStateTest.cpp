/*
 * Steps an animation state by chosen amounts of time and compares the exact order of the calls it
 * raises: start, event, complete and end. Set and Queue only place an entry on a track; its start
 * is raised by the update that reaches it, after which time moves it through its events and
 * passes. The recorder turns each call into a line of text, and Take hands over the lines gathered
 * so far. The expectations rest on the hero's animations: attack lasts 1.0 s with hit at 0.4 and
 * done at 1.0, idle lasts 0.5 s, and pose has no length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "tests/engine/anim/MotionFixtures.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;
using motion_test::Hero;
using motion_test::StateRecorder;

// The recorder is attached before a test adds handlers of its own, so a call is written down
// before such a handler on the state can replace or clear anything.
class AnimationStateTest : public ::testing::Test {
 protected:
  AnimationStateTest() : state_(std::make_shared<AnimationState>(Hero(), "knight")) {
    recorder_.Attach(*state_);
  }

  // Many short steps instead of one long one, which shows in which update a call is raised.
  void Updates(int count, double seconds) {
    for (int i = 0; i < count; ++i) state_->Update(seconds);
  }

  LogCapture log_;
  std::shared_ptr<AnimationState> state_;
  StateRecorder recorder_;
};

TEST_F(AnimationStateTest, SinglePlayRaisesEventsThenCompletesOnceAndHoldsItsLastPose) {
  auto entry = state_->Set(0, "attack", false);
  ASSERT_TRUE(entry);
  Updates(3, 0.1);
  EXPECT_EQ(recorder_.Take(), Calls{"start attack"});
  Updates(1, 0.1);  // 0.4 s: the event is reached on the frame that lands on it
  EXPECT_EQ(recorder_.Take(), Calls{"event attack hit"});
  Updates(5, 0.1);
  EXPECT_TRUE(recorder_.Take().empty());
  Updates(1, 0.1);  // 1.0 s: the event at the very end comes before the completion
  EXPECT_EQ(recorder_.Take(), (Calls{"event attack done", "complete attack"}));
  Updates(20, 0.1);
  EXPECT_TRUE(recorder_.Take().empty());
  EXPECT_DOUBLE_EQ(entry->AnimationTime(), 1.0);
  EXPECT_EQ(entry->CompletedPasses(), 1);
  // A finished single play stays the current entry of its track; that is how its last pose is
  // held.
  EXPECT_EQ(state_->Current(0), entry);
}

TEST_F(AnimationStateTest, LoopCompletesEveryPassAndOneLongUpdateEqualsManyShortOnes) {
  auto shortFrames = std::make_shared<AnimationState>(Hero(), "short");
  StateRecorder shortRecorder;
  shortRecorder.Attach(*shortFrames);
  auto longEntry = state_->Set(0, "attack", true);
  auto shortEntry = shortFrames->Set(0, "attack", true);

  // 2.5 s are two full passes and half of a third, so the third has passed its hit at 0.4 but not
  // its end. The start is raised once, not on every pass.
  state_->Update(2.5);
  for (int i = 0; i < 25; ++i) shortFrames->Update(0.1);

  const Calls expected{"start attack",     "event attack hit",  "event attack done", "complete attack",
                       "event attack hit", "event attack done", "complete attack",   "event attack hit"};
  EXPECT_EQ(recorder_.Take(), expected);
  EXPECT_EQ(shortRecorder.Take(), expected);
  // Adding 0.1 twenty-five times is not exact in binary, so the times are compared with a
  // tolerance.
  EXPECT_NEAR(longEntry->AnimationTime(), 0.5, 1e-9);
  EXPECT_NEAR(shortEntry->AnimationTime(), 0.5, 1e-9);
  EXPECT_EQ(longEntry->CompletedPasses(), 2);
}

// A leftover within the time allowance is no movement, so how a stretch of time is cut into frames
// does not decide in which update the next pass's event at 0 fires (after a pass end or a start delay).
TEST(AnimationStateLeftoverTest, ASliverOfLeftoverTimeDoesNotStartTheNextPass) {
  const auto data = SkeletonData::Parse(
      R"({"kind": "skeleton", "animations": [{"name": "beat", "duration": 0.5,
                                             "events": [{"name": "tick", "time": 0}]}]})",
      "drum");
  ASSERT_TRUE(data);
  struct Case {
    double delay;
    int frames;
    double seconds;
    Calls expected;
  };
  const Calls started{"start beat"};
  const Calls onePass{"start beat", "event beat tick", "complete beat"};
  // Each case stops right on a boundary: the pass end at 0.5 or the start delay at 0.3. Three
  // steps of 0.1 add up to slightly more than 0.3 in doubles, and that sliver must not fire the
  // tick at 0.
  for (const Case& c : {Case{0, 5, 0.1, onePass}, Case{0, 1, 0.5, onePass}, Case{0.3, 3, 0.1, started},
                        Case{0.3, 1, 0.3, started}}) {
    SCOPED_TRACE(std::to_string(c.delay) + " then " + std::to_string(c.frames) + " x " +
                 std::to_string(c.seconds));
    auto state = std::make_shared<AnimationState>(data, "drum");
    StateRecorder recorder;
    recorder.Attach(*state);
    state->Set(0, "beat", true)->SetDelay(c.delay);
    for (int i = 0; i < c.frames; ++i) state->Update(c.seconds);
    EXPECT_EQ(recorder.Take(), c.expected);
    // Real movement follows, and the tick held back before now fires in every case.
    state->Update(0.1);
    EXPECT_EQ(recorder.Take(), Calls{"event beat tick"});
  }
}

TEST_F(AnimationStateTest, StartDelayPostponesStartAndCompletion) {
  auto entry = state_->Set(0, "attack", false);
  entry->SetDelay(1.5);
  // Fourteen steps make 1.4 s, short of the 1.5 s delay; the fifteenth starts the entry.
  // Everything after that shifts by the delay, so hit comes at 1.9 s and the end at 2.5 s.
  Updates(14, 0.1);
  EXPECT_TRUE(recorder_.Take().empty());
  Updates(1, 0.1);
  EXPECT_EQ(recorder_.Take(), Calls{"start attack"});
  Updates(9, 0.1);
  EXPECT_EQ(recorder_.Take(), Calls{"event attack hit"});
  Updates(1, 0.1);  // 2.5 s
  EXPECT_EQ(recorder_.Take(), (Calls{"event attack done", "complete attack"}));
}

TEST_F(AnimationStateTest, BadDelaysAndTimeScalesCountAsZero) {
  auto entry = state_->Set(0, "attack", false);
  // A negative, a NaN and an infinite delay are all stored as 0, so none of them can hold an entry
  // back forever.
  for (double bad :
       {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    entry->SetDelay(bad);
    EXPECT_EQ(entry->Delay(), 0.0);
  }
  entry->SetTimeScale(-2);
  EXPECT_EQ(entry->TimeScale(), 0.0f);
  entry->SetTimeScale(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(entry->TimeScale(), 0.0f);
  state_->Update(5);  // frozen: it starts but does not move
  EXPECT_EQ(recorder_.Take(), Calls{"start attack"});
  EXPECT_EQ(entry->Time(), 0.0);
  // At scale 2 five steps of 0.1 s cover the whole second of attack. The scale can change after
  // the start, and the entry goes on from where it stood.
  entry->SetTimeScale(2);
  Updates(5, 0.1);
  EXPECT_EQ(recorder_.Take(), (Calls{"event attack hit", "event attack done", "complete attack"}));
}

TEST_F(AnimationStateTest, QueuedEntryStartsInTheUpdateThatEndsThePassThenTheOldOneEnds) {
  state_->Set(0, "attack", false);
  auto idle = state_->Queue(0, "idle", true, 0);
  ASSERT_TRUE(idle);
  // Attack uses 1.0 of the 1.2 s and idle gets the other 0.2. The new entry's start is announced
  // before the old one's end.
  state_->Update(1.2);
  EXPECT_EQ(recorder_.Take(), (Calls{"start attack", "event attack hit", "event attack done",
                                     "complete attack", "start idle", "end attack"}));
  EXPECT_EQ(state_->Current(0), idle);
  EXPECT_NEAR(idle->Time(), 0.2, 1e-9);  // the leftover carries over
  // 0.2 carried over and 0.3 now bring idle to its pass end at 0.5.
  state_->Update(0.3);
  EXPECT_EQ(recorder_.Take(), Calls{"complete idle"});
}

TEST_F(AnimationStateTest, QueuedDelayCountsFromTheEndOfTheRunningPassWhileTheLoopGoesOn) {
  state_->Set(0, "idle", true);
  state_->Update(0.2);
  auto attack = state_->Queue(0, "attack", false, 0.3);  // idle's pass ends at 0.5; attack starts at 0.8
  recorder_.Take();
  // Brings the track to 0.75 s, past idle's pass end at 0.5 but short of 0.8, so idle is still
  // current.
  state_->Update(0.55);
  EXPECT_EQ(recorder_.Take(), Calls{"complete idle"});
  EXPECT_EQ(state_->Current(0)->Name(), "idle");
  // At 0.85 s attack has taken over and has already moved by the 0.05 s beyond its start.
  state_->Update(0.1);
  EXPECT_EQ(recorder_.Take(), (Calls{"start attack", "end idle"}));
  EXPECT_EQ(state_->Current(0), attack);
  EXPECT_NEAR(attack->Time(), 0.05, 1e-9);
}

TEST_F(AnimationStateTest, QueueFromACompletionHandlerFollowsInTheSameUpdate) {
  bool queued = false;
  // The flag limits the handler to one queued entry, however often idle completes.
  state_->OnComplete().Add([&](TrackEntry& e) {
    if (e.Name() == "idle" && !queued) queued = static_cast<bool>(state_->Queue(0, "attack", false, 0));
  });
  state_->Set(0, "idle", true);
  // Idle completes at 0.5 s, and the entry queued at that moment still receives the remaining 0.2
  // s of the same update.
  state_->Update(0.7);
  EXPECT_EQ(recorder_.Take(), (Calls{"start idle", "complete idle", "start attack", "end idle"}));
  EXPECT_NEAR(state_->Current(0)->Time(), 0.2, 1e-9);
}

TEST_F(AnimationStateTest, QueueAfterAFinishedSinglePlayOrOnAnEmptyTrackGoesAhead) {
  state_->Set(1, "idle", false);
  // Idle's only pass was over at 0.5 s, so an entry queued now has no pass end to wait for and
  // starts in the next update.
  state_->Update(0.6);
  recorder_.Take();
  state_->Queue(1, "attack", false, 0);
  state_->Update(0.1);
  EXPECT_EQ(recorder_.Take(), (Calls{"start attack", "end idle"}));

  auto onEmpty = state_->Queue(2, "idle", false, 0.2);  // plays as Set would, the delay as start delay
  // The entry is current at once, although its start is only raised when the 0.2 s delay is over.
  EXPECT_EQ(state_->Current(2), onEmpty);
  state_->Update(0.1);
  EXPECT_TRUE(recorder_.Take().empty());
  state_->Update(0.1);
  EXPECT_EQ(recorder_.Take(), Calls{"start idle"});
}

TEST_F(AnimationStateTest, ZeroLengthAnimationCompletesAtItsFirstUpdate) {
  state_->Set(0, "pose", false);
  state_->Update(0.1);
  EXPECT_EQ(recorder_.Take(), (Calls{"start pose", "complete pose"}));
  state_->Update(0.1);
  EXPECT_TRUE(recorder_.Take().empty());

  // A loop of no length completes once per update. Counting passes until the time is used up would
  // never finish.
  state_->Set(1, "pose", true);
  state_->Update(0.1);
  state_->Update(0.1);
  EXPECT_EQ(recorder_.Take(), (Calls{"start pose", "complete pose", "complete pose"}));
}

TEST_F(AnimationStateTest, SetEndsTheCurrentEntryAndDropsTheQueueUnannounced) {
  state_->Set(0, "attack", false);
  state_->Queue(0, "idle", true, 0);
  state_->Update(0.1);
  state_->Set(0, "pose", false);
  state_->Update(0.1);
  // The queued idle never started and appears nowhere, not even with an end.
  EXPECT_EQ(recorder_.Take(), (Calls{"start attack", "end attack", "start pose", "complete pose"}));
}

TEST_F(AnimationStateTest, UnknownAnimationOrTrackChangesNothingAndWarns) {
  auto attack = state_->Set(0, "attack", false);
  EXPECT_EQ(state_->Set(0, "jump", false), nullptr);
  EXPECT_EQ(state_->Queue(0, "jump", false, 0), nullptr);
  EXPECT_EQ(state_->Set(-1, "attack", false), nullptr);
  // A refused call leaves the running entry in place. Each of the three refusals gives its own
  // warning, the negative track included.
  EXPECT_EQ(state_->Current(0), attack);
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Skeleton 'knight' (hero): no animation named 'jump'"));
  EXPECT_EQ(log_.Count(LogLevel::Warning), 3u);
  EXPECT_TRUE(recorder_.Take().empty());
}

TEST_F(AnimationStateTest, ClearingEndsTheCurrentEntries) {
  state_->Set(0, "attack", true);
  state_->Set(3, "idle", true);
  state_->Update(0.1);
  recorder_.Take();
  // Clearing raises the end at once, without waiting for an update.
  state_->ClearTrack(3);
  EXPECT_EQ(state_->Current(3), nullptr);
  EXPECT_EQ(recorder_.Take(), Calls{"end idle"});
  // This idle is cleared before any update reaches it, so it gets an end without ever having had a
  // start.
  state_->Set(3, "idle", true);
  state_->ClearAll();
  EXPECT_EQ(recorder_.Take(), (Calls{"end attack", "end idle"}));
  state_->Update(1);
  EXPECT_TRUE(recorder_.Take().empty());
}

TEST_F(AnimationStateTest, EntrySignalsRunBeforeTheStatesOwn) {
  auto entry = state_->Set(0, "idle", false);
  // Handlers on an entry hear only that entry, and they run before those on the state, which is
  // where the recorder listens.
  entry->OnComplete().Add([this](TrackEntry&) { recorder_.calls.push_back("entry complete"); });
  entry->OnEnd().Add([this](TrackEntry&) { recorder_.calls.push_back("entry end"); });
  state_->Update(0.5);
  state_->ClearAll();
  EXPECT_EQ(recorder_.Take(),
            (Calls{"start idle", "entry complete", "complete idle", "entry end", "end idle"}));
}

TEST_F(AnimationStateTest, HandlerThatReplacesTheAnimationIsSafeAndTheNewEntryMovesFromTheNextUpdate) {
  // Replaces the entry from inside its own completion, while the update still has 0.5 s left to
  // spend.
  state_->OnComplete().Add([this](TrackEntry& e) {
    if (e.Name() == "attack") state_->Set(0, "idle", true);
  });
  state_->Set(0, "attack", true);
  state_->Update(1.5);
  EXPECT_EQ(recorder_.Take(), (Calls{"start attack", "event attack hit", "event attack done",
                                     "complete attack", "end attack"}));
  auto idle = state_->Current(0);
  ASSERT_TRUE(idle);
  EXPECT_EQ(idle->Name(), "idle");
  // The remaining 0.5 s are dropped: attack begins no second pass and idle does not move. A queued
  // entry would have received them.
  EXPECT_EQ(idle->Time(), 0.0);
  state_->Update(0.1);
  EXPECT_EQ(recorder_.Take(), Calls{"start idle"});
  EXPECT_NEAR(idle->Time(), 0.1, 1e-9);
}

// The one-shot callback pattern: a completion handler removes itself while the signal is raised and plays
// again with a fresh handler; the fresh one waits for the next completion, later handlers still run.
TEST_F(AnimationStateTest, HandlerRemovedDuringTheRaiseRunsOnceAndOneAddedThenWaitsForTheNextCompletion) {
  int first = 0, second = 0, bystander = 0;
  // Declared ahead of the handler and captured by reference, because the id is only known once Add
  // has returned.
  ListenerId firstId = 0;
  // The handler goes on using its captures after removing itself, so the signal has to keep a
  // running handler alive until it returns.
  firstId = state_->OnComplete().Add([&](TrackEntry&) {
    ++first;
    state_->OnComplete().Remove(firstId);
    state_->Set(0, "idle", false);
    state_->OnComplete().Add([&](TrackEntry&) { ++second; });
  });
  state_->OnComplete().Add([&](TrackEntry&) { ++bystander; });
  state_->Set(0, "idle", false);
  state_->Update(0.5);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(bystander, 1);
  // The replacement idle needs 0.1 and 0.4 s for its own pass; only that second completion reaches
  // the fresh handler, while the bystander has heard both.
  state_->Update(0.1);
  state_->Update(0.4);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(bystander, 2);
}

TEST_F(AnimationStateTest, HandlersMayClearOrDisposeMidUpdate) {
  // Clears every track from inside the update of track 0. Track 1 had not had its turn, so idle
  // ends without a start, and the rest of the 3 s raises nothing.
  state_->OnEvent().Add([this](TrackEntry&, const SkeletonEvent& event) {
    if (event.name == "hit") state_->ClearAll();
  });
  state_->Set(0, "attack", true);
  state_->Set(1, "idle", true);
  state_->Update(3);
  EXPECT_EQ(recorder_.Take(), (Calls{"start attack", "event attack hit", "end attack", "end idle"}));

  // A rebuild or destruction disposes the state: the raise under way finishes, nothing follows.
  state_->OnStart().Add([this](TrackEntry&) { state_->Dispose(); });
  state_->Set(0, "attack", false);
  // Disposing at the start stops the entry before hit at 0.4 s and raises no end for it, unlike
  // clearing.
  state_->Update(2);
  EXPECT_EQ(recorder_.Take(), Calls{"start attack"});
  EXPECT_TRUE(state_->IsDisposed());
  // A disposed state accepts no new entry and returns null.
  EXPECT_EQ(state_->Set(0, "attack", false), nullptr);
}

}  // namespace
}  // namespace engine
