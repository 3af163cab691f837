#pragma once
// The one helper through which every subsystem plays skeletal animations, for both skeleton kinds
// (interface skeletons drawn in a canvas, scene skeletons drawn in the world): loop or play once on a
// track, play once with a completion callback (at most one pending per skeleton), change skin and play,
// hide and show slots, react to named events, and fade the renderers of a particle effect.
//
// Pending callbacks: a callback-play adds one completion handler to the skeleton's animation state and
// files, under the skeleton's identity (its handle, never reused, so a destroyed skeleton keeps its entry
// and a new one at the same address does not meet it), the action that removes that handler again. The
// handler runs on the first completion of any entry of the state. An interface skeleton forgets the
// entry before running the callback (so a callback-play from inside the callback stays registered); a
// scene skeleton runs the callback first and then forgets, which also drops a registration the callback
// made. The tables belong to the runtime of the skeleton and last as long as it does.
//
// A play request for an animation the skeleton does not have is refused by the engine with a warning
// naming both; nothing plays and no callback stays pending. Main loop only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class Object;
class Runtime;
class UiSkeleton;
class WorldSkeleton;
}  // namespace engine

namespace tv {

class DynamicEffectManager {
 public:
  DynamicEffectManager() = delete;

  using Callback = std::function<void()>;
  // Pending unregistrations by skeleton identity.
  using UnregisterTable = std::unordered_map<uint64_t, std::function<void()>>;

  // One runtime's tables (a runtime service).
  struct Tables {
    UnregisterTable mDicSgUnregisterEndEvent;  // interface skeletons
    UnregisterTable mDicSaUnregisterEndEvent;  // scene skeletons
  };
  static Tables& TablesOf(engine::Runtime& runtime);

  // Sets the animation on the track with the loop flag and gives its entry the delay; nothing without a
  // skeleton or an animation state.
  static void Play(engine::UiSkeleton* skeleton, std::string_view animation, bool loop, float delay = 0,
                   int32_t track = 0);
  static void Play(engine::WorldSkeleton* skeleton, std::string_view animation, bool loop, float delay = 0,
                   int32_t track = 0);

  // Plays once on track 0 from the setup pose (all tracks cleared) after the delay, and runs the callback
  // when it completes. Replaces a pending callback of the same skeleton, also when given none.
  static void PlaySkeletonAnimationCallBack(engine::UiSkeleton* skeleton, std::string_view animation,
                                            Callback callback = {}, float delay = 0);
  static void PlaySkeletonAnimationCallBack(engine::WorldSkeleton* skeleton, std::string_view animation,
                                            Callback callback = {}, float delay = 0);

  // Runs and forgets the skeleton's pending unregistration, if any.
  static void UnRegisterAll(engine::UiSkeleton* skeleton);
  static void UnRegisterAll(engine::WorldSkeleton* skeleton);

  // Re-initialises the skeleton with the skin (its state is made anew), then: nothing more for an empty
  // animation name; a loop with `Play` on track 0 (the callback is not used); else a callback-play.
  static void ChanageSkeletonSkin(engine::UiSkeleton* skeleton, const std::string& skin,
                                  std::string_view animation, bool loop, Callback callback = {},
                                  float delay = 0);
  static void ChanageSkeletonSkin(engine::WorldSkeleton* skeleton, const std::string& skin,
                                  std::string_view animation, bool loop, Callback callback = {},
                                  float delay = 0);

  // Take the slot out of the draw order, or put it back at its setup index (a slot in the draw order is
  // left alone). An unknown slot: framework error "slot未找到:" + name, draw order unchanged.
  static void HideSlot(engine::WorldSkeleton* skeleton, std::string_view slot);
  static void ShowSlot(engine::WorldSkeleton* skeleton, std::string_view slot);

  // Runs the callback whenever the skeleton's current animation state raises an event of exactly that
  // name. Never removed here; it goes with the state (a re-initialisation drops it).
  static void RegisterEvent(engine::UiSkeleton* skeleton, std::string eventName, Callback callback);
  static void RegisterEvent(engine::WorldSkeleton* skeleton, std::string eventName, Callback callback);
  // The same for content that must carry the event: when no animation of the skeleton's data raises it,
  // one warning names it, so art that lost an event is noticed (the handler is added all the same).
  static void RegisterRequiredEvent(engine::UiSkeleton* skeleton, std::string eventName, Callback callback);
  static void RegisterRequiredEvent(engine::WorldSkeleton* skeleton, std::string eventName,
                                    Callback callback);

  // Tweens the material alpha of every renderer on the object and its active descendants over `time`.
  // No object: engine error "GameObject is Null!".
  static void SetParticalEffectAlpha(engine::Object* object, float alpha, float time);
};

}  // namespace tv
