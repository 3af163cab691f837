#include "lobby/JumpManager.h"

#include <string>
#include <vector>

#include "framework/EnumText.h"
#include "lobby/UIJumpGuideWindow.h"
#include "ui/UI.h"

namespace tv {

void JumpManager::Guide_Sailing_OpenBox() {
  if (!UI::instance) return;
  UIJumpGuideWindow* guide = UI::instance->GetWindow<UIJumpGuideWindow>();
  if (!guide) return;
  guide->ShowWindow({std::vector<std::string>(std::begin(kSailingBoxPath), std::end(kSailingBoxPath))});
}

void JumpManager::JumpByAccess(const ConfigJump& jump, int32_t propId) {
  switch (jump.jumpId) {
    case 1:
    case 3:
    case 7:
      Jump_Adventure_Copy(jump.parameters);
      break;
    case 2:
      Jump_MainStage();
      break;
    case 4:
      Jump_Sailing(&Guide_Sailing_OpenBox);
      break;
    case 5:
      Jump_Crew();
      break;
    case 6:
      Jump_Shop(propId == 2 ? EShopGoods::diamond : EShopGoods::crewBox);
      break;
    case 8:
      Jump_Adventure_Trails();
      break;
    case 9:
      Jump_PortBuilding(EPortBuilding::Bakery);
      break;
    case 10:
      Jump_PortBuilding(EPortBuilding::Bank);
      break;
    case 11:
      Jump_PortBuilding_Function(EPortBuilding::Trading);
      break;
    default:
      break;
  }
}

void JumpManager::Guide_Formation_Fast() {
  if (!UI::instance) return;
  UIJumpGuideWindow* guide = UI::instance->GetWindow<UIJumpGuideWindow>();
  if (!guide) return;
  guide->ShowWindow({std::vector<std::string>(std::begin(kFormationFastPath), std::end(kFormationFastPath))});
}

void JumpManager::Jump_Battle(const std::vector<int32_t>& condition) {
  if (condition.size() == 3) {
    switch (static_cast<EEnterBattleType>(condition[2])) {
      case EEnterBattleType::Adventure:
        Jump_Adventure();
        break;
      case EEnterBattleType::MainStage:
        // With Guide_MainStage_Battle as its guide once the jumps have it.
        Jump_MainStage();
        break;
      case EEnterBattleType::Trials:
        Jump_Adventure_Trails();
        break;
      default:
        break;
    }
  } else if (condition.size() == 4) {
    if (static_cast<EEnterBattleType>(condition[2]) == EEnterBattleType::Dungeon)
      Jump_Adventure_Copy(condition[3]);
  } else {
    Jump_Adventure();
  }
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
