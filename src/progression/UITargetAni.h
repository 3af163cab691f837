#pragma once
// The guide overlay's wrong-tap ring: PlayAni draws both rings in at the tap's target (the inner from
// scale 2 in 0.5 s, the outer from 3 in 0.7 s, both fading in); from then on the inner ring breathes
// (to 1.2 and half alpha in 1 s and back in 1 s) with the outer hidden, until it is played again.
//
// Template fields (paths): imgTargetScale (the outer ring), imgTarget (the inner ring).
#include <cstdint>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/ClassName.h"

namespace tv {

class UITargetAni : public engine::Behaviour {
 public:
  TV_CLASS(UITargetAni, engine::Behaviour);
  static engine::FieldList Fields();

  enum AniState : int32_t { Idle = 0, Appearing = 1, Pulsing = 2 };

  // At the world position; ignored while the rings are still appearing.
  void PlayAni(engine::Vector3 position);
  void PlayAni2();

  engine::Ref<engine::Image> imgTargetScale;
  engine::Ref<engine::Image> imgTarget;
  int32_t m_aniState = Idle;
  engine::Sequence seq;

 protected:
  void Update() override;
  void OnDestroy() override;
};

}  // namespace tv
