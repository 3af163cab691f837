#pragma once
// The spinner shown while a locking server message is pending during start-up (the message layer shows
// and hides it). Each show restarts a one-second delay: only from then on the spinner's visible part
// shows and its image turns by 10 degrees per frame, clockwise as the player sees it, so the speed
// follows the frame rate. A message answered within the second never shows it.
//
// Template fields (besides UIWindow's), paths: content (the visible part), imgLoading (the turning image).
#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIWaittingWindow : public UIWindow {
 public:
  TV_CLASS(UIWaittingWindow, UIWindow);
  static engine::FieldList Fields();

  // The delay before the spinner shows, in scaled seconds.
  static constexpr float kShowDelaySeconds = 1.0f;
  // The turn per frame about the axis perpendicular to the screen.
  static constexpr float kTurnDegreesPerFrame = -10.0f;

  // The window base's show, then the delay restarts with the content hidden.
  void Show() override;

  // --- template
  engine::Ref<engine::Object> content;
  engine::Ref<engine::Transform> imgLoading;
  // --- state
  float m_showTime = 0.0f;

 protected:
  // The base hook, then the frame time is added; from the delay on the content shows and turns.
  void Update() override;
};

}  // namespace tv
