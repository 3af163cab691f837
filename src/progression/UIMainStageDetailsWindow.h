#pragma once
// The main-stage details window. Only the class, its template and the preparation the lobby login asks
// for exist yet; the main stages' own work fills in the details and what Preloading prepares.
// A window is loaded active, so Preloading is what leaves this one hidden after the lobby login.
#include "engine/core/Object.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIMainStageDetailsWindow : public UIWindow {
 public:
  TV_CLASS(UIMainStageDetailsWindow, UIWindow);

  // Prepares the window and leaves it loaded but hidden (its object inactive); the lobby login loads it
  // and calls this once.
  void Preloading() { GetObject().SetActive(false); }
};

}  // namespace tv
