#include "adventure/RegisterAdventureTypes.h"

#include "adventure/AdventureBoat.h"
#include "adventure/AdventureCameraControl.h"
#include "adventure/AdventureMainTips.h"
#include "adventure/AdventureManager.h"
#include "adventure/AdventureMap.h"
#include "adventure/AdventureMapBuilding.h"
#include "adventure/AdventureMapProp.h"
#include "adventure/AdventureMapTips.h"
#include "adventure/DungeonCondition.h"
#include "adventure/DungeonManager.h"
#include "adventure/GameCaseCondition.h"
#include "adventure/GameCaseManager.h"
#include "adventure/GameCasePart.h"
#include "adventure/RudderController.h"
#include "adventure/StoryManager.h"
#include "adventure/TrialsManager.h"
#include "adventure/TrialsStarCondition.h"
#include "adventure/UIAdventureChapterWindow.h"
#include "adventure/UIAdventureHallWindow.h"
#include "adventure/UIAdventureWindow.h"
#include "adventure/UIDungeonChoiceNameItem.h"
#include "adventure/UIDungeonChoiceRewardItem.h"
#include "adventure/UIDungeonChoiceWindow.h"
#include "adventure/UIRudderWindow.h"
#include "adventure/UIStoryWindow.h"
#include "adventure/UITrialsItem.h"
#include "adventure/UITrialsStarPreviewWindow.h"
#include "adventure/UITrialsStarReward.h"
#include "adventure/UITrialsStarRewardPreviewWindow.h"
#include "adventure/UITrialsWindow.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "ui/UIWindow.h"

namespace tv::adventure {

void RegisterAdventureTypes(engine::TypeRegistry& registry) {
  RegisterClass<AdventureManager, FrameworkModule>(registry);
  RegisterClass<TrialsManager, FrameworkModule>(registry);
  RegisterClass<DungeonManager, FrameworkModule>(registry);
  RegisterClass<GameCaseManager, engine::Behaviour, engine::Component>(registry);
  RegisterClass<AdventureMap, engine::Behaviour, engine::Component>(registry);
  RegisterClass<AdventureBoat, engine::Behaviour, engine::Component>(registry);
  RegisterClass<AdventureCameraControl, engine::Behaviour, engine::Component>(registry);
  RegisterClass<AdventureMapBuilding, engine::Behaviour, engine::Component>(registry);
  RegisterClass<AdventureMainTips, engine::Behaviour, engine::Component>(registry);
  RegisterClass<AdventureMapTips, engine::Behaviour, engine::Component>(registry);
  RegisterClass<AdventureMapProp, engine::Behaviour, engine::Component>(registry);
  RegisterClass<AdventureFailBattleIcon, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIAdventureWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIAdventureHallWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIAdventureChapterWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<RudderController, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIRudderWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIDungeonChoiceWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIDungeonChoiceNameItem, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIDungeonChoiceRewardItem, engine::Behaviour, engine::Component>(registry);
  RegisterDungeonConditions(registry);
  RegisterClass<StoryManager, FrameworkModule>(registry);
  RegisterClass<UIStoryWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIOptionBtnItem, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIDialogueItem, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIStoryEffectManager, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIStoryRoleItem, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIStoryRoleManager, engine::Behaviour, engine::Component>(registry);
  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<UIDungeonChoiceWindow>(UIDungeonChoiceWindow::TemplateFields());
  kinds.DeclareFields<UIDungeonChoiceNameItem>(UIDungeonChoiceNameItem::TemplateFields());
  kinds.DeclareFields<UIDungeonChoiceRewardItem>(UIDungeonChoiceRewardItem::TemplateFields());
  RegisterGameCaseConditions(registry);
  RegisterGameCaseParts(registry);

  kinds.DeclareFields<AdventureMap>(AdventureMap::TemplateFields());
  kinds.DeclareFields<AdventureBoat>(AdventureBoat::TemplateFields());
  kinds.DeclareFields<AdventureCameraControl>(AdventureCameraControl::TemplateFields());
  kinds.DeclareFields<AdventureMapBuilding>(AdventureMapBuilding::TemplateFields());
  kinds.DeclareFields<AdventureMainTips>(AdventureMainTips::TemplateFields());
  kinds.DeclareFields<AdventureMapTips>(AdventureMapTips::TemplateFields());
  kinds.DeclareFields<AdventureMapProp>(AdventureMapProp::TemplateFields());
  kinds.DeclareFields<UIStoryWindow>(UIStoryWindow::TemplateFields());
  kinds.DeclareFields<UIOptionBtnItem>(UIOptionBtnItem::TemplateFields());
  kinds.DeclareFields<UIDialogueItem>(UIDialogueItem::TemplateFields());
  kinds.DeclareFields<UIStoryEffectManager>(UIStoryEffectManager::TemplateFields());
  kinds.DeclareFields<UIStoryRoleItem>(UIStoryRoleItem::TemplateFields());
  kinds.DeclareFields<UIStoryRoleManager>(UIStoryRoleManager::TemplateFields());
  RegisterTrialsStarConditions(registry);
  RegisterClass<UITrialsWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UITrialsItem, engine::RecyclingCell, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UITrialsRewardItem, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UITrialsStarReward, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UITrialsStarPreviewWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UITrialsStarNoteItem, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UITrialsStarRewardPreviewWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UITrialsStarRewardItem, engine::Behaviour, engine::Component>(registry);
  kinds.DeclareFields<UITrialsWindow>(UITrialsWindow::TemplateFields());
  kinds.DeclareFields<UITrialsItem>(UITrialsItem::TemplateFields());
  kinds.DeclareFields<UITrialsRewardItem>(UITrialsRewardItem::TemplateFields());
  kinds.DeclareFields<UITrialsStarReward>(UITrialsStarReward::TemplateFields());
  kinds.DeclareFields<UITrialsStarPreviewWindow>(UITrialsStarPreviewWindow::TemplateFields());
  kinds.DeclareFields<UITrialsStarNoteItem>(UITrialsStarNoteItem::TemplateFields());
  kinds.DeclareFields<UITrialsStarRewardPreviewWindow>(UITrialsStarRewardPreviewWindow::TemplateFields());
  kinds.DeclareFields<UITrialsStarRewardItem>(UITrialsStarRewardItem::TemplateFields());
}

}  // namespace tv::adventure
