/*
 * Runs one endless tween sequence that swells an object and brings it back, built in Start and
 * killed in OnDestroy.
 */
#include "ui/BreathComponent.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"

namespace tv {

engine::FieldList BreathComponent::Fields() {
  return engine::FieldsOf<BreathComponent>()
      .Field("breathType", &BreathComponent::breathType,
             engine::EnumNames<BreathType>({{"Scale", BreathType::Scale}}))
      .Field("scale_multiple", &BreathComponent::scale_multiple)
      .Field("scale_doTime", &BreathComponent::scale_doTime)
      .Field("scale_waitTime", &BreathComponent::scale_waitTime);
}

void BreathComponent::Start() {
  if (breathType != BreathType::Scale) return;
  engine::Transform& transform = GetTransform();
  // Both targets derive from this one reading, so repeated loops do not drift: a start of 1 goes
  // to 1.2 and back to 1.
  const engine::Vector3 start = transform.LocalScale();
  // Bound to the transform, so the loop also goes when the object is destroyed.
  m_breath = engine::TweenManager::Of(GetRuntime()).NewSequence();
  // With the default times one round lasts 0.3 + 0.1 + 0.3 + 0.1 = 0.8.
  m_breath.Append(engine::TransformTween::Scale(transform, start * scale_multiple, scale_doTime))
      .AppendWait(scale_waitTime)
      .Append(engine::TransformTween::Scale(transform, start, scale_doTime))
      .AppendWait(scale_waitTime)
      .SetLoops(-1);
}

void BreathComponent::OnDestroy() {
  m_breath.Kill();
}

}  // namespace tv
