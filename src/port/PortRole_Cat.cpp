#include "port/PortRole_Cat.h"

#include <utility>

#include "port/RoleState_CatPlayInPort.h"

namespace tv {

void PortRole_Cat::Init(std::shared_ptr<const ConfigNpc> row, EAIScene scene, RoleModel* roleModel,
                        AIManager* aiManager) {
  PortRole_Npc::Init(std::move(row), scene, roleModel, aiManager);
  isFree = true;
  SetUpSmall("ui_hero_click_cat");
}

void PortRole_Cat::Play() {
  ChangeAIState<RoleState_CatPlayInPort>();
}

}  // namespace tv
