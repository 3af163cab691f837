#pragma once
// Grows a window's part from nothing while it opens and shrinks it away while it closes, between
// mStartPosition and mEndPosition (both the part's world position at creation, so it grows in place
// until SetStartPosition names a point to grow from and shrink to).
//
// Opening (0.3 s): scale 0 at mStartPosition; to 1.1 × the resting scale while moving to mEndPosition
// (0.2 s); the sound "ui_common_popup"; back to the resting scale (0.1 s). Closing (0.3 s): to 1.05 ×
// the resting scale (0.1 s); to 0 while moving to mStartPosition (0.2 s); the resting scale is put
// back. The resting scale (mSrcScale) is the part's scale when an opening starts, or when a closing
// starts while no opening plays: a closing during an opening keeps the one the opening recorded,
// so a window hidden part-grown opens to its full size next time.
#include "engine/assets/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "ui/WindowAnimation.h"

namespace tv {

class WindowAnimationScale : public WindowAnimation {
 public:
  TV_CLASS(WindowAnimationScale, WindowAnimation);
  static engine::FieldList Fields();

  static constexpr const char* kPopupSound = "ui_common_popup";

  bool IsHaveAnimation() const override { return mRoot.Get() != nullptr; }
  void PlayShowAnimation(Completion completion) override;
  bool IsShowAnimationPlaying() const override { return isPlayingShow; }
  // Completes at once without a part.
  void PlayHideAnimation(Completion completion) override;
  bool IsHideAnimationPlaying() const override { return isPlayingHide; }
  // Kills the closing; its reset step still runs the completion.
  void StopHideAnimation() override;

  // Where the next opening starts from and the next closing goes to (world).
  void SetStartPosition(engine::Vector3 position) { mStartPosition = position; }

  engine::Ref<engine::Transform> mRoot;  // setting
  engine::Vector3 mSrcScale = engine::Vector3::One();
  bool isPlayingShow = false;
  bool isPlayingHide = false;
  engine::Sequence mHideSequence;
  engine::Vector3 mStartPosition;
  engine::Vector3 mEndPosition;

 protected:
  void Awake() override;
};

}  // namespace tv
