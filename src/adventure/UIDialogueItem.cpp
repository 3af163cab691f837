/*
 * Plays a line's show animation and decides at each end what follows: msgAnim again when set,
 * otherwise listening stops and mCallBack runs.
 */
#include "adventure/UIDialogueItem.h"

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

namespace tv {

engine::FieldList UIDialogueItem::Fields() {
  using I = UIDialogueItem;
  return engine::FieldsOf<I>().Field("speed", &I::speed).Field("msgAnim", &I::msgAnim);
}

void UIDialogueItem::Awake() {
  txtDialogue = engine::Ref<engine::Text>(GetObject().GetComponent<engine::Text>());
  txtAnim = engine::Ref<engine::TextAnimation>(GetObject().GetComponent<engine::TextAnimation>());
}

void UIDialogueItem::OnDestroy() {
  Listen(false);
}

void UIDialogueItem::PlayShowAnim() {
  engine::TextAnimation* anim = txtAnim.Get();
  if (!anim) return;
  anim->StopAll();
  anim->Play(0, speed);
  Listen(true);
}

double UIDialogueItem::ShowAnimTime() const {
  const engine::TextAnimation* anim = txtAnim.Get();
  if (!anim || anim->Presets().empty() || speed <= 0) return 0;
  // A length of 2 at speed 4 gives 0.5; the check above keeps a zero speed out of the division.
  return anim->Presets().front().length / speed;
}

void UIDialogueItem::OnAnimEnd(int32_t) {
  if (!msgAnim.empty()) {
    if (engine::TextAnimation* anim = txtAnim.Get()) anim->Play(msgAnim);
    return;
  }
  // Before the callback, which may start the next line: removing afterwards would drop the
  // listener that line just added.
  Listen(false);
  if (mCallBack) mCallBack();
}

void UIDialogueItem::Listen(bool on) {
  // Keeps the handler registered at most once, though PlayShowAnim runs for each line.
  if (on == isListening) return;
  engine::TextAnimation* anim = txtAnim.Get();
  if (!anim) return;
  const auto handler = engine::Bind<&UIDialogueItem::OnAnimEnd>(this);
  if (on)
    anim->OnEnd().Add(handler);
  else
    anim->OnEnd().Remove(handler);
  isListening = on;
}

}  // namespace tv
