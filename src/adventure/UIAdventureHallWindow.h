#pragma once
// The adventure hall of the lobby's Adventure tab: one entry per dungeon type and the crew trials entry.
// Shown and hidden by class; only the declaration exists yet, the adventure screens' own work fills it in.
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIAdventureHallWindow : public UIWindow {
 public:
  TV_CLASS_NAME(UIAdventureHallWindow);
};

}  // namespace tv
