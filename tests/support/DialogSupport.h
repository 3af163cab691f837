#pragma once
// The confirm dialog as the window tests read and answer it.
#include <gtest/gtest.h>

#include "ui/UI.h"
#include "ui/UIAlertWindow.h"

namespace testing_support {

// The dialog while it is shown; null otherwise.
inline tv::UIAlertWindow* ShownAlert() {
  auto* alert = tv::UI::instance ? tv::UI::instance->FindWindow<tv::UIAlertWindow>() : nullptr;
  return alert && alert->IsVisible() ? alert : nullptr;
}

// Clicks the shown dialog's confirm or cancel button; its action runs once the caller has stepped the
// frames of its closing.
inline void ClickAlert(bool confirm) {
  tv::UIAlertWindow* alert = ShownAlert();
  ASSERT_NE(alert, nullptr);
  (confirm ? alert->btnConfirm : alert->btnCancel)->onClick.Invoke();
}

}  // namespace testing_support
