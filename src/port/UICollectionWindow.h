#pragma once
// The museum's antique collection screen. The building menu opens it by class; its own work fills in
// the tabs, cells and marks.
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UICollectionWindow : public UIWindow {
 public:
  TV_CLASS(UICollectionWindow, UIWindow);

  void ShowWindow() { Show(); }
};

}  // namespace tv
