#include "ui/WindowAnimationMove.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTween.h"

namespace tv {

engine::FieldList WindowAnimationMove::Fields() {
  return engine::FieldsOf<WindowAnimationMove>()
      .Field("mRoot", &WindowAnimationMove::mRoot)
      .Field("moveTime", &WindowAnimationMove::moveTime)
      .Field("hideTime", &WindowAnimationMove::hideTime);
}

void WindowAnimationMove::PlayShowAnimation(Completion completion) {
  engine::RectTransform* root = mRoot.Get();
  if (!root) return;
  if (!measured_) {
    measured_ = true;
    root->PlaceRootCanvas();
    mEndPosition = root->Position();
    corners = root->GetWorldCorners();
    height = corners[1].y - corners[0].y;
    mStartPosition = {0.0f, corners[0].y + height / 15.0f, 0.0f};
    engine::CanvasGroup* group = root->GetObject().GetComponent<engine::CanvasGroup>();
    if (!group) group = root->GetObject().AddComponent<engine::CanvasGroup>();
    canvasGroup = group;
  }
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1.0f);
  isPlayingShow = true;
  root->SetPosition(mStartPosition);

  const detail::CompletionOnce done(std::move(completion));
  const engine::Ref<WindowAnimationMove> self(this);
  auto finish = [self, done] {
    if (WindowAnimationMove* me = self.Get()) me->isPlayingShow = false;
    done();
  };
  engine::Sequence sequence = engine::TweenManager::Of(GetRuntime()).NewSequence();
  sequence.Append(engine::TransformTween::Move(*root, mEndPosition, moveTime).SetEase(engine::Ease::OutQuad));
  sequence.AppendCall(finish);
  // A window destroyed mid-opening loses its tweens; the lock its opening holds must still go.
  sequence.OnKill(finish);
}

void WindowAnimationMove::PlayHideAnimation(Completion completion) {
  engine::RectTransform* root = mRoot.Get();
  if (!root || !measured_) {
    if (completion) completion();
    return;
  }
  isPlayingHide = true;

  const detail::CompletionOnce done(std::move(completion));
  const engine::Ref<WindowAnimationMove> self(this);
  // Runs at the sequence's end and again at its kill (a completed sequence is killed too); only the
  // first run resets, and the completion runs once either way.
  auto reset = [self, done] {
    WindowAnimationMove* me = self.Get();
    if (me && !me->IsDestroyPending() && me->isPlayingHide) {
      me->isPlayingHide = false;
      if (engine::RectTransform* part = me->mRoot.Get()) part->SetPosition(me->mEndPosition);
      // A closing that cut into the opening: the protocol starts no second opening while this one
      // plays, so nothing else would undo the fade.
      if (me->isPlayingShow)
        if (engine::CanvasGroup* group = me->canvasGroup.Get()) group->SetAlpha(1.0f);
      // Cleared before the completion, which may start the next closing.
      me->mHideSequence = {};
    }
    done();
  };
  engine::Sequence sequence = engine::TweenManager::Of(GetRuntime()).NewSequence();
  const engine::Vector3 below{0.0f, corners[0].y - 0.5f * height, 0.0f};
  sequence.Append(engine::TransformTween::Move(*root, below, hideTime).SetEase(engine::Ease::OutQuad));
  if (engine::CanvasGroup* group = canvasGroup.Get())
    sequence.Join(engine::UiTween::Fade(*group, 0.0f, hideTime));
  sequence.AppendCall(reset);
  sequence.OnKill(reset);
  mHideSequence = sequence;
}

void WindowAnimationMove::StopHideAnimation() {
  // A copy: the kill's reset step clears the member.
  engine::Sequence running = mHideSequence;
  running.Kill(false);
}

}  // namespace tv
