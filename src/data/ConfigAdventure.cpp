/*
 * Ties the columns of the adventure, dungeon, trial, story, sailing, reward, stage, function and
 * jump tables to row members, and indexes several of these tables by id. Each Fields method pairs
 * a name with the member that receives its value. The lists hold their rows in mValues;
 * RebuildMaps fills a map from them, and the getters by id read only that map, so it has to run
 * after the rows change and before a lookup. ConfigBoxAwardQualityList searches its rows directly
 * instead.
 */
#include "data/ConfigAdventure.h"

#include "data/MapLookup.h"

namespace tv {

// ---------------------------------------------------------------- adventure_chapter
ConfigFieldList<ConfigAdventureChapter> ConfigAdventureChapter::Fields() {
  using C = ConfigAdventureChapter;
  // The string is given apart from the member pointer, so renaming a member in code does not
  // change the name it is bound to. A new member stays unbound until it gets an entry here.
  return ConfigFieldsOf<C>()
      .Field("chapterId", &C::chapterId)
      .Field("name", &C::name)
      .Field("note", &C::note)
      .Field("poolId", &C::poolId)
      .Field("textureName", &C::textureName)
      .Field("texturePos", &C::texturePos)
      .Field("waterColorType", &C::waterColorType)
      .Field("intoCondition", &C::intoCondition)
      .Field("completeEvent", &C::completeEvent)
      .Field("exploreEvents", &C::exploreEvents)
      .Field("recruitEvents", &C::recruitEvents)
      .Field("treasureEvents", &C::treasureEvents)
      .Field("mapEvents", &C::mapEvents)
      .Field("firstReward", &C::firstReward)
      .Field("consumeItem", &C::consumeItem)
      .Field("startPosition", &C::startPosition)
      .Field("faceImg", &C::faceImg)
      .Field("output", &C::output);
}

// Answers from the map alone; a row added to mValues is not found until RebuildMaps has run again.
ConfigAdventureChapterList::RowPtr ConfigAdventureChapterList::GetConfig(int32_t chapterId) const {
  return FindIn(mDic, chapterId);
}

void ConfigAdventureChapterList::RebuildMaps() {
  // Without clearing, a second load would leave chapters of the first one in the map.
  mDic.clear();
  // The map stores the row pointer, not a copy, so a change made to a row in mValues also shows
  // through GetConfig.
  for (const auto& row : mValues) InsertUnique(mDic, row->chapterId, row);
}

// ---------------------------------------------------------------- game_case, game_case_set, explore
ConfigFieldList<ConfigGameCase> ConfigGameCase::Fields() {
  using C = ConfigGameCase;
  return ConfigFieldsOf<C>()
      .Field("id", &C::id)
      .Field("name", &C::name)
      .Field("type", &C::type)
      .Field("repeatable", &C::repeatable)
      .Field("triggerCondition", &C::triggerCondition)
      .Field("rudderIconType", &C::rudderIconType)
      .Field("quality", &C::quality)
      .Field("completeCondition", &C::completeCondition)
      .Field("branchCaseId", &C::branchCaseId)
      .Field("parts", &C::parts)
      .Field("effects", &C::effects)
      .Field("outputs", &C::outputs)
      .Field("log", &C::log)
      .Field("mapStyle", &C::mapStyle)
      .Field("mapPosition", &C::mapPosition)
      .Field("outputPosition", &C::outputPosition);
}

ConfigFieldList<ConfigGameCaseSet> ConfigGameCaseSet::Fields() {
  using C = ConfigGameCaseSet;
  // Each library and each assure value is bound by itself, so the order of these entries does not
  // pair them.
  return ConfigFieldsOf<C>()
      .Field("id", &C::id)
      .Field("name", &C::name)
      .Field("type", &C::type)
      .Field("chapterId", &C::chapterId)
      .Field("mainLibrary", &C::mainLibrary)
      .Field("branchAssureValue", &C::branchAssureValue)
      .Field("branchLibrary", &C::branchLibrary)
      .Field("branchAssureLibrary", &C::branchAssureLibrary)
      .Field("branchProtectLibrary", &C::branchProtectLibrary)
      .Field("graduateAssureValue", &C::graduateAssureValue)
      .Field("graduateRandomLibrary", &C::graduateRandomLibrary)
      .Field("graduateAssureLibrary", &C::graduateAssureLibrary);
}

ConfigFieldList<ConfigExplore> ConfigExplore::Fields() {
  using C = ConfigExplore;
  return ConfigFieldsOf<C>()
      .Field("id", &C::id)
      .Field("type", &C::type)
      .Field("importantType", &C::importantType)
      .Field("description", &C::description)
      .Field("mainDisplay", &C::mainDisplay)
      .Field("icon", &C::icon);
}

ConfigFieldList<ConfigConditionStatement> ConfigConditionStatement::Fields() {
  return ConfigFieldsOf<ConfigConditionStatement>()
      .Field("id", &ConfigConditionStatement::id)
      .Field("statement", &ConfigConditionStatement::statement);
}

// This type has the same two fields as ConfigConditionStatement but shares nothing with it; a
// field added to one has to be added to the others by hand.
ConfigFieldList<ConfigTrialsEffectStatement> ConfigTrialsEffectStatement::Fields() {
  return ConfigFieldsOf<ConfigTrialsEffectStatement>()
      .Field("id", &ConfigTrialsEffectStatement::id)
      .Field("statement", &ConfigTrialsEffectStatement::statement);
}

ConfigFieldList<ConfigTrialsStarStatement> ConfigTrialsStarStatement::Fields() {
  return ConfigFieldsOf<ConfigTrialsStarStatement>()
      .Field("id", &ConfigTrialsStarStatement::id)
      .Field("statement", &ConfigTrialsStarStatement::statement);
}

// ---------------------------------------------------------------- dungeon
ConfigFieldList<ConfigDungeon> ConfigDungeon::Fields() {
  using C = ConfigDungeon;
  // mTypeStartIndex is left out on purpose of this list: it is no column but is worked out in
  // RebuildMaps.
  return ConfigFieldsOf<C>()
      .Field("id", &C::id)
      .Field("type", &C::type)
      .Field("name", &C::name)
      .Field("note", &C::note)
      .Field("condition", &C::condition)
      .Field("enemyGroupId", &C::enemyGroupId)
      .Field("mapId", &C::mapId)
      .Field("firstRewards", &C::firstRewards)
      .Field("rewardsOne", &C::rewardsOne)
      .Field("rewardsTwo", &C::rewardsTwo)
      .Field("rewardsOneNums", &C::rewardsOneNums)
      .Field("rewardsTwoNums", &C::rewardsTwoNums)
      .Field("rewardIcons", &C::rewardIcons);
}

ConfigDungeonList::RowPtr ConfigDungeonList::GetConfig(int32_t id) const {
  return FindIn(mDic, id);
}

// Works in two passes: the first fills the id map and finds where each dungeon type starts, the
// second writes that start into the rows.
void ConfigDungeonList::RebuildMaps() {
  mDic.clear();
  // try_emplace never overwrites, so a start left over from an earlier load would win over the new
  // one if this were not cleared.
  mStartIndex.clear();
  for (const auto& row : mValues) {
    InsertUnique(mDic, row->id, row);
    // Only the first row of a type sets its start. Rows of types 1, 1, 2, 1 with indexes 0 to 3
    // give start 0 for type 1 and start 2 for type 2.
    mStartIndex.try_emplace(row->type, row->index);
  }
  // at() cannot throw here, as the first pass has entered the type of each row. In the example
  // above the fourth row gets 0. Its index minus the start is then 3 although it is the third row
  // of its type, so that difference is a position within the type only while the rows of a type
  // stand together.
  for (const auto& row : mValues) row->mTypeStartIndex = mStartIndex.at(row->type);
}

ConfigFieldList<ConfigDungeonType> ConfigDungeonType::Fields() {
  using C = ConfigDungeonType;
  return ConfigFieldsOf<C>()
      .Field("id", &C::id)
      .Field("name", &C::name)
      .Field("times", &C::times)
      .Field("openDays", &C::openDays)
      .Field("lineups", &C::lineups);
}

// ---------------------------------------------------------------- trials
ConfigFieldList<ConfigTrials> ConfigTrials::Fields() {
  using C = ConfigTrials;
  return ConfigFieldsOf<C>()
      .Field("id", &C::id)
      .Field("name", &C::name)
      .Field("effect", &C::effect)
      .Field("effectCondition", &C::effectCondition)
      .Field("enemyId", &C::enemyId)
      .Field("reward", &C::reward)
      .Field("headId", &C::headId)
      .Field("note", &C::note)
      .Field("starCondition", &C::starCondition);
}

ConfigTrialsList::RowPtr ConfigTrialsList::GetConfig(int32_t id) const {
  return FindIn(mDic, id);
}

// Trials are keyed by their own id; enemyId and headId are plain values and cannot be used with
// GetConfig.
void ConfigTrialsList::RebuildMaps() {
  mDic.clear();
  for (const auto& row : mValues) InsertUnique(mDic, row->id, row);
}

ConfigFieldList<ConfigTrialsStarReward> ConfigTrialsStarReward::Fields() {
  // The reward row has no id field: starNum is the only number bound beside the reward.
  return ConfigFieldsOf<ConfigTrialsStarReward>()
      .Field("starNum", &ConfigTrialsStarReward::starNum)
      .Field("reward", &ConfigTrialsStarReward::reward);
}

// ---------------------------------------------------------------- story
ConfigFieldList<ConfigStory> ConfigStory::Fields() {
  using C = ConfigStory;
  // optionA, optionB and optionC each have a Jump field of their own, so one more option takes two
  // more entries here.
  return ConfigFieldsOf<C>()
      .Field("storyId", &C::storyId)
      .Field("video", &C::video)
      .Field("bgm", &C::bgm)
      .Field("scene", &C::scene)
      .Field("cameraAnim", &C::cameraAnim)
      .Field("effect", &C::effect)
      .Field("sound", &C::sound)
      .Field("item", &C::item)
      .Field("txtAnim", &C::txtAnim)
      .Field("leftRole", &C::leftRole)
      .Field("rightRole", &C::rightRole)
      .Field("dialogue", &C::dialogue)
      .Field("optionA", &C::optionA)
      .Field("optionB", &C::optionB)
      .Field("optionC", &C::optionC)
      .Field("optionAJump", &C::optionAJump)
      .Field("optionBJump", &C::optionBJump)
      .Field("optionCJump", &C::optionCJump)
      .Field("nextJump", &C::nextJump);
}

// When several rows share the story id, this gives the first of them in table order.
ConfigStoryList::RowPtr ConfigStoryList::GetStoryById(int32_t storyId) const {
  return FindIn(mFirst, storyId);
}

void ConfigStoryList::RebuildMaps() {
  // The map has to be emptied because try_emplace keeps what is already there; a row of an earlier
  // load would otherwise hide the new one. The other maps use InsertUnique, which does not suit
  // ids that repeat.
  mFirst.clear();
  // Story ids may repeat; the earlier row answers, as a scan would.
  for (const auto& row : mValues) mFirst.try_emplace(row->storyId, row);
}

// ---------------------------------------------------------------- sail_event_info, sailing_area
ConfigFieldList<ConfigSailEventInfo> ConfigSailEventInfo::Fields() {
  using C = ConfigSailEventInfo;
  return ConfigFieldsOf<C>().Field("name", &C::name).Field("icon", &C::icon).Field("rate", &C::rate);
}

ConfigFieldList<ConfigSailingArea> ConfigSailingArea::Fields() {
  using C = ConfigSailingArea;
  return ConfigFieldsOf<C>()
      .Field("areaId", &C::areaId)
      .Field("name", &C::name)
      .Field("note", &C::note)
      .Field("unlockCondition", &C::unlockCondition)
      .Field("poolId", &C::poolId)
      .Field("mapRes", &C::mapRes)
      .Field("consumeItem", &C::consumeItem)
      .Field("weather", &C::weather)
      .Field("icon", &C::icon)
      .Field("rewards", &C::rewards);
}

ConfigSailingAreaList::RowPtr ConfigSailingAreaList::GetConfig(int32_t areaId) const {
  return FindIn(mDic, areaId);
}

// The key is areaId. poolId is a plain value of the row and plays no part in the lookup.
void ConfigSailingAreaList::RebuildMaps() {
  mDic.clear();
  for (const auto& row : mValues) InsertUnique(mDic, row->areaId, row);
}

// ---------------------------------------------------------------- box_award_quality
ConfigFieldList<ConfigBoxAwardQuality> ConfigBoxAwardQuality::Fields() {
  using C = ConfigBoxAwardQuality;
  // useLevel and propNum are read as ranges by GetAwardQuality: the first number is the lowest
  // value that matches, the second the first value that no longer does.
  return ConfigFieldsOf<C>()
      .Field("propId", &C::propId)
      .Field("useLevel", &C::useLevel)
      .Field("propNum", &C::propNum)
      .Field("quality", &C::quality);
}

// Tells whether the item has a row at all, whatever its ranges. GetAwardQuality cannot tell this,
// since its fallback of 1 looks the same as a row of quality 1.
bool ConfigBoxAwardQualityList::IsHave(int32_t propId) const {
  for (const auto& row : mValues)
    if (row->propId == propId) return true;
  return false;
}

// Returns the quality of the first row, in table order, whose item matches and whose two ranges
// hold the count and the level. Where ranges overlap, the order of the rows therefore decides.
int32_t ConfigBoxAwardQualityList::GetAwardQuality(int32_t propId, int32_t count, int32_t level) const {
  const auto inRange = [](const IntArray& range, int32_t value) {
    // The upper end is excluded: with the range 1,10 a count of 9 matches and 10 does not, so a
    // next range of 10,20 follows without gap or overlap. An absent range or one with fewer than
    // two numbers matches nothing, which rules its row out.
    return range && range->size() >= 2 && (*range)[0] <= value && value < (*range)[1];
  };
  for (const auto& row : mValues)
    if (row->propId == propId && inRange(row->propNum, count) && inRange(row->useLevel, level))
      return row->quality;
  // Reached for an unknown item as well as for a count or level outside all of its ranges.
  return 1;
}

// ---------------------------------------------------------------- main_stage
ConfigFieldList<ConfigMainStage> ConfigMainStage::Fields() {
  using C = ConfigMainStage;
  // CSV compares column names exactly, case included, so uneven spellings such as unLockMapId and
  // boxNum_Once have to stay as they are.
  return ConfigFieldsOf<C>()
      .Field("id", &C::id)
      .Field("name", &C::name)
      .Field("condition", &C::condition)
      .Field("isBoss", &C::isBoss)
      .Field("enemyId", &C::enemyId)
      .Field("battleMapId", &C::battleMapId)
      .Field("stateItemReward", &C::stateItemReward)
      .Field("stateReward", &C::stateReward)
      .Field("unLockMapId", &C::unLockMapId)
      .Field("boxProb", &C::boxProb)
      .Field("boxNum_Once", &C::boxNum_Once)
      .Field("autoCost_Once", &C::autoCost_Once)
      .Field("autoTime_Once", &C::autoTime_Once)
      .Field("betLimit", &C::betLimit)
      .Field("wishBox", &C::wishBox)
      .Field("rewardNote", &C::rewardNote)
      .Field("beforePlot", &C::beforePlot)
      .Field("afterPlot", &C::afterPlot);
}

ConfigMainStageList::RowPtr ConfigMainStageList::GetConfig(int32_t id) const {
  return FindIn(mDic, id);
}

// Stages are keyed by id, so beforePlot, afterPlot and the other numbers of a row can change
// without a rebuild, but a changed id cannot.
void ConfigMainStageList::RebuildMaps() {
  mDic.clear();
  for (const auto& row : mValues) InsertUnique(mDic, row->id, row);
}

// ---------------------------------------------------------------- function
ConfigFieldList<ConfigFunction> ConfigFunction::Fields() {
  using C = ConfigFunction;
  // The members of this row are spelled with underscores, and RebuildMaps below takes its key from
  // function_id.
  return ConfigFieldsOf<C>()
      .Field("function_id", &C::function_id)
      .Field("unlock_condition", &C::unlock_condition)
      .Field("locked_notice", &C::locked_notice);
}

ConfigFunctionList::RowPtr ConfigFunctionList::GetConfig(int32_t functionId) const {
  return FindIn(mDic, functionId);
}

// Run this again after each change of mValues, or GetConfig goes on answering with the earlier
// rows.
void ConfigFunctionList::RebuildMaps() {
  mDic.clear();
  for (const auto& row : mValues) InsertUnique(mDic, row->function_id, row);
}

// ---------------------------------------------------------------- jump
ConfigFieldList<ConfigJump> ConfigJump::Fields() {
  using C = ConfigJump;
  return ConfigFieldsOf<C>()
      .Field("jumpId", &C::jumpId)
      .Field("jumpDes", &C::jumpDes)
      .Field("jumpPath", &C::jumpPath)
      .Field("parameters", &C::parameters);
}

ConfigJumpList::RowPtr ConfigJumpList::GetJump(int32_t jumpId) const {
  return FindIn(mDic, jumpId);
}

// The map is emptied and filled in one go, so a GetJump made from within this loop would see only
// the rows entered so far.
void ConfigJumpList::RebuildMaps() {
  mDic.clear();
  for (const auto& row : mValues) InsertUnique(mDic, row->jumpId, row);
}

}  // namespace tv
