#pragma once
// The crew effect summary of the formation (ship level, crew count, team effects, power, tag counts).
// Only its class exists yet (the power panel opens it); the formation screens' own work fills it in.
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UITeamEffectWindow : public UIWindow {
 public:
  TV_CLASS_NAME(UITeamEffectWindow);
};

}  // namespace tv
