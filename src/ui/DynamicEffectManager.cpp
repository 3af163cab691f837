/*
 * Plays animations on UI and world skeletons, swaps their skins, hides slots and fades renderers.
 * The public overloads for the two skeleton kinds forward to shared templates, with Kind supplying
 * what differs. A play with a callback leaves an unregister action in a table of the runtime,
 * keyed by the skeleton's identity; completion, a newer play through PlayWithCallback or
 * UnRegisterAll takes that action out and runs it. The table therefore holds at most one entry per
 * skeleton, while handlers for named events live outside it.
 */
#include "ui/DynamicEffectManager.h"

#include <memory>
#include <utility>

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/anim/WorldSkeleton.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/tween/RenderTween.h"
#include "framework/Log.h"

namespace tv {
namespace {

using Tables = DynamicEffectManager::Tables;
using UnregisterTable = DynamicEffectManager::UnregisterTable;
using Callback = DynamicEffectManager::Callback;

// What differs between the two kinds: their table, and whether the completion handler forgets its entry
// before or after running the callback.
template <class S>
struct Kind;

template <>
struct Kind<engine::UiSkeleton> {
  static UnregisterTable& Table(Tables& tables) { return tables.mDicSgUnregisterEndEvent; }
  static constexpr bool kForgetBeforeCallback = true;
};

template <>
struct Kind<engine::WorldSkeleton> {
  static UnregisterTable& Table(Tables& tables) { return tables.mDicSaUnregisterEndEvent; }
  static constexpr bool kForgetBeforeCallback = false;
};

// The handle's slot and generation: unlike an address, never shared with a later component.
uint64_t IdentityOf(const engine::Component& component) {
  const auto handle = component.HandleOf();
  // Widening before the shift keeps the generation in the upper half: generation 2 in slot 5 gives
  // 0x200000005.
  return (static_cast<uint64_t>(handle.generation) << 32) | handle.slot;
}

template <class S>
void UnRegisterByIdentity(engine::Runtime& runtime, uint64_t identity) {
  UnregisterTable& table = Kind<S>::Table(DynamicEffectManager::TablesOf(runtime));
  auto found = table.find(identity);
  if (found == table.end()) return;
  // The action is moved out and its entry erased before it runs, so a nested call for the same
  // skeleton finds nothing and the iterator is not used again.
  std::function<void()> unregister = std::move(found->second);
  table.erase(found);
  if (unregister) unregister();
}

template <class S>
void PlayOn(S* skeleton, std::string_view animation, bool loop, float delay, int32_t track) {
  if (!skeleton || !skeleton->State()) return;
  // Set yields null for an unknown animation, so the delay is applied only to an entry that
  // exists.
  if (auto entry = skeleton->State()->Set(track, animation, loop)) entry->SetDelay(delay);
}

template <class S>
void PlayWithCallback(S* skeleton, std::string_view animation, Callback callback, float delay) {
  if (!skeleton) return;
  // Stored on the component before the state check, so both settings are kept even when nothing
  // can play yet.
  skeleton->SetStartingAnimation(std::string(animation));
  skeleton->SetStartingLoop(false);
  if (!skeleton->State()) return;  // no data: nothing to play or to wait for
  // The reference, runtime and identity are taken now, because the clearing below may destroy the
  // skeleton while they are still needed.
  const engine::Ref<S> ref(skeleton);
  engine::Runtime& runtime = skeleton->GetRuntime();
  const uint64_t identity = IdentityOf(*skeleton);

  // Starting from the setup pose keeps changes made by the previous animation from showing through
  // in the new one.
  if (skeleton->Pose()) skeleton->Pose()->ResetToSetup();
  skeleton->State()->ClearAll();
  // Drops the callback of an earlier play, so it cannot fire for the animation started below.
  UnRegisterByIdentity<S>(runtime, identity);
  // End handlers raised by the clearing may have destroyed or re-initialised the skeleton.
  if (!ref || !ref->State()) return;
  // Held, so that handlers raised by Set cannot free it under us.
  const std::shared_ptr<engine::AnimationState> state = ref->State()->shared_from_this();

  if (!callback) {
    if (auto entry = state->Set(0, animation, false)) entry->SetDelay(delay);
    return;
  }
  engine::Runtime* owner = &runtime;
  // Added before Set, so a completion raised during Set would reach it; the failure path below has
  // to remove it again. It captures the runtime and identity, not the skeleton pointer.
  const engine::ListenerId handler =
      state->OnComplete().Add([owner, identity, callback = std::move(callback)](engine::TrackEntry&) {
        // For UI skeletons the entry goes first, so a callback that plays again keeps the new
        // entry it registers. For world skeletons the callback runs with the old entry still in
        // the table.
        if constexpr (Kind<S>::kForgetBeforeCallback) {
          UnRegisterByIdentity<S>(*owner, identity);
          callback();
        } else {
          callback();
          UnRegisterByIdentity<S>(*owner, identity);
        }
      });
  const std::shared_ptr<engine::TrackEntry> entry = state->Set(0, animation, false);
  if (!entry) {  // unknown animation (warned): nothing plays, so nothing may wait for it
    state->OnComplete().Remove(handler);
    return;
  }
  // Recorded only once the play has succeeded. The action resolves the reference when it runs and
  // does nothing if the skeleton or its state is gone.
  Kind<S>::Table(DynamicEffectManager::TablesOf(runtime))[identity] = [ref, handler] {
    if (S* live = ref.Get())
      if (engine::AnimationState* current = live->State()) current->OnComplete().Remove(handler);
  };
  entry->SetDelay(delay);
}

template <class S>
void UnRegisterAllOf(S* skeleton) {
  if (!skeleton) return;
  // Only the pending completion callback is dropped; this neither stops the animation nor detaches
  // handlers for named events.
  UnRegisterByIdentity<S>(skeleton->GetRuntime(), IdentityOf(*skeleton));
}

template <class S>
void ChangeSkin(S* skeleton, const std::string& skin, std::string_view animation, bool loop,
                Callback callback, float delay) {
  if (!skeleton) return;
  // The skin is set as the initial one, so Rebuild has to follow for it to apply.
  skeleton->SetInitialSkin(skin);
  skeleton->Rebuild();
  // An empty name changes the skin alone, and the callback is not called.
  if (animation.empty()) return;
  // A looping play ignores the callback passed in; both paths use track 0.
  if (loop)
    PlayOn(skeleton, animation, true, delay, 0);
  else
    PlayWithCallback(skeleton, animation, std::move(callback), delay);
}

template <class S>
void AddEventHandler(S* skeleton, std::string eventName, Callback callback) {
  if (!skeleton || !skeleton->State()) return;
  // Each call adds one more handler, so registering the same callback twice runs it twice per
  // event.
  skeleton->State()->OnEvent().Add([name = std::move(eventName), callback = std::move(callback)](
                                       engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (event.name == name && callback) callback();
  });
}

template <class S>
void AddRequiredEventHandler(S* skeleton, std::string eventName, Callback callback) {
  const engine::SkeletonData* data = skeleton ? skeleton->Data().get() : nullptr;
  // Without skeleton data the check is skipped. A name that no animation raises only causes a
  // warning; registration is still attempted.
  if (data) {
    bool raised = false;
    for (const engine::SkeletonAnimation& animation : data->Animations())
      for (const engine::SkeletonEvent& event : animation.events) raised = raised || event.name == eventName;
    if (!raised) Log::Warning("event未找到:" + eventName + " (" + data->Name() + ")");
  }
  AddEventHandler(skeleton, std::move(eventName), std::move(callback));
}

const engine::SkeletonSlot* FindSlotOrReport(engine::WorldSkeleton* skeleton, std::string_view slot) {
  // The skeleton must not be null; HideSlot and ShowSlot check that first. A non-null result also
  // tells them that the pose exists, which they then use unchecked.
  const engine::SkeletonSlot* found = skeleton->Pose() ? skeleton->Pose()->FindSlot(slot) : nullptr;
  if (!found) Log::Error("slot未找到:" + std::string(slot));
  return found;
}

void FadeRenderers(const std::vector<engine::Renderer*>& renderers, float alpha, float time) {
  for (engine::Renderer* renderer : renderers) engine::RenderTween::MaterialFade(*renderer, alpha, time);
}

}  // namespace

Tables& DynamicEffectManager::TablesOf(engine::Runtime& runtime) {
  return runtime.Service<Tables>();
}

void DynamicEffectManager::Play(engine::UiSkeleton* skeleton, std::string_view animation, bool loop,
                                float delay, int32_t track) {
  PlayOn(skeleton, animation, loop, delay, track);
}

void DynamicEffectManager::Play(engine::WorldSkeleton* skeleton, std::string_view animation, bool loop,
                                float delay, int32_t track) {
  PlayOn(skeleton, animation, loop, delay, track);
}

void DynamicEffectManager::PlaySkeletonAnimationCallBack(engine::UiSkeleton* skeleton,
                                                         std::string_view animation, Callback callback,
                                                         float delay) {
  PlayWithCallback(skeleton, animation, std::move(callback), delay);
}

void DynamicEffectManager::PlaySkeletonAnimationCallBack(engine::WorldSkeleton* skeleton,
                                                         std::string_view animation, Callback callback,
                                                         float delay) {
  PlayWithCallback(skeleton, animation, std::move(callback), delay);
}

void DynamicEffectManager::UnRegisterAll(engine::UiSkeleton* skeleton) {
  UnRegisterAllOf(skeleton);
}

void DynamicEffectManager::UnRegisterAll(engine::WorldSkeleton* skeleton) {
  UnRegisterAllOf(skeleton);
}

void DynamicEffectManager::ChanageSkeletonSkin(engine::UiSkeleton* skeleton, const std::string& skin,
                                               std::string_view animation, bool loop, Callback callback,
                                               float delay) {
  ChangeSkin(skeleton, skin, animation, loop, std::move(callback), delay);
}

void DynamicEffectManager::ChanageSkeletonSkin(engine::WorldSkeleton* skeleton, const std::string& skin,
                                               std::string_view animation, bool loop, Callback callback,
                                               float delay) {
  ChangeSkin(skeleton, skin, animation, loop, std::move(callback), delay);
}

void DynamicEffectManager::HideSlot(engine::WorldSkeleton* skeleton, std::string_view slot) {
  if (!skeleton) return;
  // The slot leaves only the draw order; ShowSlot relies on the pose still finding it by name.
  if (const engine::SkeletonSlot* found = FindSlotOrReport(skeleton, slot))
    skeleton->Pose()->DrawOrder().Remove(found);
}

void DynamicEffectManager::ShowSlot(engine::WorldSkeleton* skeleton, std::string_view slot) {
  if (!skeleton) return;
  const engine::SkeletonSlot* found = FindSlotOrReport(skeleton, slot);
  if (!found) return;
  // A slot already drawn stays where it is, so showing it twice does not insert it twice.
  engine::SkeletonDrawOrder& order = skeleton->Pose()->DrawOrder();
  // With other slots hidden the setup index can lie past the end; the insert then appends.
  if (!order.Contains(found)) order.Insert(static_cast<size_t>(found->index), found);
}

void DynamicEffectManager::RegisterEvent(engine::UiSkeleton* skeleton, std::string eventName,
                                         Callback callback) {
  AddEventHandler(skeleton, std::move(eventName), std::move(callback));
}

void DynamicEffectManager::RegisterEvent(engine::WorldSkeleton* skeleton, std::string eventName,
                                         Callback callback) {
  AddEventHandler(skeleton, std::move(eventName), std::move(callback));
}

void DynamicEffectManager::RegisterRequiredEvent(engine::UiSkeleton* skeleton, std::string eventName,
                                                 Callback callback) {
  AddRequiredEventHandler(skeleton, std::move(eventName), std::move(callback));
}

void DynamicEffectManager::RegisterRequiredEvent(engine::WorldSkeleton* skeleton, std::string eventName,
                                                 Callback callback) {
  AddRequiredEventHandler(skeleton, std::move(eventName), std::move(callback));
}

void DynamicEffectManager::SetParticalEffectAlpha(engine::Object* object, float alpha, float time) {
  if (!object) {
    engine::Log::Error("GameObject is Null!");
    return;
  }
  FadeRenderers(object->GetComponents<engine::Renderer>(), alpha, time);
  // The object's own renderers are handled above; its descendants are reached child by child, and
  // each renderer found gets its own fade.
  for (engine::Object* child : object->Children())
    FadeRenderers(child->FindComponentsBelow<engine::Renderer>(), alpha, time);
}

}  // namespace tv
