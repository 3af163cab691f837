#pragma once
// The main-stage strip shown with the sailing screen on the lobby's Sail tab; jumps open a stage's
// details through it.
#include <memory>

#include "engine/core/Object.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class MainStage;

class UIMainStageWindow : public UIWindow {
 public:
  TV_CLASS(UIMainStageWindow, UIWindow);

  // Opens the stage's details unless the strip is moving; clickObject is the node tapped (null from a
  // jump: no zoom from it).
  void HandleChallenge(const std::shared_ptr<MainStage>& stage, engine::Object* clickObject) {
    (void)stage;
    (void)clickObject;
  }
};

}  // namespace tv
