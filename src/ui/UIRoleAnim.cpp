/*
 * Runs a self-feeding animation chain on a skeleton: PlayNext picks a name, starts it and passes a
 * callback that calls PlayNext again on completion. The chain stops when the component or its
 * skeleton is gone, or when a mood turn has no names to draw from.
 */
#include "ui/UIRoleAnim.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "framework/Log.h"
#include "ui/DynamicEffectManager.h"

namespace tv {

engine::FieldList UIRoleAnim::Fields() {
  return engine::FieldsOf<UIRoleAnim>()
      .Field("isNext", &UIRoleAnim::isNext)
      .Field("idleRate", &UIRoleAnim::idleRate);
}

void UIRoleAnim::Awake() {
  // A skeleton assigned beforehand is kept; the search only fills an empty reference.
  if (!sg) sg = engine::Ref<engine::UiSkeleton>(GetObject().FindComponentBelow<engine::UiSkeleton>());
}

void UIRoleAnim::ActivateAnim() {
  // PlayNext flips the value before choosing, so 1 becomes 0 and the resting animation comes
  // first.
  animType = 1;
  PlayNext();
}

void UIRoleAnim::PlayNext() {
  engine::UiSkeleton* skeleton = sg.Get();
  if (!skeleton) {
    Log::Error("UIRoleAnim " + GetObject().Name() + ": no skeleton to animate");
    return;
  }
  animType = animType == 0 ? 1 : 0;
  if (animType == 0) {
    animName = kIdleAnimation;
  } else {
    // animCount may have been set beyond the list; a draw past its end would read nothing.
    const int32_t count = std::min<int32_t>(animCount, static_cast<int32_t>(animNames.size()));
    if (count <= 0) {
      Log::Error("UIRoleAnim " + GetObject().Name() + ": no mood animations");
      return;
    }
    animName = animNames[static_cast<size_t>(GetRuntime().GetRandom().Range(0, count))];
  }
  // The callback holds a Ref instead of the raw pointer because the component may be destroyed
  // while the animation is still playing.
  const engine::Ref<UIRoleAnim> self(this);
  DynamicEffectManager::PlaySkeletonAnimationCallBack(skeleton, animName, [self] {
    if (UIRoleAnim* anim = self.Get()) anim->PlayNext();
  });
}

}  // namespace tv
