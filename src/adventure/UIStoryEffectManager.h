#pragma once
// The story window's screen effects: a shake of the screen animator, eyes opening and closing (two
// eyelid images whose height follows eyeImgHeight every frame while the eye animation runs), blur on and
// off, and the black mask fading in and out. Each effect answers how long the story waits for it.
//
// Template fields: imgEffMask, objOpenEye, imgEyeTop, imgEyeBottom, bgAnimator, objBlur.
#include "adventure/StoryCmd.h"
#include "engine/anim/StateAnimator.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/ClassName.h"

namespace tv {

class UIStoryEffectManager : public engine::Behaviour {
 public:
  TV_CLASS(UIStoryEffectManager, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr float kEyeClosedHeight = 1400.0f;
  static constexpr float kEyeOpenHeight = 200.0f;
  static constexpr double kDefaultTime = 0.5;

  // The seconds the story waits: Shake 0.5, OpenEye 2.7, CloseEye 1, BlurOn and BlurOff 0, the masks 0.5,
  // any other number 0.5 (and nothing happens).
  double PlayEffect(EStoryEffect effect);
  // Mask hidden, the screen animator in "New State", blur hidden, both eyelids at the open height.
  void ResetAllEffect();

  engine::Ref<engine::Image> imgEffMask;
  engine::Ref<engine::Object> objOpenEye;
  engine::Ref<engine::Image> imgEyeTop;
  engine::Ref<engine::Image> imgEyeBottom;
  engine::Ref<engine::StateAnimator> bgAnimator;
  engine::Ref<engine::Object> objBlur;
  float eyeImgHeight = kEyeOpenHeight;
  bool isEyeAnim = false;

 protected:
  void Update() override;

 private:
  double PlayShake();
  double PlayOpenEye();
  double PlayCloseEye();
  double PlayBlackMask(bool on);
  // Appends a tween of eyeImgHeight to the height over the seconds.
  void AppendEyeStep(engine::Sequence& sequence, float from, float to, float seconds);
  void SetEyeHeight(float height);
  void StartEyeAnim(engine::Sequence& sequence);
};

}  // namespace tv
