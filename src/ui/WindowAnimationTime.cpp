#include "ui/WindowAnimationTime.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace tv {

engine::FieldList WindowAnimationTime::Fields() {
  return engine::FieldsOf<WindowAnimationTime>().Field("duration", &WindowAnimationTime::duration);
}

bool WindowAnimationTime::WithinDuration() const {
  // With the tweens' one-microsecond allowance, so the frame whose wait ends reads "not playing" too.
  constexpr double kAllowance = 1e-6;
  return GetRuntime().Time() - static_cast<double>(mPlayTime) + kAllowance < static_cast<double>(duration);
}

void WindowAnimationTime::PlayShowAnimation(Completion completion) {
  (void)completion;
  mPlayTime = static_cast<float>(GetRuntime().Time());
}

bool WindowAnimationTime::IsHideAnimationPlaying() const {
  return WithinDuration() || hideWait_.IsActive();
}

void WindowAnimationTime::PlayHideAnimation(Completion completion) {
  mPlayTime = static_cast<float>(GetRuntime().Time());
  const detail::CompletionOnce done(std::move(completion));
  const engine::Ref<WindowAnimationTime> self(this);
  auto finish = [self, done] {
    // Cleared before the completion, which may start the next closing.
    if (WindowAnimationTime* me = self.Get()) me->hideWait_ = {};
    done();
  };
  // Not bound to the window: a window destroyed while it waits still releases its lock.
  engine::Sequence wait = engine::TweenManager::Of(GetRuntime()).NewSequence();
  wait.AppendWait(duration);
  wait.AppendCall(finish);
  wait.OnKill(finish);
  hideWait_ = wait;
}

void WindowAnimationTime::StopHideAnimation() {
  engine::Sequence running = hideWait_;
  running.Kill(false);
}

}  // namespace tv
