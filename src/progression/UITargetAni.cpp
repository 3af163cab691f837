/*
 * Animates the two target rings with a single tween sequence and a small state. PlayAni starts the
 * entrance and sets Appearing, its completion sets Pulsing, and Update then starts a new breath
 * through PlayAni2 whenever the sequence has run out.
 */
#include "progression/UITargetAni.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTween.h"
#include "framework/Util.h"

namespace tv {
engine::FieldList UITargetAni::Fields() {
  return engine::FieldsOf<UITargetAni>()
      .Field("imgTargetScale", &UITargetAni::imgTargetScale)
      .Field("imgTarget", &UITargetAni::imgTarget);
}

void UITargetAni::PlayAni(engine::Vector3 position) {
  if (m_aniState == Appearing) return;
  engine::Image* outer = imgTargetScale.Get();
  engine::Image* inner = imgTarget.Get();
  if (!outer || !inner) return;
  // The old breath is stopped first, or two sequences would drive the same scale and alpha.
  seq.Kill();
  m_aniState = Appearing;
  GetTransform().SetPosition(position);
  // PlayAni2 switched the outer ring off, so a replay has to switch it on again.
  outer->GetObject().SetActive(true);
  outer->GetTransform().SetLocalScale({3, 3, 3});
  Util::SetPictureAlpha(*outer, 0.0f);
  inner->GetTransform().SetLocalScale({2, 2, 2});
  Util::SetPictureAlpha(*inner, 0.0f);
  seq = engine::TweenManager::Of(GetRuntime()).NewSequence();
  // The joined tweens start together, so the sequence lasts as long as its longest, 0.7 s, and
  // only then does the state become Pulsing.
  seq.Append(engine::TransformTween::Scale(inner->GetTransform(), 1.0f, 0.5f))
      .Join(engine::UiTween::Fade(*inner, 1.0f, 0.5f))
      .Join(engine::TransformTween::Scale(outer->GetTransform(), 1.0f, 0.7f))
      .Join(engine::UiTween::Fade(*outer, 1.0f, 0.7f))
      .OnComplete([this] { m_aniState = Pulsing; });
}

void UITargetAni::PlayAni2() {
  engine::Image* outer = imgTargetScale.Get();
  engine::Image* inner = imgTarget.Get();
  if (!outer || !inner) return;
  seq.Kill();
  outer->GetObject().SetActive(false);
  engine::Transform& ring = inner->GetTransform();
  seq = engine::TweenManager::Of(GetRuntime()).NewSequence();
  seq.Append(engine::TransformTween::Scale(ring, 1.2f, 1.0f))
      .Join(engine::UiTween::Fade(*inner, 0.5f, 1.0f))
      .Append(engine::TransformTween::Scale(ring, 1.0f, 1.0f))
      .Join(engine::UiTween::Fade(*inner, 1.0f, 1.0f));
}

void UITargetAni::Update() {
  if (m_aniState == Pulsing && !seq.IsActive()) PlayAni2();
}

void UITargetAni::OnDestroy() {
  // The completion callback captures this, so the sequence must not outlive the object.
  seq.Kill();
}

}  // namespace tv
