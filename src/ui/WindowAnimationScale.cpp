#include "ui/WindowAnimationScale.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"

namespace tv {

engine::FieldList WindowAnimationScale::Fields() {
  return engine::FieldsOf<WindowAnimationScale>().Field("mRoot", &WindowAnimationScale::mRoot);
}

void WindowAnimationScale::Awake() {
  if (engine::Transform* root = mRoot.Get()) mStartPosition = mEndPosition = root->Position();
}

void WindowAnimationScale::PlayShowAnimation(Completion completion) {
  engine::Transform* root = mRoot.Get();
  if (!root) return;
  isPlayingShow = true;
  mSrcScale = root->LocalScale();
  root->SetLocalScale(engine::Vector3::Zero());
  root->SetPosition(mStartPosition);

  const detail::CompletionOnce done(std::move(completion));
  const engine::Ref<WindowAnimationScale> self(this);
  auto finish = [self, done] {
    if (WindowAnimationScale* me = self.Get()) me->isPlayingShow = false;
    done();
  };
  engine::Runtime* runtime = &GetRuntime();
  engine::Sequence sequence = engine::TweenManager::Of(*runtime).NewSequence();
  sequence.Append(engine::TransformTween::Scale(*root, mSrcScale * 1.1f, 0.2f));
  sequence.Join(engine::TransformTween::Move(*root, mEndPosition, 0.2f));
  sequence.AppendCall([runtime] { runtime->Service<engine::AudioManager>().PlaySound(kPopupSound); });
  sequence.Append(engine::TransformTween::Scale(*root, mSrcScale, 0.1f));
  sequence.AppendCall(finish);
  // A window destroyed mid-opening loses its tweens; the lock its opening holds must still go.
  sequence.OnKill(finish);
}

void WindowAnimationScale::PlayHideAnimation(Completion completion) {
  engine::Transform* root = mRoot.Get();
  if (!root) {
    if (completion) completion();
    return;
  }
  isPlayingHide = true;
  // An opening still under way has recorded the resting scale; the part-grown scale is not one.
  if (!isPlayingShow) mSrcScale = root->LocalScale();

  const detail::CompletionOnce done(std::move(completion));
  const engine::Ref<WindowAnimationScale> self(this);
  // Runs at the sequence's end and again at its kill (a completed sequence is killed too); only the
  // first run resets, and the completion runs once either way.
  auto reset = [self, done] {
    WindowAnimationScale* me = self.Get();
    if (me && !me->IsDestroyPending() && me->isPlayingHide) {
      me->isPlayingHide = false;
      if (engine::Transform* part = me->mRoot.Get()) part->SetLocalScale(me->mSrcScale);
      // Cleared before the completion, which may start the next closing.
      me->mHideSequence = {};
    }
    done();
  };
  engine::Sequence sequence = engine::TweenManager::Of(GetRuntime()).NewSequence();
  sequence.Append(engine::TransformTween::Scale(*root, mSrcScale * 1.05f, 0.1f));
  sequence.Append(engine::TransformTween::Scale(*root, engine::Vector3::Zero(), 0.2f));
  sequence.Join(engine::TransformTween::Move(*root, mStartPosition, 0.2f));
  sequence.AppendCall(reset);
  sequence.OnKill(reset);
  mHideSequence = sequence;
}

void WindowAnimationScale::StopHideAnimation() {
  // A copy: the kill's reset step clears the member.
  engine::Sequence running = mHideSequence;
  running.Kill(false);
}

}  // namespace tv
