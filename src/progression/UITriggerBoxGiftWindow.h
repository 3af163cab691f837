#pragma once
// The triggered gift window of an offer without a crew member (702), opened from the lobby's side panel:
// the gift's rewards, which pop once the window has opened, the prices and the time left. It hides
// itself when the offer ends while it is shown.
//
// Template fields (besides UITriggerGiftWindow's): sgBox, sgTitle.
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "progression/UITriggerGiftWindow.h"

namespace tv {

class UITriggerBoxGiftWindow : public UITriggerGiftWindow {
 public:
  TV_CLASS(UITriggerBoxGiftWindow, UIWindow);
  static engine::FieldList Fields();

  UITriggerBoxGiftWindow() : UITriggerGiftWindow(false) {}

  // The base show, the box and title animations, the offer, and the countdown (a window without the
  // offer's row hides at once).
  void Show() override;
  // The pops queued by RefreshShow play, once.
  void OnShowFinished() override;
  bool RefreshShow() override;

  // --- template
  engine::Ref<engine::UiSkeleton> sgBox;
  engine::Ref<engine::UiSkeleton> sgTitle;
};

}  // namespace tv
