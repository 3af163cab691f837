/*
 * Drives DynamicEffectManager over frames of 0.1 s and checks what it does to skeletons, their
 * slots and particle sprites. The typed tests run once for interface skeletons and once for world
 * skeletons, with KindInfo supplying what differs between the two. A pending completion callback
 * leaves two traces, an entry in the manager's unregister table and a handler on the skeleton's
 * OnComplete, and the tests compare both to show that neither outlives the other. Expected times
 * are frame numbers worked out from the clip lengths in the figure fixture, so changing that
 * fixture shifts them. Slot order and alpha fading have separate fixtures, as they do not vary by
 * kind here.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/anim/WorldSkeleton.h"
#include "engine/assets/Material.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/FrameworkLog.h"
#include "framework/RegisterTypes.h"
#include "framework/UtilityAssembly.h"
#include "support/EngineFixture.h"
#include "ui/DynamicEffectManager.h"

namespace {

using engine::LogLevel;
using tv::DynamicEffectManager;
using Calls = std::vector<std::string>;

// "a" (1.0 s, event "hit" at 0.5 s), "b" (0.5 s); slots s1, s2, s3; skins default and cat01.
std::shared_ptr<engine::SkeletonData> Figure() {
  // Without TV_SOURCE_DIR the path is relative to the working directory, so the tests then have to
  // run from the source root. Each call parses the file anew, so no two skeletons share their
  // data.
  const char* root = std::getenv("TV_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : ".") + "/tests/fixtures/skeleton-effects/figure.json");
  std::stringstream text;
  text << in.rdbuf();
  return engine::SkeletonData::Parse(text.str(), "figure");
}

// Both kinds behave alike except for the order of callback and unregistration, given per kind.
template <class S>
struct KindInfo;
template <>
struct KindInfo<engine::UiSkeleton> {
  // Here the finished handler is unregistered before the callback runs, so a handler that the
  // callback adds is left in place.
  static constexpr bool kCallbackPlayInsideCallbackSurvives = true;
  static DynamicEffectManager::UnregisterTable& Table(engine::Runtime& rt) {
    return DynamicEffectManager::TablesOf(rt).mDicSgUnregisterEndEvent;
  }
};
template <>
struct KindInfo<engine::WorldSkeleton> {
  // Here the callback runs first and the unregistration follows, so a handler added from inside
  // the callback is removed with the old one.
  static constexpr bool kCallbackPlayInsideCallbackSurvives = false;
  static DynamicEffectManager::UnregisterTable& Table(engine::Runtime& rt) {
    return DynamicEffectManager::TablesOf(rt).mDicSaUnregisterEndEvent;
  }
};

template <class S>
class DynamicEffectManagerTest : public testing_support::EngineTest {
 protected:
  DynamicEffectManagerTest() {
    tv::Utility::Assembly::UseRegistry(nullptr);
    tv::framework::RegisterTypes();
    // The framework log goes to the engine log, which the fixture captures.
    tv::FrameworkLog::SetLogHelper(nullptr);
  }
  // Settings are read at Awake, so the object is built inactive, as a template does.
  S* Make(const std::string& name, bool withData = true) {
    engine::Object* object = nullptr;
    if constexpr (std::is_same_v<S, engine::UiSkeleton>) {
      // Interface skeletons are placed under a canvas, made on first use and shared by later
      // skeletons of the same test. World skeletons need none, so canvas_ stays null for them.
      if (!canvas_) {
        canvas_ = engine::CreateUIObject(runtime(), "Canvas");
        canvas_->AddComponent<engine::Canvas>();
      }
      object = engine::CreateUIObject(runtime(), name, canvas_);
    } else {
      object = runtime().CreateObject(name);
    }
    object->SetActive(false);
    S* skeleton = object->AddComponent<S>();
    // Without data the component exists but has nothing to play, which is the state the "bare"
    // skeletons test.
    if (withData) skeleton->SetData(Figure());
    object->SetActive(true);
    return skeleton;
  }
  // Picks the table of the kind under test within this runtime, so a size check does not see
  // entries of the other kind.
  DynamicEffectManager::UnregisterTable& Table() { return KindInfo<S>::Table(runtime()); }
  // Frames of 0.1 s; the frame numbers (from 1) in which `calls` grew.
  std::vector<int> FramesWithCalls(const Calls& calls, int frames) {
    // Counting starts from the size at entry, so earlier calls are not reported. Several calls
    // within one frame give that frame's number once, so the result tells when calls came and not
    // how many.
    std::vector<int> out;
    size_t seen = calls.size();
    for (int frame = 1; frame <= frames; ++frame) {
      Frames(1);
      if (calls.size() != seen) out.push_back(frame);
      seen = calls.size();
    }
    return out;
  }
  // The list is captured by reference and must outlive any frame in which the callback can still
  // run. The text is copied.
  std::function<void()> Note(Calls& calls, std::string what) {
    return [&calls, what] { calls.push_back(what); };
  }

  engine::Object* canvas_ = nullptr;
};

using Kinds = ::testing::Types<engine::UiSkeleton, engine::WorldSkeleton>;
// Runs each TYPED_TEST below for both kinds. The fixture is a template there, so its members have
// to be reached through "this->".
TYPED_TEST_SUITE(DynamicEffectManagerTest, Kinds);

TYPED_TEST(DynamicEffectManagerTest, PlaySetsTrackLoopAndDelayAndIgnoresMissingSkeletonsOrStates) {
  TypeParam* skeleton = this->Make("fig");
  DynamicEffectManager::Play(skeleton, "b", true, 0.25f, 2);
  auto entry = skeleton->State()->Current(2);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->Name(), "b");
  EXPECT_TRUE(entry->Loop());
  EXPECT_DOUBLE_EQ(entry->Delay(), 0.25);
  // Track 0 stays empty, which shows that the track argument was used and that the clip did not
  // land on the default track.
  EXPECT_EQ(skeleton->State()->Current(0), nullptr);

  // Neither a skeleton without data nor a null one may leave a table entry, since no animation
  // would ever complete to remove it.
  TypeParam* bare = this->Make("bare", false);
  DynamicEffectManager::Play(bare, "a", false);
  DynamicEffectManager::PlaySkeletonAnimationCallBack(bare, "a", [] { FAIL(); });
  DynamicEffectManager::Play(static_cast<TypeParam*>(nullptr), "a", false);
  DynamicEffectManager::PlaySkeletonAnimationCallBack(static_cast<TypeParam*>(nullptr), "a", [] { FAIL(); });
  EXPECT_TRUE(this->Table().empty());
  // Two seconds is twice the length of "a", so a callback registered by mistake would have run
  // into FAIL() by now.
  this->Frames(20);
}

TYPED_TEST(DynamicEffectManagerTest, CallbackPlayStartsFromTheSetupPoseAndFiresAfterItsDelay) {
  struct Case {
    float delay;
    int frame;  // in which the callback runs
  };
  // "a" lasts 1.0 s, which is 10 frames, so without a delay it completes in frame 10. A delay of
  // 1.5 s adds 15 frames and gives 25.
  for (const Case c : {Case{0, 10}, Case{1.5f, 25}}) {
    TypeParam* skeleton = this->Make("fig");
    // A loop on another track makes the clearing visible. Left running, "b" would complete after
    // 0.5 s and set the callback off in frame 5.
    DynamicEffectManager::Play(skeleton, "b", true, 0, 1);
    Calls calls;
    DynamicEffectManager::PlaySkeletonAnimationCallBack(skeleton, "a", this->Note(calls, "done"), c.delay);
    EXPECT_EQ(skeleton->StartingAnimation(), "a");
    EXPECT_FALSE(skeleton->StartingLoop());
    EXPECT_EQ(skeleton->State()->Current(1), nullptr) << "every track is cleared";
    ASSERT_TRUE(skeleton->State()->Current(0));
    EXPECT_FALSE(skeleton->State()->Current(0)->Loop());
    // The skeleton of the previous case still exists, but its entry went when its callback ran, so
    // one entry is right in both rounds.
    EXPECT_EQ(this->Table().size(), 1u);

    // Forty frames run well past frame 25, so a list with a single number also shows that the
    // callback does not run again.
    EXPECT_EQ(this->FramesWithCalls(calls, 40), std::vector<int>{c.frame}) << "delay " << c.delay;
    EXPECT_TRUE(this->Table().empty());
    EXPECT_EQ(skeleton->State()->OnComplete().Count(), 0u) << "the handler is removed";
  }
}

TYPED_TEST(DynamicEffectManagerTest, ALaterCallbackPlayReplacesThePendingCallback) {
  TypeParam* skeleton = this->Make("fig");
  Calls calls;
  DynamicEffectManager::PlaySkeletonAnimationCallBack(skeleton, "a", this->Note(calls, "first"));
  // Half of "a" has played, so its callback is still pending when the second play arrives.
  this->Frames(5);
  DynamicEffectManager::PlaySkeletonAnimationCallBack(skeleton, "b", this->Note(calls, "second"));
  // One handler and not two: the first was taken off when the second was added.
  EXPECT_EQ(skeleton->State()->OnComplete().Count(), 1u);
  // Two seconds cover "b" and also the moment at which "a" would have ended, so a surviving first
  // callback would show up in the list.
  this->Frames(20);
  EXPECT_EQ(calls, Calls{"second"});

  // Without a callback the pending one goes too, and the animation still plays.
  DynamicEffectManager::PlaySkeletonAnimationCallBack(skeleton, "a", this->Note(calls, "third"));
  // A null callback still clears the pending one, so callers can use it to cancel without leaving
  // a handler behind.
  DynamicEffectManager::PlaySkeletonAnimationCallBack(skeleton, "b", nullptr);
  EXPECT_TRUE(this->Table().empty());
  EXPECT_EQ(skeleton->State()->OnComplete().Count(), 0u);
  EXPECT_EQ(skeleton->State()->Current(0)->Name(), "b");
  this->Frames(20);
  EXPECT_EQ(calls, Calls{"second"});
}

TYPED_TEST(DynamicEffectManagerTest, TheCallbackRunsAtTheFirstCompletionOfAnyEntryLoopsIncluded) {
  TypeParam* skeleton = this->Make("fig");
  Calls calls;
  DynamicEffectManager::PlaySkeletonAnimationCallBack(skeleton, "a", this->Note(calls, "done"));
  // "b" ends its first pass in frame 5, before "a" would end in frame 10. The handler is gone
  // after that, so neither the later passes of "b" nor the end of "a" adds a call within the 30
  // frames.
  DynamicEffectManager::Play(skeleton, "b", true, 0, 1);  // a loop ends its first pass at 0.5 s
  EXPECT_EQ(this->FramesWithCalls(calls, 30), std::vector<int>{5});
}

TYPED_TEST(DynamicEffectManagerTest,
           ACallbackPlayFromInsideTheCallbackKeepsItsCallbackOnlyOnInterfaceSkeletons) {
  TypeParam* skeleton = this->Make("fig");
  Calls calls;
  // The captures are references to locals of this test, which is sound because the frames that run
  // the callback are all stepped before it returns.
  DynamicEffectManager::PlaySkeletonAnimationCallBack(skeleton, "b", [&] {
    calls.push_back("first");
    DynamicEffectManager::PlaySkeletonAnimationCallBack(skeleton, "b", this->Note(calls, "second"));
  });
  // "b" lasts 0.5 s, so its callback runs in the fifth frame and starts the second play from
  // inside.
  this->Frames(5);
  EXPECT_EQ(calls, Calls{"first"});
  // The inner animation plays for both kinds. What differs is whether its callback is still
  // registered.
  EXPECT_EQ(skeleton->State()->Current(0)->Name(), "b");
  EXPECT_EQ(this->Table().size(), KindInfo<TypeParam>::kCallbackPlayInsideCallbackSurvives ? 1u : 0u);
  // Ten frames are twice the length of "b", enough for the second callback to run if it was kept.
  this->Frames(10);
  if (KindInfo<TypeParam>::kCallbackPlayInsideCallbackSurvives)
    EXPECT_EQ(calls, (Calls{"first", "second"}));
  else
    EXPECT_EQ(calls, Calls{"first"}) << "the unregistration after the callback takes the new handler";
  EXPECT_EQ(skeleton->State()->OnComplete().Count(), 0u);
}

TYPED_TEST(DynamicEffectManagerTest, AnUnknownAnimationWarnsPlaysNothingAndLeavesNoCallbackPending) {
  TypeParam* skeleton = this->Make("fig");
  Calls calls;
  DynamicEffectManager::PlaySkeletonAnimationCallBack(skeleton, "a", this->Note(calls, "a"));
  // The failed play still cancels what came before: the callback of "a" is dropped and its track
  // is cleared, so neither callback may run later.
  DynamicEffectManager::PlaySkeletonAnimationCallBack(skeleton, "zzz", this->Note(calls, "zzz"));
  EXPECT_TRUE(this->log().Contains(LogLevel::Warning, "Skeleton 'fig' (figure): no animation named 'zzz'"));
  EXPECT_EQ(skeleton->State()->Current(0), nullptr);
  EXPECT_TRUE(this->Table().empty());
  EXPECT_EQ(skeleton->State()->OnComplete().Count(), 0u);
  DynamicEffectManager::Play(skeleton, "zzz", true);
  EXPECT_EQ(skeleton->State()->Current(0), nullptr);
  this->Frames(20);
  EXPECT_TRUE(calls.empty());
}

TYPED_TEST(DynamicEffectManagerTest, ADestroyedSkeletonKeepsItsEntryAndRunningItRemovesNothing) {
  TypeParam* doomed = this->Make("doomed");
  DynamicEffectManager::PlaySkeletonAnimationCallBack(doomed, "a", [] { FAIL(); });
  this->runtime().Destroy(&doomed->GetObject());
  // A frame passes so that the destruction takes effect before the table is read. The entry
  // remains because the animation never completed to remove it.
  this->Frames(1);
  ASSERT_EQ(this->Table().size(), 1u);

  // A new skeleton (its memory may be the old one's) does not meet the old entry.
  TypeParam* fresh = this->Make("fresh");
  Calls calls;
  DynamicEffectManager::PlaySkeletonAnimationCallBack(fresh, "b", this->Note(calls, "fresh"));
  // Two entries show that the new skeleton did not overwrite the old one's, even if it was given
  // the same address.
  EXPECT_EQ(this->Table().size(), 2u);
  this->Frames(5);
  EXPECT_EQ(calls, Calls{"fresh"});
  // The entry of "fresh" went when its callback ran, so the one left belongs to the destroyed
  // skeleton and begin() is sure to reach it.
  ASSERT_EQ(this->Table().size(), 1u);
  this->Table().begin()->second();  // the skeleton is gone: nothing to remove, nothing breaks
}

TYPED_TEST(DynamicEffectManagerTest, ChangingTheSkinReinitialisesThenPlaysAsAsked) {
  TypeParam* skeleton = this->Make("fig");
  Calls calls;
  int hits = 0;
  // This handler is the probe for the rebuilt state: "a" fires "hit" on each pass below, so hits
  // would rise if the handler survived the skin change.
  DynamicEffectManager::RegisterEvent(skeleton, "hit", [&] { ++hits; });

  // An empty animation name asks for the skin alone, so the callback passed with it is not used.
  DynamicEffectManager::ChanageSkeletonSkin(skeleton, "cat01", "", false, this->Note(calls, "unused"));
  EXPECT_EQ(skeleton->Pose()->Skin(), "cat01");
  EXPECT_EQ(skeleton->State()->Current(0), nullptr) << "only the skin changes";
  EXPECT_EQ(skeleton->State()->OnEvent().Count(), 0u) << "a new state, without the old handlers";

  DynamicEffectManager::ChanageSkeletonSkin(skeleton, "default", "a", true, this->Note(calls, "loop"));
  EXPECT_EQ(skeleton->Pose()->Skin(), "default");
  ASSERT_TRUE(skeleton->State()->Current(0));
  EXPECT_TRUE(skeleton->State()->Current(0)->Loop());
  EXPECT_TRUE(this->Table().empty());
  // Three seconds are three passes of "a", so a callback tied to a completion would have run by
  // now.
  this->Frames(30);
  EXPECT_TRUE(calls.empty()) << "a loop does not use the callback";

  DynamicEffectManager::ChanageSkeletonSkin(skeleton, "cat01", "b", false, this->Note(calls, "once"), 0.5f);
  // The delay of 0.5 s and the 0.5 s of "b" make 1.0 s, so the callback runs in frame 10.
  EXPECT_EQ(this->FramesWithCalls(calls, 20), std::vector<int>{10});
  EXPECT_EQ(hits, 0);
}

TYPED_TEST(DynamicEffectManagerTest, NamedEventsRunTheirHandlersByExactNameEveryPass) {
  TypeParam* skeleton = this->Make("fig");
  Calls calls;
  // Two handlers on one name both run, in the order they were registered. The third differs only
  // in case and must not match.
  DynamicEffectManager::RegisterEvent(skeleton, "hit", this->Note(calls, "hit 1"));
  DynamicEffectManager::RegisterEvent(skeleton, "hit", this->Note(calls, "hit 2"));
  DynamicEffectManager::RegisterEvent(skeleton, "Hit", this->Note(calls, "Hit"));
  DynamicEffectManager::Play(skeleton, "a", true);
  // "a" fires "hit" at 0.5 s of each 1.0 s pass, so two seconds hold two hits, and two handlers
  // make four calls.
  this->Frames(20);
  EXPECT_EQ(calls, (Calls{"hit 1", "hit 2", "hit 1", "hit 2"}));
  // A callback-play keeps the state, so the handlers stay.
  DynamicEffectManager::PlaySkeletonAnimationCallBack(skeleton, "a", nullptr);
  // One more pass adds a single hit for the two handlers, so four calls become six.
  this->Frames(10);
  EXPECT_EQ(calls.size(), 6u);
}

// Reuses the skeleton fixture for world skeletons alone, as these tests hide and show slots on
// that kind.
class DynamicEffectSlotTest : public DynamicEffectManagerTest<engine::WorldSkeleton> {
 protected:
  // Lists the slot names in drawing order. A hidden slot is absent from the list, so one
  // comparison checks both visibility and position.
  Calls Order(engine::WorldSkeleton* skeleton) {
    Calls names;
    for (const engine::SkeletonSlot* slot : skeleton->Pose()->DrawOrder().Slots())
      names.push_back(slot->name);
    return names;
  }
};

TEST_F(DynamicEffectSlotTest, HiddenSlotsReturnAtTheirSetupIndexAndUnknownSlotsAreReported) {
  engine::WorldSkeleton* skeleton = Make("fig");
  DynamicEffectManager::ShowSlot(skeleton, "s2");  // not hidden: left alone
  EXPECT_EQ(Order(skeleton), (Calls{"s1", "s2", "s3"}));
  DynamicEffectManager::HideSlot(skeleton, "s2");
  EXPECT_EQ(Order(skeleton), (Calls{"s1", "s3"}));
  // Hiding a slot twice changes nothing and is not an error: the error list below holds the two
  // messages for "s9" and no others.
  DynamicEffectManager::HideSlot(skeleton, "s2");
  DynamicEffectManager::ShowSlot(skeleton, "s2");
  EXPECT_EQ(Order(skeleton), (Calls{"s1", "s2", "s3"}));

  // With another slot hidden the setup index may lie past the end: the slot goes last.
  DynamicEffectManager::HideSlot(skeleton, "s1");
  DynamicEffectManager::HideSlot(skeleton, "s3");
  // Only "s2" is left, so the setup index 2 of "s3" is past the end and the slot is appended. "s1"
  // has index 0 and then goes in front, which restores the full order.
  DynamicEffectManager::ShowSlot(skeleton, "s3");
  EXPECT_EQ(Order(skeleton), (Calls{"s2", "s3"}));
  DynamicEffectManager::ShowSlot(skeleton, "s1");
  EXPECT_EQ(Order(skeleton), (Calls{"s1", "s2", "s3"}));

  DynamicEffectManager::HideSlot(skeleton, "s9");
  DynamicEffectManager::ShowSlot(skeleton, "s9");
  EXPECT_EQ(log().Texts(LogLevel::Error), (Calls{"slot未找到:s9", "slot未找到:s9"}));
  EXPECT_EQ(Order(skeleton), (Calls{"s1", "s2", "s3"}));
  // Two errors are logged by now and the final count is three, so these last two calls add one
  // between them.
  DynamicEffectManager::HideSlot(nullptr, "s1");
  DynamicEffectManager::ShowSlot(Make("bare", false), "s1");  // no data, no slots
  EXPECT_EQ(log().Count(LogLevel::Error), 3u);
}

class ParticleFadeTest : public testing_support::EngineTest {
 protected:
  // Gives each renderer a material of its own, starting white with alpha 1. With one shared
  // material, fading a single object would appear to fade them all, the inactive ones included.
  engine::SpriteRenderer* Sprite(engine::Object* object) {
    engine::MaterialProperties properties;
    properties.colors["_Color"] = engine::Color::White();
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSharedMaterial(
        std::make_shared<engine::Material>("fx", "Particles/Default", nullptr, properties));
    return renderer;
  }
  // Reads the colour back through the shared material, so a fade has to be visible there to count.
  static float Alpha(engine::SpriteRenderer* renderer) {
    return renderer->SharedMaterial()->GetColor("_Color").a;
  }
};

TEST_F(ParticleFadeTest, FadesTheObjectAndItsActiveDescendants) {
  engine::Object* root = runtime().CreateObject("fx");
  engine::Object* child = runtime().CreateObject("spark", root);
  engine::Object* grandchild = runtime().CreateObject("ember", child);
  engine::Object* off = runtime().CreateObject("off", root);
  // This object keeps its own active flag but sits under an inactive parent. It shows that
  // activity is judged through the parents and not by the object's own flag.
  engine::Object* belowOff = runtime().CreateObject("belowOff", off);
  // An object without a renderer has nothing to fade and must not stop the others from fading.
  runtime().CreateObject("plain", root);  // no renderer
  auto* rootSprite = Sprite(root);
  auto* childSprite = Sprite(child);
  auto* grandchildSprite = Sprite(grandchild);
  auto* offSprite = Sprite(off);
  auto* belowOffSprite = Sprite(belowOff);
  off->SetActive(false);

  DynamicEffectManager::SetParticalEffectAlpha(root, 0.25f, 0.5f);
  // Six frames make 0.6 s, just past the 0.5 given to the call, so the faded sprites are compared
  // at their final alpha.
  Frames(6);
  for (auto* faded : {rootSprite, childSprite, grandchildSprite}) EXPECT_FLOAT_EQ(Alpha(faded), 0.25f);
  for (auto* kept : {offSprite, belowOffSprite}) EXPECT_FLOAT_EQ(Alpha(kept), 1.0f);

  // A null object is reported as an error in the log, and the call returns normally.
  DynamicEffectManager::SetParticalEffectAlpha(nullptr, 0, 1);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "GameObject is Null!"));
}

}  // namespace
