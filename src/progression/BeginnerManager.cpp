#include "progression/BeginnerManager.h"

#include "progression/UIBeginnerGuideWindow.h"
#include "ui/UI.h"

namespace tv {

bool BeginnerManager::IsGuiding() {
  return UI::instance && UI::instance->IsWindowVisible<UIBeginnerGuideWindow>();
}

}  // namespace tv
