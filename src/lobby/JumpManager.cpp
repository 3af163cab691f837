#include "lobby/JumpManager.h"

#include <string>
#include <vector>

#include "ui/UI.h"
#include "ui/UIJumpGuideWindow.h"

namespace tv {

void JumpManager::Guide_Sailing_OpenBox() {
  if (!UI::instance) return;
  UIJumpGuideWindow* guide = UI::instance->GetWindow<UIJumpGuideWindow>();
  if (!guide) return;
  guide->ShowWindow({std::vector<std::string>(std::begin(kSailingBoxPath), std::end(kSailingBoxPath))});
}

}  // namespace tv
