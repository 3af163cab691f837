/*
 * Opens a window by two tweens in a row on its part's anchored position, with one finishing step
 * shared by the sequence's end and its kill.
 */
#include "ui/WindowAnimationPopupBelow.h"

#include <utility>

#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTween.h"

namespace tv {

engine::FieldList WindowAnimationPopupBelow::Fields() {
  return engine::FieldsOf<WindowAnimationPopupBelow>().Field("mRoot", &WindowAnimationPopupBelow::mRoot);
}

void WindowAnimationPopupBelow::PlayShowAnimation(Completion completion) {
  engine::RectTransform* root = mRoot.Get();
  // The completion is not run here, so a caller must ask IsHaveAnimation first.
  if (!root) return;
  isPlayingShow = true;
  // Read before the part moves, as both tweens aim from it: resting at 0 with height 300, y goes
  // -300, 50, 0.
  mSrcPos = root->AnchoredPosition();
  root->SetAnchoredPosition({mSrcPos.x, mSrcPos.y - root->GetRect().height});

  const detail::CompletionOnce done(std::move(completion));
  const engine::Ref<WindowAnimationPopupBelow> self(this);
  auto finish = [self, done] {
    if (WindowAnimationPopupBelow* me = self.Get()) me->isPlayingShow = false;
    done();
  };
  engine::Sequence sequence = engine::TweenManager::Of(GetRuntime()).NewSequence();
  sequence.Append(
      engine::UiTween::AnchorPos(*root, {mSrcPos.x, mSrcPos.y + 50.0f}, 0.2f).SetEase(engine::Ease::InQuad));
  sequence.Append(engine::UiTween::AnchorPos(*root, mSrcPos, 0.1f));
  sequence.AppendCall(finish);
  sequence.OnKill(finish);
}

}  // namespace tv
