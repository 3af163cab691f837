#pragma once
// The guide overlay's pointing hand: a pulse that starts again in the frame after it ends, for as long
// as the hand is shown. The hand shrinks from 1.25 to 1 in 0.5 s, then grows back in 0.5 s while its
// ripple spreads from 1 to 2 and fades out.
//
// Template fields (paths): imgHandScale (the ripple), imgHand.
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/ClassName.h"

namespace tv {

class UIHandAni : public engine::Behaviour {
 public:
  TV_CLASS(UIHandAni, engine::Behaviour);
  static engine::FieldList Fields();

  void PlayAni();

  engine::Ref<engine::Image> imgHandScale;
  engine::Ref<engine::Image> imgHand;
  engine::Sequence seq;

 protected:
  void Update() override;
  void OnDestroy() override;
};

}  // namespace tv
