#include "battle/RegisterBattleFlowTypes.h"

#include "battle/BattleActManager.h"
#include "battle/FighterController.h"
#include "battle/UIBattleLoadWindow.h"
#include "battle/UIBattleResultWindow.h"
#include "battle/UIBattleWindow.h"
#include "battle/UIBuffIconItem.h"
#include "battle/UISkillInfoItem.h"
#include "battle/UITextInfoItem.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv::battle {

void RegisterBattleFlowTypes(engine::TypeRegistry& registry) {
  using engine::Behaviour;
  using engine::Component;
  RegisterClass<BattleActManager, Behaviour, Component>(registry);
  RegisterClass<FighterController, Behaviour, Component>(registry);
  RegisterClass<UITextInfoItem, Behaviour, Component>(registry);
  RegisterClass<UISkillInfoItem, Behaviour, Component>(registry);
  RegisterClass<UIBuffIconItem, Behaviour, Component>(registry);
  RegisterClass<UIBattleWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UIBattleResultWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UIBattleLoadWindow, UIWindow, Behaviour, Component>(registry);

  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<BattleActManager>(BattleActManager::Fields());
  kinds.DeclareFields<FighterController>(FighterController::Fields());
  kinds.DeclareFields<UITextInfoItem>(UITextInfoItem::Fields());
  kinds.DeclareFields<UISkillInfoItem>(UISkillInfoItem::Fields());
  kinds.DeclareFields<UIBuffIconItem>(UIBuffIconItem::Fields());
  kinds.DeclareFields<UIBattleWindow>(UIBattleWindow::Fields());
  kinds.DeclareFields<UIBattleResultWindow>(UIBattleResultWindow::Fields());
  kinds.DeclareFields<UIBattleLoadWindow>(UIBattleLoadWindow::Fields());
}

}  // namespace tv::battle
