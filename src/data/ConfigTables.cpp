/*
 * Ties the configuration's table containers to the slot order they are loaded in, and answers two
 * lookups that cross tables. Constructing a ConfigTables makes it the current one, which PropRow
 * then reads through the static sCurrent without needing an instance. TableSlots hands out
 * pointers to the member containers together with their file paths, so the slots are usable only
 * while this object and the wordParamDic passed in are alive.
 */
#include "data/ConfigTables.h"

#include "data/Config.h"

namespace tv {

namespace {
template <class C>
ConfigSlot SlotOf(C& container) {
  return {&container, C::kDataPath};
}
}  // namespace

ConfigTables::ConfigTables() {
  // Takes effect at construction, before any table has rows, so a lookup through the current
  // object finds nothing until the tables are filled.
  sCurrent = this;
}

ConfigTables::~ConfigTables() {
  // An older object going away must not clear the newer one that took its place.
  if (sCurrent == this) sCurrent = nullptr;
}

const ConfigProp* ConfigTables::PropRow(int32_t propId) {
  // The handle from GetProp ends with this statement, so the caller gets a borrowed pointer that
  // lasts only while the table keeps the row. Don't hold it across a reload.
  return sCurrent ? sCurrent->propList.GetProp(propId).get() : nullptr;
}

std::vector<ConfigSlot> ConfigTables::TableSlots(ConfigWorldParamDic& wordParamDic) {
  // Position is the contract here: wordParamDic sits at index 28, between collectionQualityList
  // and collectionGoodsList. A new table needs both a member and an entry in this list, otherwise
  // it gets no slot.
  return {SlotOf(roleList),
          SlotOf(monsterList),
          SlotOf(roleStarList),
          SlotOf(roleLevelList),
          SlotOf(skillList),
          SlotOf(roleAIList),
          SlotOf(portBuildingList),
          SlotOf(userNameList),
          SlotOf(propList),
          SlotOf(jumpList),
          SlotOf(userLevelList),
          SlotOf(roleTagList),
          SlotOf(adventureChapterList),
          SlotOf(sailingAreaList),
          SlotOf(boatList),
          SlotOf(gameCaseDic),
          SlotOf(gameCaseSetDic),
          SlotOf(exploreDic),
          SlotOf(storyList),
          SlotOf(roleAIChatList),
          SlotOf(enemyList),
          SlotOf(sailEventInfoList),
          SlotOf(boatRoomSkillList),
          SlotOf(battlePositionList),
          SlotOf(roleCollectList),
          SlotOf(mainTaskList),
          SlotOf(collectionList),
          SlotOf(collectionQualityList),
          SlotOf(wordParamDic),
          SlotOf(collectionGoodsList),
          SlotOf(boxAwardQualityList),
          SlotOf(beginnerGuideList),
          SlotOf(dungeonList),
          SlotOf(dungeonTypeList),
          SlotOf(regularTaskList),
          SlotOf(regularTaskTotalList),
          SlotOf(mainStageList),
          SlotOf(conditionStatementDic),
          SlotOf(functionList),
          SlotOf(npcList),
          SlotOf(portBuildingTypeList),
          SlotOf(infullList),
          SlotOf(battlePassSeasonList),
          SlotOf(battlePassRewardList),
          SlotOf(shopLimitList),
          SlotOf(shopDoubleList),
          SlotOf(shopCrewList),
          SlotOf(sevenCheckinList),
          SlotOf(trialsList),
          SlotOf(trialsStarRewardList),
          SlotOf(trialsEffectStatementDic),
          SlotOf(trialsStarStatementDic),
          SlotOf(tradingList),
          SlotOf(tradingGoodsPoolList),
          SlotOf(giftList),
          SlotOf(sevenTaskList),
          SlotOf(sevenTaskScoreList),
          SlotOf(sevenTaskFinalList),
          SlotOf(monthCardEquityList)};
}

std::optional<std::string> ConfigTables::GetAvatarName(int32_t figureId) const {
  // Both ends of the range count, so 10000 and 19999 are crew ids. An id inside a range without a
  // row gives none, which callers can tell apart from the empty name below.
  if (figureId >= 10000 && figureId <= 19999) {
    const auto role = roleList.GetRoleById(figureId);
    return role ? std::optional<std::string>(role->roleName) : std::nullopt;
  }
  if (figureId >= 50000 && figureId <= 99999) {
    const auto monster = monsterList.GetMonsterById(figureId);
    return monster ? std::optional<std::string>(monster->roleName) : std::nullopt;
  }
  // Reached by ids outside both ranges, for example 20000 to 49999.
  return std::string();
}

}  // namespace tv
