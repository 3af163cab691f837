#pragma once
// The scenery's three scrolling layers (clouds, islands and the near layer) behind the ship: each moves
// from where it stands to −offset and starts again from there, without end. Main loop only.
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/ClassName.h"
#include "ship/ShipSceneEnums.h"

namespace tv {

class BoatSceneAnim : public engine::Behaviour {
 public:
  TV_CLASS(BoatSceneAnim, engine::Behaviour);
  static engine::FieldList Fields();

  // The layers' scrolls for the state; Formation leaves running scrolls as they are.
  void PlayAnimation(EBoatState state);
  void StopAllAnim();

  float cloudsIdleSpeed = 0;
  float cloudsSailSpeed = 0;
  float cloudsOffset = 0;
  float islandSailSpeed = 0;
  float islandIdleSpeed = 0;
  float islandOffset = 0;
  float laminationSailSpeed = 0;
  float laminationIdleSpeed = 0;
  float laminationOffset = 0;
  engine::Ref<engine::Transform> clouds;
  engine::Ref<engine::Transform> islands;
  engine::Ref<engine::Transform> laminations;

  engine::Tween cloudsTween;
  engine::Tween islandsTween;
  engine::Tween laminationsTween;

 private:
  void Scroll(engine::Tween& tween, engine::Transform* layer, EBoatState state, float offset, float sailSpeed,
              float fallbackSeconds);
};

}  // namespace tv
