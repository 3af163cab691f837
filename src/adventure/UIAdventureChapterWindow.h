#pragma once
// The chapter list: one card per chapter, locked ones with their notice.
// Shown and hidden by class; only the declaration exists yet, the adventure screens' own work fills it in.
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIAdventureChapterWindow : public UIWindow {
 public:
  TV_CLASS_NAME(UIAdventureChapterWindow);
};

}  // namespace tv
