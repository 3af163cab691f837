/*
 * Registers the battle's figure classes, flow classes and screens in one call, covering the same
 * ten classes as RegisterRoleModelTypes and RegisterBattleFlowTypes together.
 */
#include "battle/RegisterTypes.h"

#include "battle/BattleActManager.h"
#include "battle/FighterController.h"
#include "battle/RoleLoaderManager.h"
#include "battle/RoleModel.h"
#include "battle/UIBattleLoadWindow.h"
#include "battle/UIBattleResultWindow.h"
#include "battle/UIBattleWindow.h"
#include "battle/UIBuffIconItem.h"
#include "battle/UISkillInfoItem.h"
#include "battle/UITextInfoItem.h"
#include "framework/Register.h"

namespace tv::battle {

// The list is written out here instead of calling those two functions, so a new class must be
// added in both places to keep them equal.
void RegisterTypes(engine::TypeRegistry& registry) {
  // The fighters' models.
  Register<RoleLoaderManager>(registry);
  Register<RoleModel>(registry);
  // The battle's flow and its screens.
  Register<BattleActManager>(registry);
  Register<FighterController>(registry);
  Register<UITextInfoItem>(registry);
  Register<UISkillInfoItem>(registry);
  Register<UIBuffIconItem>(registry);
  Register<UIBattleWindow>(registry);
  Register<UIBattleResultWindow>(registry);
  Register<UIBattleLoadWindow>(registry);
}

}  // namespace tv::battle
