#pragma once
// The timed animation under the name the fading windows' templates use; it behaves as
// WindowAnimationTime (default duration 0.2 s).
#include "ui/WindowAnimationTime.h"

namespace tv {

class WindowAnimationFade : public WindowAnimationTime {
 public:
  TV_CLASS(WindowAnimationFade, WindowAnimationTime);
};

}  // namespace tv
