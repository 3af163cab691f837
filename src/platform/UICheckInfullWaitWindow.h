#pragma once
// The spinner shown while the purchase flow polls an order's state. Each frame its loading image turns by
// 10 degrees clockwise as the player sees it, whatever the frame time. SendCheckInfullReq asks the
// purchase flow for the next poll; the flow invokes it on this window 1 s after a pending answer, and
// such an invoke goes on while the window is hidden (only destruction, or the flow's cancel, ends it).
//
// Template fields (besides UIWindow's), paths: imgLoading (the turning image).
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UICheckInfullWaitWindow : public UIWindow {
 public:
  TV_CLASS(UICheckInfullWaitWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr float SPEED = 10.0f;
  // The name the purchase flow invokes SendCheckInfullReq under.
  static constexpr const char* kSendInvoke = "SendCheckInfullReq";

  // PayManager::SendCheckInfullReq.
  void SendCheckInfullReq();

  engine::Ref<engine::Transform> imgLoading;

 protected:
  void Update() override;
};

}  // namespace tv
