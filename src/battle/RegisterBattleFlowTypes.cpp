/*
 * Registers the battle's flow manager, the side controller and the battle windows with their items
 * in the given registry, without the figure classes.
 */
#include "battle/RegisterBattleFlowTypes.h"

#include "battle/BattleActManager.h"
#include "battle/FighterController.h"
#include "battle/UIBattleLoadWindow.h"
#include "battle/UIBattleResultWindow.h"
#include "battle/UIBattleWindow.h"
#include "battle/UIBuffIconItem.h"
#include "battle/UISkillInfoItem.h"
#include "battle/UITextInfoItem.h"
#include "engine/core/Behaviour.h"
#include "framework/Register.h"

namespace tv::battle {

// RegisterTypes lists these classes as well, so a class added or removed here needs the same
// change there.
void RegisterBattleFlowTypes(engine::TypeRegistry& registry) {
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
