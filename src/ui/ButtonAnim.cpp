/*
 * Shrinks a button while it is pressed and returns it to its resting scale on release. Awake must
 * run first: it picks the preset and records the resting scale. Both pointer handlers compute
 * their targets from these two members instead of the current scale, so quick repeated presses do
 * not add up.
 */
#include "ui/ButtonAnim.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"
#include "framework/Log.h"

namespace tv {

engine::FieldList ButtonAnim::Fields() {
  return engine::FieldsOf<ButtonAnim>().Field("btnAnimType", &ButtonAnim::btnAnimType,
                                              engine::EnumNames<ButtonAnimType>({
                                                  {"Banner", ButtonAnimType::Banner},
                                                  {"Normal_Button", ButtonAnimType::Normal_Button},
                                                  {"Small", ButtonAnimType::Small},
                                              }));
}

engine::Vector3 ButtonAnim::Vector3Mul(engine::Vector3 a, engine::Vector3 b) {
  return engine::Vector3::Scale(a, b);
}

void ButtonAnim::Awake() {
  switch (btnAnimType) {
    case ButtonAnimType::Small:
      curAnim = &anim_Small;
      break;
    case ButtonAnimType::Normal_Button:
      curAnim = &anim_Normal;
      break;
    case ButtonAnimType::Banner:
      curAnim = &anim_Banner;
      break;
    // A number outside the enumeration ends here; the null preset makes both pointer handlers
    // return early.
    default:
      curAnim = nullptr;
      Log::Warning("ButtonAnim " + GetObject().Name() + ": no preset for type " +
                   std::to_string(static_cast<int32_t>(btnAnimType)));
      break;
  }
  transScale = GetTransform().LocalScale();
}

void ButtonAnim::OnPointerDown(engine::PointerEvent&) {
  if (!curAnim) return;
  // With a resting scale of 2 the Small preset aims at 2 x 0.8 = 1.6.
  engine::TransformTween::Scale(GetTransform(), Vector3Mul(transScale, curAnim->animDown), curAnim->timeDown);
}

void ButtonAnim::OnPointerUp(engine::PointerEvent&) {
  if (!curAnim) return;
  engine::Transform& transform = GetTransform();
  const engine::Vector3 rest = Vector3Mul(transScale, curAnim->animUp);
  if (!curAnim->isSpringBack) {
    engine::TransformTween::Scale(transform, rest, curAnim->timeUp);
    return;
  }
  // The two steps run one after the other: Normal_Button with a resting scale of 1 goes to 1.05 in
  // 0.13, then to 1 in another 0.13.
  engine::TweenManager::Of(GetRuntime())
      .NewSequence()
      .Append(engine::TransformTween::Scale(transform, Vector3Mul(transScale, curAnim->animSpringBack),
                                            curAnim->timeSpringBack))
      .Append(engine::TransformTween::Scale(transform, rest, curAnim->timeUp));
}

}  // namespace tv
