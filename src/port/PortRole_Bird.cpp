/*
 * Sets up a bird through the shared InitSmall with its own tap sound, then marks it free.
 */
#include "port/PortRole_Bird.h"

#include <utility>

namespace tv {

void PortRole_Bird::Init(std::shared_ptr<const ConfigNpc> row, EAIScene scene, RoleModel* roleModel,
                         AIManager* aiManager) {
  InitSmall(std::move(row), scene, roleModel, aiManager, "ui_hero_click_bird");
  isFree = true;
}

}  // namespace tv
