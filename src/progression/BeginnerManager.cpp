#include "progression/BeginnerManager.h"

#include "progression/UIBeginnerGuideWindow.h"
#include "ui/UI.h"

namespace tv {

void BeginnerManager::InitRecover(const std::function<void()>& onDone) {
  if (onDone) onDone();
}

bool BeginnerManager::IsGuiding() {
  return UI::instance && UI::instance->IsWindowVisible<UIBeginnerGuideWindow>();
}

}  // namespace tv
