/*
 * Runs a confirm dialog in which a click records a choice and the end of closing acts on it.
 * ShowWindow fills the labels and stores both actions before opening, the click handlers copy one
 * of them into runCallback and hide, and OnHideFinished consumes it. Because the choice travels
 * through runCallback, a close without a click finds it empty and runs nothing.
 */
#include "ui/UIAlertWindow.h"

#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/TextAnchor.h"
#include "ui/UI.h"

namespace tv {

engine::FieldList UIAlertWindow::Fields() {
  return engine::FieldsOf<UIAlertWindow>()
      .Extend(UIWindow::Fields())
      .Field("txtTips", &UIAlertWindow::txtTips)
      .Field("txtMsg", &UIAlertWindow::txtMsg)
      .Field("btnConfirm", &UIAlertWindow::btnConfirm)
      .Field("btnCancel", &UIAlertWindow::btnCancel)
      .Field("perLineHeight", &UIAlertWindow::perLineHeight);
}

// The click handlers are added once per loaded dialog, so later showings of the kept window do not
// add them again.
void UIAlertWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* confirm = btnConfirm.Get())
    confirm->onClick.Add(engine::Bind<&UIAlertWindow::OnClickConfirm>(this));
  if (engine::Button* cancel = btnCancel.Get())
    cancel->onClick.Add(engine::Bind<&UIAlertWindow::OnClickCancel>(this));
}

void UIAlertWindow::Open(const std::string& message, Action confirm, Action cancel) {
  if (!UI::instance) return;
  if (UIAlertWindow* alert = UI::instance->GetWindow<UIAlertWindow>())
    alert->ShowWindow(message, std::move(confirm), std::move(cancel));
}

void UIAlertWindow::ShowWindow(const std::string& message, Action confirm, Action cancel) {
  ShowWindow(message, kDefaultTitle, std::move(confirm), std::move(cancel));
}

void UIAlertWindow::ShowWindow(const std::string& message, const std::string& title, Action confirm,
                               Action cancel) {
  if (engine::Text* tips = txtTips.Get()) tips->SetText(title);
  if (engine::Text* msg = txtMsg.Get()) {
    // The text is set before PreferredHeight is read, so the new message is what gets measured.
    // With the default perLineHeight of 54, a height of 54 stays centred and 108 goes left.
    msg->SetText(message);
    // One line stays centred; anything taller reads better from the left.
    msg->SetAlignment(msg->PreferredHeight() > perLineHeight ? engine::TextAnchor::MiddleLeft
                                                             : engine::TextAnchor::MiddleCenter);
  }
  confirmCallBack = std::move(confirm);
  cancelCallBack = std::move(cancel);
  // Tests the member, since the cancel parameter has been moved from by now.
  if (engine::Button* button = btnCancel.Get()) button->GetObject().SetActive(cancelCallBack != nullptr);
  Show();
}

void UIAlertWindow::OnClickConfirm() {
  runCallback = confirmCallBack;
  Hide();
}

void UIAlertWindow::OnClickCancel() {
  runCallback = cancelCallBack;
  Hide();
}

void UIAlertWindow::OnHideFinished() {
  UIWindow::OnHideFinished();
  // Taken out first: the action may show or hide this dialog again, and must not find itself here.
  Action action = std::exchange(runCallback, nullptr);
  if (action) action();
}

}  // namespace tv
