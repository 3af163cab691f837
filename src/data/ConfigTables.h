#pragma once
// The 58 table containers that stand around the world parameters in the configuration, as public fields
// named as every subsystem reads them (Config.instance.roleList ...), and their fixed slot order. Meant
// as a base of Config, which builds its slot list with TableSlots(wordParamDic), so that Load reads all 59
// tables in that order before it links any.
//
// Rows that consult other tables (bond skills, enemy power, NPC unlocks and models) read the current
// tables: the object made last, until it is destroyed. Main loop only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/ConfigAdventure.h"
#include "data/ConfigBattle.h"
#include "data/ConfigBehaviour.h"
#include "data/ConfigPort.h"
#include "data/ConfigRole.h"
#include "data/ConfigShip.h"
#include "data/ConfigShop.h"
#include "data/ConfigTask.h"
#include "data/ConfigWorldParamDic.h"
#include "data/RoleBindingSkill.h"

namespace tv {

// Defined with Config; named here only, so Config can derive from this class.
struct ConfigSlot;

class ConfigTables {
 public:
  ConfigTables();
  virtual ~ConfigTables();
  ConfigTables(const ConfigTables&) = delete;
  ConfigTables& operator=(const ConfigTables&) = delete;

  // The tables made last and not yet destroyed; null when there are none.
  static const ConfigTables* Current() { return sCurrent; }
  // The item row of that id in the current tables; null without tables or without that row.
  static const ConfigProp* PropRow(int32_t propId);

  // All 59 slots in the configuration's order, wordParamDic at position 28.
  std::vector<ConfigSlot> TableSlots(ConfigWorldParamDic& wordParamDic);

  // A figure's display name: the crew row's roleName for ids 10000-19999, the monster row's for
  // 50000-99999, none when that row is missing, "" for any other id.
  std::optional<std::string> GetAvatarName(int32_t figureId) const;

  ConfigRoleList roleList;
  ConfigMonsterList monsterList;
  ConfigRoleStarList roleStarList;
  ConfigRoleLevelList roleLevelList;
  ConfigSkillList skillList;
  ConfigRoleAIList roleAIList;
  ConfigPortBuildingList portBuildingList;
  ConfigUserNameList userNameList;
  ConfigPropList propList;
  ConfigJumpList jumpList;
  ConfigUserLevelList userLevelList;
  ConfigRoleTagList roleTagList;
  ConfigAdventureChapterList adventureChapterList;
  ConfigSailingAreaList sailingAreaList;
  ConfigBoatList boatList;
  ConfigGameCaseDic gameCaseDic;
  ConfigGameCaseSetDic gameCaseSetDic;
  ConfigExploreDic exploreDic;
  ConfigStoryList storyList;
  ConfigRoleAIChatList roleAIChatList;
  ConfigEnemyList enemyList;
  ConfigSailEventInfoList sailEventInfoList;
  ConfigBoatRoomSkillList boatRoomSkillList;
  ConfigBattlePositionList battlePositionList;
  ConfigRoleCollectList roleCollectList;
  ConfigMainTaskList mainTaskList;
  ConfigCollectionList collectionList;
  ConfigCollectionQualityList collectionQualityList;
  // Slot 28 is Config::wordParamDic.
  ConfigCollectionGoodsList collectionGoodsList;
  ConfigBoxAwardQualityList boxAwardQualityList;
  ConfigBeginnerGuideList beginnerGuideList;
  ConfigDungeonList dungeonList;
  ConfigDungeonTypeList dungeonTypeList;
  ConfigRegularTaskList regularTaskList;
  ConfigRegularTaskTotalList regularTaskTotalList;
  ConfigMainStageList mainStageList;
  ConfigConditionStatementDic conditionStatementDic;
  ConfigFunctionList functionList;
  ConfigNpcList npcList;
  ConfigPortBuildingTypeList portBuildingTypeList;
  ConfigInfullList infullList;
  ConfigBattlePassSeasonList battlePassSeasonList;
  ConfigBattlePassRewardList battlePassRewardList;
  ConfigShopLimitList shopLimitList;
  ConfigShopDoubleList shopDoubleList;
  ConfigShopCrewList shopCrewList;
  ConfigSevenCheckinList sevenCheckinList;
  ConfigTrialsList trialsList;
  ConfigTrialsStarRewardList trialsStarRewardList;
  ConfigTrialsEffectStatementDic trialsEffectStatementDic;
  ConfigTrialsStarStatementDic trialsStarStatementDic;
  ConfigTradingList tradingList;
  ConfigTradingGoodsPoolList tradingGoodsPoolList;
  ConfigGiftList giftList;
  ConfigSevenTaskList sevenTaskList;
  ConfigSevenTaskScoreList sevenTaskScoreList;
  ConfigSevenTaskFinalList sevenTaskFinalList;
  ConfigMonthCardEquityList monthCardEquityList;

 private:
  static inline const ConfigTables* sCurrent = nullptr;
};

}  // namespace tv
