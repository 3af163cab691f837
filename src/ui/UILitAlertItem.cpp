/*
 * Runs one toast from Init to its end on a reusable object. Init fills the labels, sets isUse and
 * calls PlaySequence, whose closing callback runs Finish. CUR_SHOW_NUM belongs to the window,
 * which raises it after Init returns; it is lowered here by Finish or OnDestroy, whichever finds
 * isUse still set.
 */
#include "ui/UILitAlertItem.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTween.h"
#include "ui/UILitAlertWindow.h"

namespace tv {

engine::FieldList UILitAlertItem::Fields() {
  return engine::FieldsOf<UILitAlertItem>()
      .Field("canvasGroup", &UILitAlertItem::canvasGroup)
      .Field("txtTip", &UILitAlertItem::txtTip)
      .Field("txtTitle", &UILitAlertItem::txtTitle);
}

void UILitAlertItem::Init(const std::string& tip, const std::string& title) {
  if (engine::Text* label = txtTitle.Get()) label->SetText(title);
  if (engine::Text* label = txtTip.Get()) label->SetText(tip);
  isUse = true;
  // A finished item was left at height 300, so position and alpha are reset before activation;
  // otherwise a reused toast would start where the last one ended.
  GetTransform().SetLocalPosition(startPos);
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0.0f);
  GetObject().SetActive(true);
  GetTransform().MoveToLast();
  PlaySequence();
}

void UILitAlertItem::PlaySequence() {
  // A reused item is idle, so its last sequence has ended; killing it is only a guard.
  sequence_.Kill();
  engine::Transform& transform = GetTransform();
  engine::Sequence sequence = engine::TweenManager::Of(GetRuntime()).NewSequence();
  sequence.Insert(0.0f, engine::TransformTween::LocalMoveY(transform, endPos.y, 0.2f));
  sequence.Insert(0.8f, engine::TransformTween::LocalMoveY(transform, endPos.y + 200.0f, 0.8f));
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    sequence.Insert(0.0f, engine::UiTween::Fade(*group, 1.0f, 0.3f));
    sequence.Insert(1.0f, engine::UiTween::Fade(*group, 0.0f, 0.8f));
  } else {
    engine::Log::Error("UILitAlertItem " + GetObject().Name() + ": no canvasGroup, the toast does not fade");
  }
  // The callback holds a Ref and tests it, so it does nothing if the item is gone when it fires.
  const engine::Ref<UILitAlertItem> self(this);
  sequence.InsertCall(1.8f, [self] {
    if (UILitAlertItem* item = self.Get()) item->Finish();
  });
  sequence_ = sequence;
}

void UILitAlertItem::Finish() {
  if (!isUse) return;
  isUse = false;
  --UILitAlertWindow::CUR_SHOW_NUM;
  GetObject().SetActive(false);
}

void UILitAlertItem::OnDestroy() {
  sequence_.Kill();
  // isUse stands for one count still owed: after Finish it is false, and destroying an idle item
  // takes nothing off a second time.
  if (!isUse) return;
  isUse = false;
  --UILitAlertWindow::CUR_SHOW_NUM;
}

}  // namespace tv
