/*
 * Queues two scale tweens in one sequence, up and back down, with both end scales worked out from
 * the one scale read when Play is called.
 */
#include "ui/UIEffect_OnceScale.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"

namespace tv {

void UIEffect_OnceScale::Play() {
  engine::Transform& transform = GetTransform();
  const engine::Vector3 current = transform.LocalScale();
  engine::TweenManager::Of(GetRuntime())
      .NewSequence()
      .Append(engine::TransformTween::Scale(transform, current * 1.08f, 0.266f))
      .Append(engine::TransformTween::Scale(transform, current, 0.064f));
}

}  // namespace tv
