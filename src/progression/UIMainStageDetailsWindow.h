#pragma once
// The main-stage details window. Only the class, its template and the preparation the lobby login asks
// for exist yet; the main stages' own work fills in the details and what Preloading prepares.
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIMainStageDetailsWindow : public UIWindow {
 public:
  TV_CLASS_NAME(UIMainStageDetailsWindow);

  // Prepares the window while it stays hidden (the lobby login loads it and calls this once).
  void Preloading() {}
};

}  // namespace tv
