#include "port/PortRole_Bird.h"

#include <utility>

namespace tv {

void PortRole_Bird::Init(std::shared_ptr<const ConfigNpc> row, EAIScene scene, RoleModel* roleModel,
                         AIManager* aiManager) {
  PortRole_Npc::Init(std::move(row), scene, roleModel, aiManager);
  isFree = true;
  SetUpSmall("ui_hero_click_bird");
}

}  // namespace tv
