#include "lobby/JumpManager.h"

#include <string>
#include <vector>

#include "framework/EnumText.h"
#include "ui/UI.h"
#include "ui/UIJumpGuideWindow.h"

namespace tv {

void JumpManager::Guide_Sailing_OpenBox() {
  if (!UI::instance) return;
  UIJumpGuideWindow* guide = UI::instance->GetWindow<UIJumpGuideWindow>();
  if (!guide) return;
  guide->ShowWindow({std::vector<std::string>(std::begin(kSailingBoxPath), std::end(kSailingBoxPath))});
}

std::vector<std::string> JumpManager::PortBuildingCollectResPath(EPortBuilding building) {
  return {"PORT", "ViewRect/Canvas/buildings/" + ToText(building) + "/imgResBg"};
}

void JumpManager::Guide_PortBuilding_CollectRes(EPortBuilding building) {
  if (!UI::instance) return;
  UIJumpGuideWindow* guide = UI::instance->GetWindow<UIJumpGuideWindow>();
  if (!guide) return;
  guide->ShowWindow({PortBuildingCollectResPath(building)});
}

}  // namespace tv
