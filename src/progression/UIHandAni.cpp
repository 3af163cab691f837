/*
 * Runs the hand's pulse as a tween sequence that Update restarts whenever none is active, so no
 * explicit start call is needed.
 */
#include "progression/UIHandAni.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTween.h"
#include "framework/Util.h"

namespace tv {
engine::FieldList UIHandAni::Fields() {
  return engine::FieldsOf<UIHandAni>()
      .Field("imgHandScale", &UIHandAni::imgHandScale)
      .Field("imgHand", &UIHandAni::imgHand);
}

void UIHandAni::PlayAni() {
  engine::Image* hand = imgHand.Get();
  engine::Image* ripple = imgHandScale.Get();
  // With an image missing no sequence starts, so Update simply tries again each frame.
  if (!hand || !ripple) return;
  seq.Kill();
  engine::Transform& handTransform = hand->GetTransform();
  engine::Transform& rippleTransform = ripple->GetTransform();
  // The tweens run from the current values, so both images go back to their starting state first.
  handTransform.SetLocalScale({1.25f, 1.25f, 1.25f});
  rippleTransform.SetLocalScale({1, 1, 1});
  Util::SetPictureAlpha(*ripple, 1.0f);
  seq = engine::TweenManager::Of(GetRuntime()).NewSequence();
  seq.Append(engine::TransformTween::Scale(handTransform, 1.0f, 0.5f))
      .Append(engine::TransformTween::Scale(handTransform, 1.25f, 0.5f))
      .Join(engine::TransformTween::Scale(rippleTransform, 2.0f, 0.5f))
      .Join(engine::UiTween::Fade(*ripple, 0.0f, 0.5f))
      .OnComplete([this] { seq = {}; });
}

void UIHandAni::Update() {
  if (!seq.IsActive()) PlayAni();
}

void UIHandAni::OnDestroy() {
  // Stops the completion callback from touching a destroyed component.
  seq.Kill();
}

}  // namespace tv
