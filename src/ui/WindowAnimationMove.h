#pragma once
// Slides a window's moving part up from just below its resting place while it opens, and down and out
// (fading) while it closes. Positions are world positions measured at the first opening and kept for
// the life of the window: the opening starts at (0, bottom + height / 15, 0) and takes moveTime (0.5 s,
// quadratic ease-out); the closing moves to (0, bottom − height / 2, 0) and fades the canvas group to 0
// over hideTime (0.3 s), then puts the part back (its alpha stays 0 until the next opening, or returns
// to 1 at once when the closing cut into an opening that is still under way).
#include <array>

#include "engine/assets/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/WindowAnimation.h"

namespace tv {

class WindowAnimationMove : public WindowAnimation {
 public:
  TV_CLASS(WindowAnimationMove, WindowAnimation);
  static engine::FieldList Fields();

  bool IsHaveAnimation() const override { return mRoot.Get() != nullptr; }
  void PlayShowAnimation(Completion completion) override;
  bool IsShowAnimationPlaying() const override { return isPlayingShow; }
  // Completes at once without a moving part or before the first opening has measured it.
  void PlayHideAnimation(Completion completion) override;
  bool IsHideAnimationPlaying() const override { return isPlayingHide; }
  // Kills the closing; its reset step still runs the completion.
  void StopHideAnimation() override;

  engine::Ref<engine::RectTransform> mRoot;  // setting
  engine::Ref<engine::CanvasGroup> canvasGroup;
  float moveTime = 0.5f;
  float hideTime = 0.3f;
  bool isPlayingShow = false;
  bool isPlayingHide = false;
  engine::Sequence mHideSequence;
  engine::Vector3 mStartPosition;
  engine::Vector3 mEndPosition;
  std::array<engine::Vector3, 4> corners{};  // bottom left, top left, top right, bottom right
  float height = 0.0f;

 private:
  bool measured_ = false;
};

}  // namespace tv
