#pragma once
// A timed animation without visible motion: the window opens at once (there is no opening), and a
// closing finishes `duration` seconds of the scaled game clock after it starts, or at once when it is
// stopped. "Playing" means less than `duration` has passed since the last play started; before the
// first play nothing counts as playing.
#include <limits>

#include "engine/assets/FieldList.h"
#include "engine/tween/Tween.h"
#include "ui/WindowAnimation.h"

namespace tv {

class WindowAnimationTime : public WindowAnimation {
 public:
  TV_CLASS(WindowAnimationTime, WindowAnimation);
  static engine::FieldList Fields();

  // Records the time only.
  void PlayShowAnimation(Completion completion) override;
  bool IsShowAnimationPlaying() const override { return WithinDuration(); }
  void PlayHideAnimation(Completion completion) override;
  // Also while the closing's wait has not run its completion, so a closing is always stopped, never
  // left to finish after the window was shown again.
  bool IsHideAnimationPlaying() const override;
  // Ends the wait: the completion runs now.
  void StopHideAnimation() override;

  float duration = 0.2f;  // setting, seconds
  // The game clock when the last play started; no play yet reads as minus infinity.
  float mPlayTime = -std::numeric_limits<float>::infinity();

 private:
  bool WithinDuration() const;
  engine::Sequence hideWait_;
};

}  // namespace tv
