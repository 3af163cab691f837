#pragma once
// One toast of the toast window: rises from below, shows for a moment and fades, then goes idle for
// reuse. CUR_SHOW_NUM (UILitAlertWindow) counts it from Init to the end of its 1.8 s; an item destroyed
// on the way (its window removed on an account change) kills its sequence and gives its count back,
// so the cap never sticks.
//
// Sequence, times from Init (default ease): local y −400 → 100 over 0–0.2 s, alpha 0 → 1 over 0–0.3 s,
// local y → 300 over 0.8–1.6 s, alpha → 0 over 1.0–1.8 s; at 1.8 s the count drops, isUse clears and
// the item deactivates.
//
// Template fields: canvasGroup, txtTip, txtTitle (paths).
#include <string>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UILitAlertItem : public engine::Behaviour {
 public:
  TV_CLASS(UILitAlertItem, engine::Behaviour);
  static engine::FieldList Fields();

  // Fills the labels, marks the item busy, puts it at startPos with alpha 0, activates it, draws it
  // above the other toasts and plays the sequence.
  void Init(const std::string& tip, const std::string& title);

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> txtTip;
  engine::Ref<engine::Text> txtTitle;
  bool isUse = false;
  const engine::Vector3 startPos{0.0f, -400.0f, 0.0f};
  const engine::Vector3 endPos{0.0f, 100.0f, 0.0f};

 protected:
  void OnDestroy() override;

 private:
  void PlaySequence();
  // The end of a toast: the count drops and the item becomes idle.
  void Finish();

  engine::Sequence sequence_;
};

}  // namespace tv
