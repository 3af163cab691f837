#pragma once
// Invites a guest to bind a social account after a purchase: confirm opens the account screen and hides
// the tip, cancel hides it.
//
// Template fields (besides UIWindow's), paths: btnConfirm, btnCancel.
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIBindAccountTipWindow : public UIWindow {
 public:
  TV_CLASS(UIBindAccountTipWindow, UIWindow);
  static engine::FieldList Fields();

  void OnClickConfirm();
  void OnClickCancel() { Hide(); }

  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Button> btnCancel;

 protected:
  void Awake() override;
};

}  // namespace tv
