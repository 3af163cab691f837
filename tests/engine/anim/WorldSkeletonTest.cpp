/*
 * Drives world skeletons through whole runtime frames and checks what their animation states
 * report. The fixture's Make builds a configured skeleton that starts playing on activation, and
 * FramesToComplete steps the runtime until the first completion is raised. The tests cover
 * building from data, pace under the two time scales, pausing and destruction, and handlers that
 * destroy or rebuild their own skeleton while it is being updated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationDriver.h"
#include "engine/anim/WorldSkeleton.h"
#include "engine/core/Object.h"
#include "support/EngineFixture.h"
#include "tests/engine/anim/MotionFixtures.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

class WorldSkeletonTest : public testing_support::EngineTest {
 protected:
  // Settings are read at Awake, so they are given while the object is inactive (as a template does).
  WorldSkeleton* Make(const std::string& name, const std::string& animation, bool loop,
                      const std::string& skin = "") {
    Object* object = runtime().CreateObject(name);
    object->SetActive(false);
    auto* skeleton = object->AddComponent<WorldSkeleton>();
    skeleton->SetData(motion_test::Hero());
    skeleton->SetStartingAnimation(animation);
    skeleton->SetStartingLoop(loop);
    skeleton->SetInitialSkin(skin);
    object->SetActive(true);
    return skeleton;
  }
  // Frames of 0.1 s until the first completion, or -1 within the limit.
  int FramesToComplete(WorldSkeleton* skeleton, int limit = 40) {
    int completions = 0;
    skeleton->State()->OnComplete().Add([&](TrackEntry&) { ++completions; });
    // Frames are counted from 1, so the result is the number of frames already stepped when the
    // completion was seen.
    for (int frame = 1; frame <= limit; ++frame) {
      Frames(1);
      if (completions > 0) return frame;
    }
    return -1;
  }
};

TEST_F(WorldSkeletonTest, AwakeBuildsPoseAndTracksFromTheData) {
  WorldSkeleton* skeleton = Make("knight", "idle", true, "cat01");
  ASSERT_TRUE(skeleton->State());
  ASSERT_TRUE(skeleton->Pose());
  EXPECT_EQ(skeleton->Pose()->Skin(), "cat01");
  auto current = skeleton->State()->Current(0);
  ASSERT_TRUE(current);
  EXPECT_EQ(current->Name(), "idle");
  EXPECT_TRUE(current->Loop());
  EXPECT_EQ(skeleton->Data()->Animations().front().duration, 1.0);  // the first animation's length

  // Without data, Awake leaves both state and pose null. Setting the data later needs an explicit
  // Rebuild, and with no starting animation track 0 stays empty.
  WorldSkeleton* bare = runtime().CreateObject("bare")->AddComponent<WorldSkeleton>();  // no data
  EXPECT_EQ(bare->State(), nullptr);
  EXPECT_EQ(bare->Pose(), nullptr);
  bare->SetData(motion_test::Hero());
  bare->Rebuild();
  EXPECT_TRUE(bare->State());
  EXPECT_EQ(bare->State()->Current(0), nullptr);

  // A bad initial skin does not stop the build: the pose exists with no skin set, and the warning
  // carries the object's name.
  WorldSkeleton* badSkin = Make("odd", "", false, "dog");
  EXPECT_EQ(badSkin->Pose()->Skin(), "");
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "Skeleton 'odd' (hero): no skin named 'dog'"));
}

struct PaceCase {
  float runtimeScale;
  float skeletonScale;
  int frames;  // to the completion of the 1 s animation, -1 for never
};

class WorldSkeletonPaceTest : public WorldSkeletonTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(WorldSkeletonPaceTest, FollowsScaledTimeTimesItsOwnScale) {
  WorldSkeleton* skeleton = Make("knight", "attack", false);
  runtime().SetTimeScale(GetParam().runtimeScale);
  skeleton->SetTimeScale(GetParam().skeletonScale);
  EXPECT_EQ(FramesToComplete(skeleton), GetParam().frames);
}

// The two scales multiply. With 1 and 0.5 a 0.1 s frame advances 0.05 s, so the 1 s animation
// needs 20 frames. A zero or negative product never completes within the 40 frame limit.
INSTANTIATE_TEST_SUITE_P(Cases, WorldSkeletonPaceTest,
                         ::testing::Values(PaceCase{1, 1, 10}, PaceCase{2, 1, 5}, PaceCase{1, 0.5f, 20},
                                           PaceCase{0, 1, -1}, PaceCase{1, -1, -1}));

TEST_F(WorldSkeletonTest, OnlyAdvancesWhileActiveEnabledAndNotBeingDestroyed) {
  WorldSkeleton* skeleton = Make("knight", "attack", false);
  auto entry = skeleton->State()->Current(0);
  // Two frames give 0.2 s. The ten frames below, five inactive and five disabled, must add
  // nothing.
  Frames(2);
  skeleton->GetObject().SetActive(false);
  Frames(5);
  skeleton->GetObject().SetActive(true);
  skeleton->SetEnabled(false);
  Frames(5);
  EXPECT_NEAR(entry->Time(), 0.2, 1e-6);
  skeleton->SetEnabled(true);
  Frames(1);
  EXPECT_NEAR(entry->Time(), 0.3, 1e-6);
  // Destroy only marks the object, so the driver still counts the skeleton until the next frame
  // has run.
  runtime().Destroy(&skeleton->GetObject());
  EXPECT_EQ(runtime().Service<AnimationDriver>().Count(), 1u);
  Frames(1);  // pending destruction: not advanced, then gone
  EXPECT_NEAR(entry->Time(), 0.3, 1e-6);
  EXPECT_EQ(runtime().Service<AnimationDriver>().Count(), 0u);
}

TEST_F(WorldSkeletonTest, AHandlerMayDestroyTheSkeletonMidUpdate) {
  WorldSkeleton* skeleton = Make("knight", "attack", true);
  WorldSkeleton* other = Make("other", "idle", true);
  int events = 0, otherCompletions = 0;
  skeleton->State()->OnEvent().Add([&](TrackEntry&, const SkeletonEvent&) {
    ++events;
    runtime().DestroyNow(&skeleton->GetObject());
  });
  other->State()->OnComplete().Add([&](TrackEntry&) { ++otherCompletions; });
  // One long step spans several loops. Attack would raise five events in 2.5 s (0.4, 1.0, 1.4,
  // 2.0, 2.4), but the first one destroys it. The other skeleton must still get its full step: 2.5
  // / 0.5 = 5 completions.
  runtime().Step(2.5f);
  EXPECT_EQ(events, 1);  // nothing after the destruction
  EXPECT_EQ(otherCompletions, 5);
}

// Re-initialising with a new skin from a completion handler: the old state raises nothing more and its
// handlers are gone; the new state plays.
TEST_F(WorldSkeletonTest, RebuildFromAHandlerStartsAfreshWithTheNewSkin) {
  WorldSkeleton* skeleton = Make("knight", "attack", false);
  Calls calls;
  skeleton->State()->OnComplete().Add([&](TrackEntry& e) {
    calls.push_back("old complete " + e.Name());
    skeleton->SetInitialSkin("cat01");
    skeleton->SetStartingAnimation("idle");
    skeleton->SetStartingLoop(false);
    skeleton->Rebuild();
    // This has to come after Rebuild, since State() then returns the new state; a handler added
    // earlier would go with the old one.
    skeleton->State()->OnComplete().Add(
        [&](TrackEntry& fresh) { calls.push_back("new complete " + fresh.Name()); });
  });
  skeleton->State()->OnEnd().Add([&](TrackEntry& e) { calls.push_back("old end " + e.Name()); });
  // Ten frames finish the 1 s attack and trigger the rebuild. The "old end" handler must stay
  // silent although attack is gone, and idle then needs five more frames for its 0.5 s.
  Frames(10);
  EXPECT_EQ(calls, Calls{"old complete attack"});
  EXPECT_EQ(skeleton->Pose()->Skin(), "cat01");
  Frames(5);
  EXPECT_EQ(calls, (Calls{"old complete attack", "new complete idle"}));
}

}  // namespace
}  // namespace engine
