#pragma once
// The triggered gift window of an offer that names a crew member (701), opened from the lobby's side
// panel: the crew's fragments in the offer, then the gift's rewards, the crew's figure and name, the
// prices and the time left. It hides itself when the offer ends while it is shown.
//
// Template fields (besides UITriggerGiftWindow's): txtName, sgRole, roleAnim.
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "progression/UITriggerGiftWindow.h"
#include "ui/UIRoleAnim.h"

namespace tv {

class UITriggerEduGiftWindow : public UITriggerGiftWindow {
 public:
  TV_CLASS(UITriggerEduGiftWindow, UIWindow);
  static engine::FieldList Fields();

  UITriggerEduGiftWindow() : UITriggerGiftWindow(true) {}

  // The base show, the offer, and the countdown (a window without the offer's row hides at once).
  void Show() override;
  bool RefreshShow() override;

  // --- template
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::UiSkeleton> sgRole;
  engine::Ref<UIRoleAnim> roleAnim;
};

}  // namespace tv
