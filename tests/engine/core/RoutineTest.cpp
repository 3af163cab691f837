/*
 * Checks when coroutine routines and delayed calls owned by a behaviour resume, and what ends
 * them. A worker component appends "name@frame" marks to a list in the fixture; each test starts
 * routines, steps the runtime by whole frames and compares the marks. The expected frame numbers
 * rest on steps of 0.1 s and on counting from the frame in which the routine started. Later cases
 * cover stopping, exceptions, parameter lifetime, and the runtime's counts of work that will
 * finish unaided.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using testing_support::EngineTest;

// Routines written as members taking parameters by value, as the engine documents.
class Worker : public Behaviour {
 public:
  // Borrowed from the fixture and set by MakeWorker; Mark dereferences it unchecked, so it must be
  // set before the first frame or routine runs.
  std::vector<std::string>* out = nullptr;
  std::function<void()> inUpdate;

  void Mark(const std::string& what) {
    out->push_back(what + "@" + std::to_string(GetRuntime().FrameCount()));
  }

  Routine WaitScaled(double seconds) {
    co_await WaitSeconds{seconds};
    Mark("scaled");
  }
  Routine WaitReal(double seconds) {
    co_await WaitRealSeconds{seconds};
    Mark("real");
  }
  // Ticks once in each of the n frames after the start, so its first mark carries the next frame's
  // number. Within the tests, a bare Frames(n) is the fixture's stepping call, while w->Frames(n)
  // creates this routine.
  Routine Frames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await NextFrame{};
      Mark("tick");
    }
  }
  Routine AtEndOfFrame() {
    Mark("begin");
    co_await EndOfFrame{};
    Mark("eof");
  }
  // Holds just the pointer, so the flag must outlive the wait.
  Routine Until(const bool* flag) {
    co_await WaitUntil{[flag] { return *flag; }};
    Mark("until");
  }
  // Parameters by value live in the routine's own frame, so they outlive the caller's temporaries.
  Routine Echo(std::string text) {
    co_await NextFrame{};
    Mark(text);
  }
  Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("broken");
  }
  // Awaiting another routine suspends this one until the inner one has finished, then goes on in
  // that same frame.
  Routine Parent() {
    Mark("parent-begin");
    co_await Frames(2);
    Mark("parent-end");
  }
  Routine StopsItself() {
    co_await NextFrame{};
    StopAllRoutines();
    Mark("after-stop");  // still runs to the next suspension point
    co_await NextFrame{};
    Mark("never");
  }

 protected:
  // The mark comes first, so whatever inUpdate starts is recorded after this worker's own update.
  void Update() override {
    Mark("update");
    if (inUpdate) inUpdate();
  }
};

class RoutineTest : public EngineTest {
 protected:
  Worker* MakeWorker(const std::string& name = "w") {
    Object* o = runtime().CreateObject(name);
    auto* w = o->AddComponent<Worker>();
    w->out = &marks;
    return w;
  }
  // Matches the name together with its "@" at the very start of the mark, so a name that merely
  // begins with the same letters isn't picked up. Order is kept.
  std::vector<std::string> Only(const std::string& what) const {
    std::vector<std::string> out;
    for (const auto& m : marks)
      if (m.rfind(what + "@", 0) == 0) out.push_back(m);
    return out;
  }
  std::vector<std::string> marks;
};

TEST_F(RoutineTest, ScaledWaitResumesWhenFrameTimesAfterItsFrameAddUp) {
  // 0.1 s frames reach 0.3 s on the third frame after the start frame, written as float or double.
  for (double wait : {0.3, static_cast<double>(0.3f)}) {
    // The worker from the previous pass still exists, and its marks would otherwise be counted in
    // this one.
    marks.clear();
    Worker* w = MakeWorker();
    Frames(1);
    const int64_t start = runtime().FrameCount();
    w->StartRoutine(w->WaitScaled(wait));
    Frames(4);
    EXPECT_EQ(Only("scaled"), (std::vector<std::string>{"scaled@" + std::to_string(start + 3)})) << wait;
  }
}

TEST_F(RoutineTest, LongRunsDoNotDrift) {
  Worker* w = MakeWorker();
  Frames(1);
  runtime().Step(0.1);  // frame 2
  // 600 s at 0.1 s a frame is 6000 frames, so a wait begun in frame 2 ends in frame 6002. The
  // check one frame earlier catches rounding errors that build up and release it too soon.
  w->StartRoutine(w->WaitScaled(600.0));
  Frames(5999);
  EXPECT_TRUE(Only("scaled").empty());
  Frames(1);
  EXPECT_EQ(Only("scaled"), (std::vector<std::string>{"scaled@6002"}));
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsOnly) {
  Worker* w = MakeWorker();
  Frames(1);
  runtime().SetTimeScale(0);
  w->StartRoutine(w->WaitScaled(0.2));
  w->StartRoutine(w->WaitReal(0.2));
  // Takes the count from 1 to 6. The real wait ends after two frames, in frame 3, while the scaled
  // one has gathered nothing and needs frames 7 and 8 once time runs again.
  Frames(5);
  EXPECT_EQ(Only("real"), (std::vector<std::string>{"real@3"}));
  EXPECT_TRUE(Only("scaled").empty());
  runtime().SetTimeScale(1);
  Frames(2);
  EXPECT_EQ(Only("scaled"), (std::vector<std::string>{"scaled@8"}));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterEveryUpdateOfTheSameFrame) {
  Worker* a = MakeWorker("a");
  MakeWorker("b");
  Frames(1);
  marks.clear();
  a->inUpdate = [a] {
    a->inUpdate = nullptr;
    a->StartRoutine(a->AtEndOfFrame());
  };
  Frames(1);
  // Worker a starts the routine in its own update, before b has updated. "begin" appears at once,
  // as a routine runs up to its first suspension when started, and "eof" waits until b is done
  // too.
  EXPECT_EQ(marks, (std::vector<std::string>{"update@2", "begin@2", "update@2", "eof@2"}));
}

TEST_F(RoutineTest, NextFrameUntilAndNestedRoutines) {
  Worker* w = MakeWorker();
  auto flag = std::make_shared<bool>(false);
  Frames(1);
  RoutineHandle ticks = w->StartRoutine(w->Frames(2));
  w->StartRoutine(w->Until(flag.get()));
  w->StartRoutine(w->Parent());
  EXPECT_TRUE(ticks.IsRunning());
  // Ends in frame 3, where the nested Frames(2) finishes and its parent resumes. The flag is
  // raised after that, so Until sees it in frame 4.
  Frames(2);
  EXPECT_FALSE(ticks.IsRunning());
  *flag = true;
  Frames(1);
  EXPECT_EQ(Only("until"), (std::vector<std::string>{"until@4"}));
  EXPECT_EQ(Only("parent-begin"), (std::vector<std::string>{"parent-begin@1"}));
  EXPECT_EQ(Only("parent-end"), (std::vector<std::string>{"parent-end@3"}));
}

TEST_F(RoutineTest, StopsOnInactiveOrDestroyedButNotOnDisable) {
  Worker* w = MakeWorker();
  Frames(1);
  RoutineHandle a = w->StartRoutine(w->Frames(100));
  w->SetEnabled(false);
  Frames(1);
  EXPECT_TRUE(a.IsRunning());
  // Deactivating the object stops its routines immediately, without waiting for a frame.
  w->GetObject().SetActive(false);
  EXPECT_FALSE(a.IsRunning());

  // Refused while inactive.
  EXPECT_FALSE(w->StartRoutine(w->Frames(1)).IsRunning());
  EXPECT_EQ(log().Count(LogLevel::Warning), 1u);

  w->GetObject().SetActive(true);
  // The worker is still disabled here, so starting a routine depends on the object being active,
  // not on the behaviour being enabled.
  RoutineHandle b = w->StartRoutine(w->Frames(100));
  // Destroy takes effect during the next step, so the routine lives until then.
  runtime().Destroy(&w->GetObject());
  EXPECT_TRUE(b.IsRunning());
  Frames(1);
  EXPECT_FALSE(b.IsRunning());
}

TEST_F(RoutineTest, StopFromInsideAndExceptionsEndOnlyThatRoutine) {
  Worker* w = MakeWorker("stopper");
  Worker* t = MakeWorker("thrower");
  Frames(1);
  w->StartRoutine(w->StopsItself());
  RoutineHandle sibling = w->StartRoutine(w->Frames(3));
  RoutineHandle broken = t->StartRoutine(t->Throws());
  RoutineHandle survivor = t->StartRoutine(t->Frames(2));
  // The stopper resumes first and ends its sibling before that one can tick in this frame. The two
  // ticks counted later therefore both belong to the survivor, which shares its worker with the
  // routine that threw.
  Frames(1);
  EXPECT_EQ(Only("after-stop").size(), 1u);
  EXPECT_FALSE(sibling.IsRunning());  // StopAllRoutines took it too
  EXPECT_FALSE(broken.IsRunning());
  EXPECT_TRUE(survivor.IsRunning());
  Frames(2);
  EXPECT_TRUE(Only("never").empty());
  EXPECT_EQ(Only("tick").size(), 2u);  // the survivor's
  const auto errors = log().Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Worker.routine of 'thrower': broken"), std::string::npos) << errors[0];
}

TEST_F(RoutineTest, HandleStopAndRoutineDroppedUnstarted) {
  Worker* w = MakeWorker();
  Frames(1);
  RoutineHandle h = w->StartRoutine(w->Frames(5));
  // Stopping twice is allowed; the second call has nothing left to do.
  h.Stop();
  h.Stop();
  EXPECT_FALSE(h.IsRunning());
  { Routine unused = w->Frames(1); }  // never started: freed without running
  Frames(2);
  EXPECT_TRUE(Only("tick").empty());
}

TEST_F(RoutineTest, ParametersByValueOutliveTheCaller) {
  Worker* w = MakeWorker();
  {
    std::string text(64, 'x');  // long enough to live on the heap
    // The argument is a temporary that dies at the end of this statement, and text dies with the
    // block, yet the routine reads its copy a frame later.
    w->StartRoutine(w->Echo(text + "!"));
  }
  Frames(1);
  EXPECT_EQ(Only(std::string(64, 'x') + "!").size(), 1u);
}

class Caller : public Behaviour {};

TEST_F(RoutineTest, DelayedCallsUseScaledTimeAndRepeatAtMostOncePerFrame) {
  Object* o = runtime().CreateObject("o");
  auto* c = o->AddComponent<Caller>();
  std::vector<int64_t> once, repeat;
  Frames(1);
  c->Invoke(
      "once", [&] { once.push_back(runtime().FrameCount()); }, 0.3);
  c->InvokeRepeating(
      "rep", [&] { repeat.push_back(runtime().FrameCount()); }, 0.2, 0.1);
  EXPECT_TRUE(c->HasInvoke("once"));
  EXPECT_TRUE(c->HasInvoke());
  // Starting from frame 1, 0.3 s falls due in frame 4. The repeating call is first due after 0.2
  // s, in frame 3, and then each 0.1 s, in frames 4 and 5.
  Frames(4);
  EXPECT_EQ(once, (std::vector<int64_t>{4}));
  EXPECT_FALSE(c->HasInvoke("once"));
  EXPECT_EQ(repeat, (std::vector<int64_t>{3, 4, 5}));

  // A long frame fires a repeating call once and moves its next due time past now.
  repeat.clear();
  // Ten periods pass in this one step, yet the call fires once, in frame 6, and then again in
  // frame 7 instead of catching up.
  runtime().Step(1.0);
  Frames(1);
  EXPECT_EQ(repeat, (std::vector<int64_t>{6, 7}));

  // Unlike routines, which end when their object is deactivated, delayed calls keep their
  // schedule.
  o->SetActive(false);  // goes on while inactive
  Frames(1);
  EXPECT_EQ(repeat.size(), 3u);
  c->CancelInvokes("rep");
  Frames(2);
  EXPECT_EQ(repeat.size(), 3u);
}

TEST_F(RoutineTest, DelayedCallsEndWithDestructionAndAllowSeveralOfOneName) {
  Object* o = runtime().CreateObject("o");
  auto* c = o->AddComponent<Caller>();
  int fired = 0;
  c->Invoke(
      "x", [&] { ++fired; }, 0.1);
  c->Invoke(
      "x", [&] { ++fired; }, 0.1);
  Frames(1);
  EXPECT_EQ(fired, 2);
  c->Invoke(
      "x", [&] { ++fired; }, 0.1);
  // Both earlier calls named "x" fired, so a shared name doesn't replace a pending call. This
  // third one is dropped along with its owner.
  runtime().DestroyNow(o);
  Frames(2);
  EXPECT_EQ(fired, 2);
}

TEST_F(RoutineTest, WorkThatEndsByItselfIsCountedApartFromConditionWaitsAndRepeatingCalls) {
  Worker* w = MakeWorker();
  Frames(1);
  EXPECT_EQ(runtime().SelfEndingRoutineCount(), 0u);
  bool flag = false;
  w->StartRoutine(w->Until(&flag));
  w->InvokeRepeating(
      "countdown", [] {}, 1.0, 1.0);
  EXPECT_EQ(runtime().SelfEndingRoutineCount(), 0u) << "a condition may never hold";
  EXPECT_EQ(runtime().SelfEndingInvokeCount(), 0u) << "a repeating call never ends";

  RoutineHandle parent = w->StartRoutine(w->Parent());  // waits for a nested routine of frames
  w->StartRoutine(w->WaitScaled(0.3));
  w->StartRoutine(w->WaitReal(0.3));
  w->Invoke(
      "once", [] {}, 0.3);
  // Three routines were started, but the one nested inside Parent counts as well, which makes
  // four. Stopping time then removes just the scaled wait: the frame waits and the real-time wait
  // still advance.
  EXPECT_EQ(runtime().SelfEndingRoutineCount(), 4u);
  EXPECT_EQ(runtime().SelfEndingInvokeCount(), 1u);

  // Stopped time holds scaled waits and delayed calls, so they no longer end by themselves.
  runtime().SetTimeScale(0);
  EXPECT_EQ(runtime().SelfEndingRoutineCount(), 3u);
  EXPECT_EQ(runtime().SelfEndingInvokeCount(), 0u);
  runtime().SetTimeScale(1);

  Frames(3);
  EXPECT_FALSE(parent.IsRunning());
  EXPECT_EQ(runtime().SelfEndingRoutineCount(), 0u);
  EXPECT_EQ(runtime().SelfEndingInvokeCount(), 0u);
  EXPECT_TRUE(w->HasInvoke("countdown"));
  // Lets the condition wait finish while the local flag it points to still exists.
  flag = true;
  Frames(1);
  EXPECT_EQ(Only("until").size(), 1u);
}

}  // namespace
