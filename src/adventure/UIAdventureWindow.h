#pragma once
// The adventure map screen over the map: progress bars, the chapter's name and the case results.
// Shown and hidden by class; only the declaration exists yet, the adventure screens' own work fills it in.
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIAdventureWindow : public UIWindow {
 public:
  TV_CLASS_NAME(UIAdventureWindow);
};

}  // namespace tv
