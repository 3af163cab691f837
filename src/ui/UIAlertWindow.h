#pragma once
// The confirm dialog: a title, a message, a confirm button and an optional cancel button. The action of
// the button clicked runs once the closing has finished (after the base hook: the dialog is inactive and
// the window below has its effects back), so an action may open the next dialog. The back key closes it
// without any action. One dialog: a ShowWindow while it is open replaces its texts and actions and
// plays the opening again.
//
// Template fields (besides UIWindow's): txtTips, txtMsg, btnConfirm, btnCancel (paths), perLineHeight.
// The creation hook binds the buttons' clicks to OnClickConfirm and OnClickCancel.
#include <functional>
#include <string>

#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIAlertWindow : public UIWindow {
 public:
  TV_CLASS(UIAlertWindow, UIWindow);
  static engine::FieldList Fields();

  using Action = std::function<void()>;  // empty: none

  static constexpr const char* kDefaultTitle = "提示";

  // The window manager's dialog (loaded on first use) shown with the title "提示"; nothing without a
  // window manager or the dialog's template.
  static void Open(const std::string& message, Action confirm = {}, Action cancel = {});

  // The four-argument form with the title "提示".
  void ShowWindow(const std::string& message, Action confirm, Action cancel);
  // Fills the labels (a message taller than one line is left-aligned, else centred), keeps the actions,
  // shows the cancel button only with a cancel action, then opens the dialog.
  void ShowWindow(const std::string& message, const std::string& title, Action confirm, Action cancel);

  void OnClickConfirm();
  void OnClickCancel();
  // The base hook, then the chosen action, taken out of runCallback before it runs.
  void OnHideFinished() override;

  engine::Ref<engine::Text> txtTips;
  engine::Ref<engine::Text> txtMsg;
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Button> btnCancel;
  Action confirmCallBack;
  Action cancelCallBack;
  Action runCallback;
  float perLineHeight = 54.0f;

 protected:
  void Awake() override;
};

}  // namespace tv
