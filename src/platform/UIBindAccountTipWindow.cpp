/*
 * Binds the two buttons of the tip when it wakes; either click hides it, and confirm first asks
 * the UI for the account screen.
 */
#include "platform/UIBindAccountTipWindow.h"

#include "engine/core/Delegate.h"
#include "platform/UIUserDetailWindow.h"
#include "ui/UI.h"

namespace tv {

// The strings are the template's names for the fields: renaming a member must leave its string
// unchanged.
engine::FieldList UIBindAccountTipWindow::Fields() {
  return engine::FieldsOf<UIBindAccountTipWindow>()
      .Extend(UIWindow::Fields())
      .Field("btnConfirm", &UIBindAccountTipWindow::btnConfirm)
      .Field("btnCancel", &UIBindAccountTipWindow::btnCancel);
}

void UIBindAccountTipWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* confirm = btnConfirm.Get())
    confirm->onClick.Add(engine::Bind<&UIBindAccountTipWindow::OnClickConfirm>(this));
  if (engine::Button* cancel = btnCancel.Get())
    cancel->onClick.Add(engine::Bind<&UIBindAccountTipWindow::OnClickCancel>(this));
}

void UIBindAccountTipWindow::OnClickConfirm() {
  // Without a UI the tip still hides.
  if (UI::instance) UI::instance->ShowWindow<UIUserDetailWindow>();
  Hide();
}

}  // namespace tv
