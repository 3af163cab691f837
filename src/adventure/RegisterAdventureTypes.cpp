/*
 * Enters the classes of the adventure's play in one type registry, grouped by the feature they
 * serve. The function keeps no state and only writes to the registry it is given. RegisterTypes
 * calls it first and then adds the sea windows, chapter screens and rudder, which are not listed
 * here.
 */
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
#include "engine/core/Behaviour.h"
#include "framework/Register.h"

namespace tv::adventure {

void RegisterAdventureTypes(engine::TypeRegistry& registry) {
  // Modules.
  Register<AdventureManager>(registry);
  Register<StoryManager>(registry);
  Register<DungeonManager>(registry);
  Register<TrialsManager>(registry);

  // Game cases.
  Register<GameCaseManager>(registry);
  // Conditions and parts are listed one class at a time. Registering the manager does not bring
  // them in, so a new kind needs a line of its own before it can be made by name.
  Register<GameCaseConditionUnConditional>(registry);
  Register<GameCaseConditionCompleteCase>(registry);
  Register<GameCaseConditionGainedCrew>(registry);
  Register<GameCaseConditionBattleCrew>(registry);
  Register<GameCaseConditionBattleCrewLabel>(registry);
  Register<GameCaseConditionGainedProp>(registry);
  Register<GameCaseConditionBattleResult>(registry);
  Register<GameCaseConditionTotalPower>(registry);
  Register<GameCasePartPlot>(registry);
  Register<GameCasePartBattle>(registry);
  Register<GameCasePartExplore>(registry);

  // The adventure map and its parts.
  Register<AdventureMap>(registry);
  Register<AdventureBoat>(registry);
  Register<AdventureCameraControl>(registry);
  Register<AdventureMapBuilding>(registry);
  Register<AdventureMainTips>(registry);
  Register<AdventureMapTips>(registry);
  Register<AdventureMapProp>(registry);
  // No include above is named after this class; its declaration comes in through one of the map
  // headers, so check for it before removing an include that looks unused.
  Register<AdventureFailBattleIcon>(registry);

  // The story window.
  Register<UIStoryWindow>(registry);
  // The option, dialogue, effect and role classes also lack includes of their own and rely on the
  // headers already listed.
  Register<UIOptionBtnItem>(registry);
  Register<UIDialogueItem>(registry);
  Register<UIStoryEffectManager>(registry);
  Register<UIStoryRoleItem>(registry);
  Register<UIStoryRoleManager>(registry);

  // Dungeons and their screen.
  Register<DungeonConditionUnConditional>(registry);
  // Dungeon conditions are classes apart from the game case conditions above, even where the names
  // end alike, as with UnConditional.
  Register<DungeonConditionUserLevel>(registry);
  Register<DungeonConditionBuildingLevel>(registry);
  Register<UIDungeonChoiceWindow>(registry);
  Register<UIDungeonChoiceNameItem>(registry);
  Register<UIDungeonChoiceRewardItem>(registry);

  // Trials and their screens.
  Register<TrialsStarConditionVictory>(registry);
  // The star conditions share one header, while the trials windows further down have one each.
  Register<TrialsStarConditionRoundVictory>(registry);
  Register<TrialsStarConditionBattleLabel>(registry);
  Register<TrialsStarConditionRemainingHpRatio>(registry);
  Register<UITrialsWindow>(registry);
  Register<UITrialsItem>(registry);
  Register<UITrialsRewardItem>(registry);
  Register<UITrialsStarReward>(registry);
  Register<UITrialsStarPreviewWindow>(registry);
  Register<UITrialsStarNoteItem>(registry);
  Register<UITrialsStarRewardPreviewWindow>(registry);
  Register<UITrialsStarRewardItem>(registry);
}

}  // namespace tv::adventure
