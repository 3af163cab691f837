#pragma once
// The beginner guide's overlay: shows one guide step (the control it points at, the dialogue) and turns
// the player's tap into a tap on the control.
#include <memory>

#include "engine/core/Transform.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class GuideAction;

class UIBeginnerGuideWindow : public UIWindow {
 public:
  TV_CLASS(UIBeginnerGuideWindow, UIWindow);

  // Shows the step pointing at the control (null: none).
  void ShowWindow(std::shared_ptr<GuideAction> action, engine::Transform* control);
  // While the step is paused the backdrop hides.
  void OnPause();
  void OnResume();

  std::weak_ptr<GuideAction> m_action;
};

}  // namespace tv
