/*
 * Scrolls three scenery layers sideways in endless loops, each with its own distance and speed.
 * PlayAnimation restarts all three for a ship state through Scroll, which stores each tween in the
 * member passed by reference, so that the next change or StopAllAnim can end it.
 */
#include "ship/BoatSceneAnim.h"

#include "engine/tween/TransformTween.h"

namespace tv {

engine::FieldList BoatSceneAnim::Fields() {
  return engine::FieldsOf<BoatSceneAnim>()
      .Field("cloudsIdleSpeed", &BoatSceneAnim::cloudsIdleSpeed)
      .Field("cloudsSailSpeed", &BoatSceneAnim::cloudsSailSpeed)
      .Field("cloudsOffset", &BoatSceneAnim::cloudsOffset)
      .Field("islandSailSpeed", &BoatSceneAnim::islandSailSpeed)
      .Field("islandIdleSpeed", &BoatSceneAnim::islandIdleSpeed)
      .Field("islandOffset", &BoatSceneAnim::islandOffset)
      .Field("laminationSailSpeed", &BoatSceneAnim::laminationSailSpeed)
      .Field("laminationIdleSpeed", &BoatSceneAnim::laminationIdleSpeed)
      .Field("laminationOffset", &BoatSceneAnim::laminationOffset)
      .Field("clouds", &BoatSceneAnim::clouds)
      .Field("islands", &BoatSceneAnim::islands)
      .Field("laminations", &BoatSceneAnim::laminations);
}

void BoatSceneAnim::PlayAnimation(EBoatState state) {
  Scroll(cloudsTween, clouds.Get(), state, cloudsOffset, cloudsSailSpeed, 5);
  Scroll(islandsTween, islands.Get(), state, islandOffset, islandSailSpeed, 20);
  Scroll(laminationsTween, laminations.Get(), state, laminationOffset, laminationSailSpeed, 5);
}

void BoatSceneAnim::Scroll(engine::Tween& tween, engine::Transform* layer, EBoatState state, float offset,
                           float sailSpeed, float fallbackSeconds) {
  // Formation returns before the kill, so scrolling that is under way goes on unchanged.
  if (state == EBoatState::Formation) return;
  // The old loop never ends by itself and would go on moving the same layer beside the new one.
  tween.Kill();
  if (!layer) return;
  float seconds = 0;
  // An offset of 30 at speed 2 takes 15 seconds; speed 0 takes the fallback, which avoids dividing
  // by zero.
  if (state == EBoatState::Sailing) seconds = sailSpeed == 0 ? fallbackSeconds : offset / sailSpeed;
  tween = engine::TransformTween::LocalMoveX(*layer, -offset, seconds)
              .SetEase(engine::Ease::Linear)
              .SetLoops(-1, engine::LoopType::Restart);
}

void BoatSceneAnim::StopAllAnim() {
  cloudsTween.Kill();
  islandsTween.Kill();
  laminationsTween.Kill();
}

}  // namespace tv
