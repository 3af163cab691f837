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
#include "adventure/StoryManager.h"
#include "adventure/TrialsManager.h"
#include "adventure/TrialsStarCondition.h"
#include "adventure/UIDungeonChoiceNameItem.h"
#include "adventure/UIDungeonChoiceRewardItem.h"
#include "adventure/UIDungeonChoiceWindow.h"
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
  using engine::Behaviour;
  using engine::Component;
  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();

  // Modules.
  RegisterClass<AdventureManager, FrameworkModule>(registry);
  RegisterClass<StoryManager, FrameworkModule>(registry);
  RegisterClass<DungeonManager, FrameworkModule>(registry);
  RegisterClass<TrialsManager, FrameworkModule>(registry);

  // Game cases.
  RegisterClass<GameCaseManager, Behaviour, Component>(registry);
  RegisterGameCaseConditions(registry);
  RegisterGameCaseParts(registry);

  // The adventure map and its parts.
  RegisterClass<AdventureMap, Behaviour, Component>(registry);
  RegisterClass<AdventureBoat, Behaviour, Component>(registry);
  RegisterClass<AdventureCameraControl, Behaviour, Component>(registry);
  RegisterClass<AdventureMapBuilding, Behaviour, Component>(registry);
  RegisterClass<AdventureMainTips, Behaviour, Component>(registry);
  RegisterClass<AdventureMapTips, Behaviour, Component>(registry);
  RegisterClass<AdventureMapProp, Behaviour, Component>(registry);
  RegisterClass<AdventureFailBattleIcon, Behaviour, Component>(registry);
  kinds.DeclareFields<AdventureMap>(AdventureMap::Fields());
  kinds.DeclareFields<AdventureBoat>(AdventureBoat::Fields());
  kinds.DeclareFields<AdventureCameraControl>(AdventureCameraControl::Fields());
  kinds.DeclareFields<AdventureMapBuilding>(AdventureMapBuilding::Fields());
  kinds.DeclareFields<AdventureMainTips>(AdventureMainTips::Fields());
  kinds.DeclareFields<AdventureMapTips>(AdventureMapTips::Fields());
  kinds.DeclareFields<AdventureMapProp>(AdventureMapProp::Fields());

  // The story window.
  RegisterClass<UIStoryWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UIOptionBtnItem, Behaviour, Component>(registry);
  RegisterClass<UIDialogueItem, Behaviour, Component>(registry);
  RegisterClass<UIStoryEffectManager, Behaviour, Component>(registry);
  RegisterClass<UIStoryRoleItem, Behaviour, Component>(registry);
  RegisterClass<UIStoryRoleManager, Behaviour, Component>(registry);
  kinds.DeclareFields<UIStoryWindow>(UIStoryWindow::Fields());
  kinds.DeclareFields<UIOptionBtnItem>(UIOptionBtnItem::Fields());
  kinds.DeclareFields<UIDialogueItem>(UIDialogueItem::Fields());
  kinds.DeclareFields<UIStoryEffectManager>(UIStoryEffectManager::Fields());
  kinds.DeclareFields<UIStoryRoleItem>(UIStoryRoleItem::Fields());
  kinds.DeclareFields<UIStoryRoleManager>(UIStoryRoleManager::Fields());

  // Dungeons and their screen.
  RegisterDungeonConditions(registry);
  RegisterClass<UIDungeonChoiceWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UIDungeonChoiceNameItem, Behaviour, Component>(registry);
  RegisterClass<UIDungeonChoiceRewardItem, Behaviour, Component>(registry);
  kinds.DeclareFields<UIDungeonChoiceWindow>(UIDungeonChoiceWindow::Fields());
  kinds.DeclareFields<UIDungeonChoiceNameItem>(UIDungeonChoiceNameItem::Fields());
  kinds.DeclareFields<UIDungeonChoiceRewardItem>(UIDungeonChoiceRewardItem::Fields());

  // Trials and their screens.
  RegisterTrialsStarConditions(registry);
  RegisterClass<UITrialsWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UITrialsItem, engine::RecyclingCell, Behaviour, Component>(registry);
  RegisterClass<UITrialsRewardItem, Behaviour, Component>(registry);
  RegisterClass<UITrialsStarReward, Behaviour, Component>(registry);
  RegisterClass<UITrialsStarPreviewWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UITrialsStarNoteItem, Behaviour, Component>(registry);
  RegisterClass<UITrialsStarRewardPreviewWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UITrialsStarRewardItem, Behaviour, Component>(registry);
  kinds.DeclareFields<UITrialsWindow>(UITrialsWindow::Fields());
  kinds.DeclareFields<UITrialsItem>(UITrialsItem::Fields());
  kinds.DeclareFields<UITrialsRewardItem>(UITrialsRewardItem::Fields());
  kinds.DeclareFields<UITrialsStarReward>(UITrialsStarReward::Fields());
  kinds.DeclareFields<UITrialsStarPreviewWindow>(UITrialsStarPreviewWindow::Fields());
  kinds.DeclareFields<UITrialsStarNoteItem>(UITrialsStarNoteItem::Fields());
  kinds.DeclareFields<UITrialsStarRewardPreviewWindow>(UITrialsStarRewardPreviewWindow::Fields());
  kinds.DeclareFields<UITrialsStarRewardItem>(UITrialsStarRewardItem::Fields());
}

}  // namespace tv::adventure
