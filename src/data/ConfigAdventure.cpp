#include "data/ConfigAdventure.h"

#include "data/MapLookup.h"

namespace tv {

// ---------------------------------------------------------------- adventure_chapter
ConfigFieldList<ConfigAdventureChapter> ConfigAdventureChapter::Fields() {
  using C = ConfigAdventureChapter;
  return {{"chapterId", &C::chapterId},
          {"name", &C::name},
          {"note", &C::note},
          {"poolId", &C::poolId},
          {"textureName", &C::textureName},
          {"texturePos", &C::texturePos},
          {"waterColorType", &C::waterColorType},
          {"intoCondition", &C::intoCondition},
          {"completeEvent", &C::completeEvent},
          {"exploreEvents", &C::exploreEvents},
          {"recruitEvents", &C::recruitEvents},
          {"treasureEvents", &C::treasureEvents},
          {"mapEvents", &C::mapEvents},
          {"firstReward", &C::firstReward},
          {"consumeItem", &C::consumeItem},
          {"startPosition", &C::startPosition},
          {"faceImg", &C::faceImg},
          {"output", &C::output}};
}

ConfigAdventureChapterList::RowPtr ConfigAdventureChapterList::GetConfig(int32_t chapterId) const {
  return FindIn(mDic, chapterId);
}

void ConfigAdventureChapterList::RebuildMaps() {
  mDic.clear();
  for (const auto& row : mValues) InsertUnique(mDic, row->chapterId, row);
}

// ---------------------------------------------------------------- game_case, game_case_set, explore
ConfigFieldList<ConfigGameCase> ConfigGameCase::Fields() {
  using C = ConfigGameCase;
  return {{"id", &C::id},
          {"name", &C::name},
          {"type", &C::type},
          {"repeatable", &C::repeatable},
          {"triggerCondition", &C::triggerCondition},
          {"rudderIconType", &C::rudderIconType},
          {"quality", &C::quality},
          {"completeCondition", &C::completeCondition},
          {"branchCaseId", &C::branchCaseId},
          {"parts", &C::parts},
          {"effects", &C::effects},
          {"outputs", &C::outputs},
          {"log", &C::log},
          {"mapStyle", &C::mapStyle},
          {"mapPosition", &C::mapPosition},
          {"outputPosition", &C::outputPosition}};
}

ConfigFieldList<ConfigGameCaseSet> ConfigGameCaseSet::Fields() {
  using C = ConfigGameCaseSet;
  return {{"id", &C::id},
          {"name", &C::name},
          {"type", &C::type},
          {"chapterId", &C::chapterId},
          {"mainLibrary", &C::mainLibrary},
          {"branchAssureValue", &C::branchAssureValue},
          {"branchLibrary", &C::branchLibrary},
          {"branchAssureLibrary", &C::branchAssureLibrary},
          {"branchProtectLibrary", &C::branchProtectLibrary},
          {"graduateAssureValue", &C::graduateAssureValue},
          {"graduateRandomLibrary", &C::graduateRandomLibrary},
          {"graduateAssureLibrary", &C::graduateAssureLibrary}};
}

ConfigFieldList<ConfigExplore> ConfigExplore::Fields() {
  using C = ConfigExplore;
  return {{"id", &C::id},
          {"type", &C::type},
          {"importantType", &C::importantType},
          {"description", &C::description},
          {"mainDisplay", &C::mainDisplay},
          {"icon", &C::icon}};
}

ConfigFieldList<ConfigConditionStatement> ConfigConditionStatement::Fields() {
  return {{"id", &ConfigConditionStatement::id}, {"statement", &ConfigConditionStatement::statement}};
}

ConfigFieldList<ConfigTrialsEffectStatement> ConfigTrialsEffectStatement::Fields() {
  return {{"id", &ConfigTrialsEffectStatement::id}, {"statement", &ConfigTrialsEffectStatement::statement}};
}

ConfigFieldList<ConfigTrialsStarStatement> ConfigTrialsStarStatement::Fields() {
  return {{"id", &ConfigTrialsStarStatement::id}, {"statement", &ConfigTrialsStarStatement::statement}};
}

// ---------------------------------------------------------------- dungeon
ConfigFieldList<ConfigDungeon> ConfigDungeon::Fields() {
  using C = ConfigDungeon;
  return {{"id", &C::id},
          {"type", &C::type},
          {"name", &C::name},
          {"note", &C::note},
          {"condition", &C::condition},
          {"enemyGroupId", &C::enemyGroupId},
          {"mapId", &C::mapId},
          {"firstRewards", &C::firstRewards},
          {"rewardsOne", &C::rewardsOne},
          {"rewardsTwo", &C::rewardsTwo},
          {"rewardsOneNums", &C::rewardsOneNums},
          {"rewardsTwoNums", &C::rewardsTwoNums},
          {"rewardIcons", &C::rewardIcons}};
}

ConfigDungeonList::RowPtr ConfigDungeonList::GetConfig(int32_t id) const {
  return FindIn(mDic, id);
}

void ConfigDungeonList::RebuildMaps() {
  mDic.clear();
  mStartIndex.clear();
  for (const auto& row : mValues) {
    InsertUnique(mDic, row->id, row);
    mStartIndex.try_emplace(row->type, row->index);
  }
  for (const auto& row : mValues) row->mTypeStartIndex = mStartIndex.at(row->type);
}

ConfigFieldList<ConfigDungeonType> ConfigDungeonType::Fields() {
  using C = ConfigDungeonType;
  return {{"id", &C::id},
          {"name", &C::name},
          {"times", &C::times},
          {"openDays", &C::openDays},
          {"lineups", &C::lineups}};
}

// ---------------------------------------------------------------- trials
ConfigFieldList<ConfigTrials> ConfigTrials::Fields() {
  using C = ConfigTrials;
  return {{"id", &C::id},
          {"name", &C::name},
          {"effect", &C::effect},
          {"effectCondition", &C::effectCondition},
          {"enemyId", &C::enemyId},
          {"reward", &C::reward},
          {"headId", &C::headId},
          {"note", &C::note},
          {"starCondition", &C::starCondition}};
}

ConfigTrialsList::RowPtr ConfigTrialsList::GetConfig(int32_t id) const {
  return FindIn(mDic, id);
}

void ConfigTrialsList::RebuildMaps() {
  mDic.clear();
  for (const auto& row : mValues) InsertUnique(mDic, row->id, row);
}

ConfigFieldList<ConfigTrialsStarReward> ConfigTrialsStarReward::Fields() {
  return {{"starNum", &ConfigTrialsStarReward::starNum}, {"reward", &ConfigTrialsStarReward::reward}};
}

// ---------------------------------------------------------------- story
ConfigFieldList<ConfigStory> ConfigStory::Fields() {
  using C = ConfigStory;
  return {{"storyId", &C::storyId},
          {"video", &C::video},
          {"bgm", &C::bgm},
          {"scene", &C::scene},
          {"cameraAnim", &C::cameraAnim},
          {"effect", &C::effect},
          {"sound", &C::sound},
          {"item", &C::item},
          {"txtAnim", &C::txtAnim},
          {"leftRole", &C::leftRole},
          {"rightRole", &C::rightRole},
          {"dialogue", &C::dialogue},
          {"optionA", &C::optionA},
          {"optionB", &C::optionB},
          {"optionC", &C::optionC},
          {"optionAJump", &C::optionAJump},
          {"optionBJump", &C::optionBJump},
          {"optionCJump", &C::optionCJump},
          {"nextJump", &C::nextJump}};
}

ConfigStoryList::RowPtr ConfigStoryList::GetStoryById(int32_t storyId) const {
  return FindIn(mFirst, storyId);
}

void ConfigStoryList::RebuildMaps() {
  mFirst.clear();
  // Story ids may repeat; the earlier row answers, as a scan would.
  for (const auto& row : mValues) mFirst.try_emplace(row->storyId, row);
}

// ---------------------------------------------------------------- sail_event_info, sailing_area
ConfigFieldList<ConfigSailEventInfo> ConfigSailEventInfo::Fields() {
  using C = ConfigSailEventInfo;
  return {{"name", &C::name}, {"icon", &C::icon}, {"rate", &C::rate}};
}

ConfigFieldList<ConfigSailingArea> ConfigSailingArea::Fields() {
  using C = ConfigSailingArea;
  return {{"areaId", &C::areaId},
          {"name", &C::name},
          {"note", &C::note},
          {"unlockCondition", &C::unlockCondition},
          {"poolId", &C::poolId},
          {"mapRes", &C::mapRes},
          {"consumeItem", &C::consumeItem},
          {"weather", &C::weather},
          {"icon", &C::icon},
          {"rewards", &C::rewards}};
}

ConfigSailingAreaList::RowPtr ConfigSailingAreaList::GetConfig(int32_t areaId) const {
  return FindIn(mDic, areaId);
}

void ConfigSailingAreaList::RebuildMaps() {
  mDic.clear();
  for (const auto& row : mValues) InsertUnique(mDic, row->areaId, row);
}

// ---------------------------------------------------------------- box_award_quality
ConfigFieldList<ConfigBoxAwardQuality> ConfigBoxAwardQuality::Fields() {
  using C = ConfigBoxAwardQuality;
  return {
      {"propId", &C::propId}, {"useLevel", &C::useLevel}, {"propNum", &C::propNum}, {"quality", &C::quality}};
}

bool ConfigBoxAwardQualityList::IsHave(int32_t propId) const {
  for (const auto& row : mValues)
    if (row->propId == propId) return true;
  return false;
}

int32_t ConfigBoxAwardQualityList::GetAwardQuality(int32_t propId, int32_t count, int32_t level) const {
  const auto inRange = [](const IntArray& range, int32_t value) {
    return range && range->size() >= 2 && (*range)[0] <= value && value < (*range)[1];
  };
  for (const auto& row : mValues)
    if (row->propId == propId && inRange(row->propNum, count) && inRange(row->useLevel, level))
      return row->quality;
  return 1;
}

// ---------------------------------------------------------------- main_stage
ConfigFieldList<ConfigMainStage> ConfigMainStage::Fields() {
  using C = ConfigMainStage;
  return {{"id", &C::id},
          {"name", &C::name},
          {"condition", &C::condition},
          {"isBoss", &C::isBoss},
          {"enemyId", &C::enemyId},
          {"battleMapId", &C::battleMapId},
          {"stateItemReward", &C::stateItemReward},
          {"stateReward", &C::stateReward},
          {"unLockMapId", &C::unLockMapId},
          {"boxProb", &C::boxProb},
          {"boxNum_Once", &C::boxNum_Once},
          {"autoCost_Once", &C::autoCost_Once},
          {"autoTime_Once", &C::autoTime_Once},
          {"betLimit", &C::betLimit},
          {"wishBox", &C::wishBox},
          {"rewardNote", &C::rewardNote},
          {"beforePlot", &C::beforePlot},
          {"afterPlot", &C::afterPlot}};
}

ConfigMainStageList::RowPtr ConfigMainStageList::GetConfig(int32_t id) const {
  return FindIn(mDic, id);
}

void ConfigMainStageList::RebuildMaps() {
  mDic.clear();
  for (const auto& row : mValues) InsertUnique(mDic, row->id, row);
}

// ---------------------------------------------------------------- function
ConfigFieldList<ConfigFunction> ConfigFunction::Fields() {
  using C = ConfigFunction;
  return {{"function_id", &C::function_id},
          {"unlock_condition", &C::unlock_condition},
          {"locked_notice", &C::locked_notice}};
}

ConfigFunctionList::RowPtr ConfigFunctionList::GetConfig(int32_t functionId) const {
  return FindIn(mDic, functionId);
}

void ConfigFunctionList::RebuildMaps() {
  mDic.clear();
  for (const auto& row : mValues) InsertUnique(mDic, row->function_id, row);
}

// ---------------------------------------------------------------- jump
ConfigFieldList<ConfigJump> ConfigJump::Fields() {
  using C = ConfigJump;
  return {{"jumpId", &C::jumpId},
          {"jumpDes", &C::jumpDes},
          {"jumpPath", &C::jumpPath},
          {"parameters", &C::parameters}};
}

ConfigJumpList::RowPtr ConfigJumpList::GetJump(int32_t jumpId) const {
  return FindIn(mDic, jumpId);
}

void ConfigJumpList::RebuildMaps() {
  mDic.clear();
  for (const auto& row : mValues) InsertUnique(mDic, row->jumpId, row);
}

}  // namespace tv
