/*
 * Sets up a cat through the shared InitSmall, marks it free, and on Play switches its behaviour to
 * the play state.
 */
#include "port/PortRole_Cat.h"

#include <utility>

#include "port/RoleState_CatPlayInPort.h"

namespace tv {

void PortRole_Cat::Init(std::shared_ptr<const ConfigNpc> row, EAIScene scene, RoleModel* roleModel,
                        AIManager* aiManager) {
  InitSmall(std::move(row), scene, roleModel, aiManager, "ui_hero_click_cat");
  isFree = true;
}

void PortRole_Cat::Play() {
  ChangeAIState<RoleState_CatPlayInPort>();
}

}  // namespace tv
