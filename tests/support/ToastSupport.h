#pragma once
// The texts of the toasts on screen now (UILitAlertWindow's items in use, in pool order); none without
// a window manager or a toast window.
#include <string>
#include <vector>

#include "ui/UI.h"
#include "ui/UILitAlertItem.h"
#include "ui/UILitAlertWindow.h"

namespace testing_support {

inline std::vector<std::string> ShownToasts() {
  std::vector<std::string> texts;
  const tv::UILitAlertWindow* toasts =
      tv::UI::instance ? tv::UI::instance->FindWindow<tv::UILitAlertWindow>() : nullptr;
  if (!toasts) return texts;
  for (const auto& item : toasts->listItemPool)
    if (item && item->isUse && item->txtTip) texts.push_back(item->txtTip->GetText());
  return texts;
}

}  // namespace testing_support
