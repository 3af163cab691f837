#pragma once
// What the offline-reward window shows, read the way a player sees it: the window while it is visible and
// the boxes its tiles list.
#include <cstdint>

#include "engine/core/Object.h"
#include "sailing/UIOfflineRewardWindow.h"
#include "ui/UI.h"

namespace sailing_test {

// The offline-reward window while it is shown, else null.
inline tv::UIOfflineRewardWindow* ShownOfflineRewardWindow() {
  auto* window = tv::UI::instance ? tv::UI::instance->FindWindow<tv::UIOfflineRewardWindow>() : nullptr;
  return window && window->IsVisible() ? window : nullptr;
}

// The boxes the shown window lists, summed over its active tiles; -1 while it is not shown.
inline int32_t ShownOfflineBoxes() {
  const tv::UIOfflineRewardWindow* window = ShownOfflineRewardWindow();
  if (!window) return -1;
  int32_t boxes = 0;
  for (const auto& tile : window->listRewardItem)
    if (tile && tile->GetObject().IsActiveSelf()) boxes += tile->propNum;
  return boxes;
}

}  // namespace sailing_test
