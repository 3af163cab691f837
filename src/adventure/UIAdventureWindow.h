#pragma once
// The adventure map screen over the map: progress bars, the chapter's name and the case results.
// Shown and hidden by class; only the declaration exists yet, the adventure screens' own work fills it in.
#include <cstdint>

#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIAdventureWindow : public UIWindow {
 public:
  TV_CLASS_NAME(UIAdventureWindow);

  // The rudder's spin request: pays the chapter's cost and draws a case; true with the drawn case's icon
  // type and quality when a case came back. Nothing is drawn yet.
  virtual bool OnClickRudder(int32_t& iconType, int32_t& quality) {
    (void)iconType;
    (void)quality;
    return false;
  }
};

}  // namespace tv
