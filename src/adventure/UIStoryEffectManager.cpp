/*
 * Starts the story's screen effects and returns at once with the seconds to wait for each. The
 * shake goes to an animator, the black mask to an image fade, and the eye effects to a tween
 * sequence that changes only eyeImgHeight. While isEyeAnim is set, Update copies that height to
 * both eyelids; the end of the sequence clears the flag and applies the last height.
 */
#include "adventure/UIStoryEffectManager.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTween.h"
#include "engine/ui/RectTransform.h"
#include "framework/Util.h"

namespace tv {
namespace {

// Reads the whole size first so that the width is kept. A missing image or rectangle is ignored.
void SetHeight(engine::Image* image, float height) {
  if (!image) return;
  engine::RectTransform* rect = engine::RectTransform::Of(image->GetObject());
  if (!rect) return;
  engine::Vector2 size = rect->SizeDelta();
  size.y = height;
  rect->SetSizeDelta(size);
}

}  // namespace

engine::FieldList UIStoryEffectManager::Fields() {
  using M = UIStoryEffectManager;
  return engine::FieldsOf<M>()
      .Field("imgEffMask", &M::imgEffMask)
      .Field("objOpenEye", &M::objOpenEye)
      .Field("imgEyeTop", &M::imgEyeTop)
      .Field("imgEyeBottom", &M::imgEyeBottom)
      .Field("bgAnimator", &M::bgAnimator)
      .Field("objBlur", &M::objBlur);
}

void UIStoryEffectManager::Update() {
  // Without this the eyelids would stay at their first height until the sequence ends.
  if (isEyeAnim) SetEyeHeight(eyeImgHeight);
}

double UIStoryEffectManager::PlayEffect(EStoryEffect effect) {
  switch (effect) {
    case EStoryEffect::Shake:
      return PlayShake();
    case EStoryEffect::OpenEye:
      return PlayOpenEye();
    case EStoryEffect::CloseEye:
      return PlayCloseEye();
    case EStoryEffect::BlurOn:
    case EStoryEffect::BlurOff:
      // One line serves both cases: the comparison is true only for BlurOn.
      if (engine::Object* blur = objBlur.Get()) blur->SetActive(effect == EStoryEffect::BlurOn);
      return 0;
    case EStoryEffect::BlackMaskOn:
      return PlayBlackMask(true);
    case EStoryEffect::BlackMaskOff:
      return PlayBlackMask(false);
  }
  return kDefaultTime;
}

void UIStoryEffectManager::ResetAllEffect() {
  if (engine::Image* mask = imgEffMask.Get()) mask->GetObject().SetActive(false);
  if (engine::StateAnimator* animator = bgAnimator.Get()) animator->Play("New State");
  if (engine::Object* blur = objBlur.Get()) blur->SetActive(false);
  SetEyeHeight(kEyeOpenHeight);
}

double UIStoryEffectManager::PlayShake() {
  if (engine::StateAnimator* animator = bgAnimator.Get()) animator->Play("dialog_shout_shake");
  // A fixed number, not read from the animator, so it must be adjusted by hand if the animation's
  // length changes.
  return 0.5;
}

// The eyes blink before they open: 1400 to 1200 in 0.5 s, back to 1400 in 0.5 s, to 900 in 0.8 s,
// a hold of 0.4 s, then to 200 in 0.5 s, 2.7 s in all. Each step must start at the height where
// the one before it ended, or the eyelids jump.
double UIStoryEffectManager::PlayOpenEye() {
  engine::Sequence sequence = engine::TweenManager::Of(GetRuntime()).NewSequence();
  AppendEyeStep(sequence, kEyeClosedHeight, 1200.0f, 0.5f);
  AppendEyeStep(sequence, 1200.0f, kEyeClosedHeight, 0.5f);
  AppendEyeStep(sequence, kEyeClosedHeight, 900.0f, 0.8f);
  sequence.AppendWait(0.4f);
  AppendEyeStep(sequence, 900.0f, kEyeOpenHeight, 0.5f);
  // StartEyeAnim applies this height before any tween has written one, so it has to equal the
  // start of the first step.
  eyeImgHeight = kEyeClosedHeight;
  StartEyeAnim(sequence);
  return sequence.Duration();
}

double UIStoryEffectManager::PlayCloseEye() {
  engine::Sequence sequence = engine::TweenManager::Of(GetRuntime()).NewSequence();
  AppendEyeStep(sequence, kEyeOpenHeight, kEyeClosedHeight, 1.0f);
  eyeImgHeight = kEyeOpenHeight;
  StartEyeAnim(sequence);
  // Repeats the length of the single step above; change both together.
  return 1.0;
}

void UIStoryEffectManager::AppendEyeStep(engine::Sequence& sequence, float from, float to, float seconds) {
  // The tween manager runs the tween, so the callback tests a reference and writes nothing once
  // this component is gone.
  const engine::Ref<UIStoryEffectManager> self(this);
  sequence.Append(engine::TweenManager::Of(GetRuntime()).Value<float>(from, to, seconds, [self](float value) {
    if (UIStoryEffectManager* manager = self.Get()) manager->eyeImgHeight = value;
  }));
}

void UIStoryEffectManager::StartEyeAnim(engine::Sequence& sequence) {
  // Applied now, so the eyelids don't keep their old height until the next Update.
  SetEyeHeight(eyeImgHeight);
  isEyeAnim = true;
  const engine::Ref<UIStoryEffectManager> self(this);
  sequence.OnComplete([self] {
    UIStoryEffectManager* manager = self.Get();
    if (!manager) return;
    manager->isEyeAnim = false;
    // The last step's height, which no later frame would apply.
    manager->SetEyeHeight(manager->eyeImgHeight);
  });
}

void UIStoryEffectManager::SetEyeHeight(float height) {
  SetHeight(imgEyeTop.Get(), height);
  SetHeight(imgEyeBottom.Get(), height);
}

double UIStoryEffectManager::PlayBlackMask(bool on) {
  engine::Image* mask = imgEffMask.Get();
  // The story waits the same time even when there is no mask to fade.
  if (!mask) return 0.5;
  // Starts from the opposite end, so the fade covers its full range whatever alpha the mask had
  // before.
  Util::SetPictureAlpha(*mask, on ? 0.0f : 1.0f);
  // Activated only after the alpha is 0, otherwise the mask could flash at its old alpha.
  if (on) mask->GetObject().SetActive(true);
  engine::Tween fade = engine::UiTween::Fade(*mask, on ? 1.0f : 0.0f, 0.5f);
  // Only the fade-out deactivates the mask, and only once it is over, since doing so earlier would
  // cut the fade short. After a fade-in the mask has to stay active to keep the screen covered.
  if (!on) {
    const engine::Ref<engine::Image> image(mask);
    fade.OnComplete([image] {
      if (engine::Image* done = image.Get()) done->GetObject().SetActive(false);
    });
  }
  return 0.5;
}

}  // namespace tv
