/*
 * Declares row types and their containers, where the container's base class settles how rows are
 * reached. The TConfigDictionary tables go by id and add no map of their own, the TConfigList
 * tables add no map either, and the TConfigMappedList tables override RebuildMaps to derive their
 * lookups from the rows. Those maps are secondary state: they have to be rebuilt after the rows
 * change and before the next lookup, or a lookup can answer from old rows. Dungeon rows depend on
 * that step as well, because the rebuild also writes a value into the rows themselves.
 */
#pragma once
// The adventure tables: chapters and their game cases, case sets, explorations, dungeons, trials, story
// steps, sailing areas, box award grades, main stages, feature unlocks and jump targets. Rows are
// filled from their field lists (columns of the same name); the containers keep rows in file order and
// add the index maps below. Read-only after the load. Main loop only.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/ConfigRow.h"
#include "data/TConfigDictionary.h"
#include "data/TConfigMappedList.h"
#include "framework/IntArray.h"
#include "framework/OrderedMap.h"

namespace tv {

// ---------------------------------------------------------------- adventure_chapter
class ConfigAdventureChapter : public ConfigRowAuto<ConfigAdventureChapter> {
 public:
  // Static, so the field list can be had without a row. A member left out of the list has no
  // column to fill it and keeps its initialiser, 0 or empty.
  static ConfigFieldList<ConfigAdventureChapter> Fields();

  int32_t chapterId = 0;
  std::string name;
  std::string note;
  int32_t poolId = 0;
  std::string textureName;
  std::string texturePos;
  int32_t waterColorType = 0;
  std::string intoCondition;
  IntArray completeEvent;
  IntArray exploreEvents;
  IntArray recruitEvents;
  IntArray treasureEvents;
  IntArray mapEvents;
  IntRows firstReward;
  IntRows consumeItem;
  std::string startPosition;
  std::string faceImg;
  IntArray output;
};

// Passes itself as the second template argument, which tells the base the concrete container type
// at compile time, statics such as kDataPath included.
class ConfigAdventureChapterList
    : public TConfigMappedList<ConfigAdventureChapter, ConfigAdventureChapterList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/adventure_chapter.txt", false};

  // Takes a chapterId value, not a position in the file: if the first row has chapterId 101, it is
  // asked for as 101 and not as 0.
  RowPtr GetConfig(int32_t chapterId) const;

 protected:
  void RebuildMaps() override;

 private:
  // Holds row pointers and not copies of the rows, so after the list's rows are replaced it still
  // refers to the old ones until the next rebuild. Its iteration order is unspecified; walk the
  // list when file order matters.
  std::unordered_map<int32_t, RowPtr> mDic;
};

// ---------------------------------------------------------------- game_case (dictionary by id)
class ConfigGameCase : public ConfigRowAuto<ConfigGameCase> {
 public:
  static ConfigFieldList<ConfigGameCase> Fields();

  std::string name;
  int32_t type = 0;
  int32_t repeatable = 0;
  // Kept as text, like the other string members of this row. Nothing in the type says how the text
  // is divided, so the code that uses it also has to interpret it.
  std::string triggerCondition;
  int32_t rudderIconType = 0;
  int32_t quality = 0;
  std::string completeCondition;
  std::string branchCaseId;
  std::string parts;
  std::string effects;
  std::string outputs;
  std::string log;
  std::string mapStyle;
  std::string mapPosition;
  std::string outputPosition;
};

// The row declares no key member, since the dictionary goes by the id that the row inherits.
class ConfigGameCaseDic : public TConfigDictionary<ConfigGameCase> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/game_case.txt", false};
};

// ---------------------------------------------------------------- game_case_set (dictionary by id)
class ConfigGameCaseSet : public ConfigRowAuto<ConfigGameCaseSet> {
 public:
  static ConfigFieldList<ConfigGameCaseSet> Fields();

  std::string name;
  int32_t type = 0;
  // A plain number and not a row pointer, so code that needs the chapter has to look it up and be
  // ready for a chapter that is not there.
  int32_t chapterId = 0;
  std::string mainLibrary;
  int32_t branchAssureValue = 0;
  std::string branchLibrary;
  std::string branchAssureLibrary;
  std::string branchProtectLibrary;
  int32_t graduateAssureValue = 0;
  std::string graduateRandomLibrary;
  std::string graduateAssureLibrary;
};

class ConfigGameCaseSetDic : public TConfigDictionary<ConfigGameCaseSet> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/game_case_set.txt", false};
};

// ---------------------------------------------------------------- explore (dictionary by id)
class ConfigExplore : public ConfigRowAuto<ConfigExplore> {
 public:
  static ConfigFieldList<ConfigExplore> Fields();

  int32_t type = 0;
  int32_t importantType = 0;
  std::string description;
  std::string mainDisplay;
  std::string icon;
};

class ConfigExploreDic : public TConfigDictionary<ConfigExplore> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/explore.txt", false};
};

// ---------------------------------------------------------------- statement tables (dictionaries by id)
// A "{0}"-style description template, keyed by the number of what it describes.
class ConfigConditionStatement : public ConfigRowAuto<ConfigConditionStatement> {
 public:
  static ConfigFieldList<ConfigConditionStatement> Fields();

  // Holds the unfilled template: a text such as "Reach level {0}" reads "Reach level 5" only after
  // the user of the row has put in the 5.
  std::string statement;
};

class ConfigConditionStatementDic : public TConfigDictionary<ConfigConditionStatement> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/condition_statement.txt", false};
};

// Has the same shape as ConfigConditionStatement but is a separate type, so a row of one statement
// table cannot be passed where a row of another is expected, even if their ids are equal.
class ConfigTrialsEffectStatement : public ConfigRowAuto<ConfigTrialsEffectStatement> {
 public:
  static ConfigFieldList<ConfigTrialsEffectStatement> Fields();

  std::string statement;
};

class ConfigTrialsEffectStatementDic : public TConfigDictionary<ConfigTrialsEffectStatement> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/trials_effect_statement.txt", false};
};

class ConfigTrialsStarStatement : public ConfigRowAuto<ConfigTrialsStarStatement> {
 public:
  static ConfigFieldList<ConfigTrialsStarStatement> Fields();

  std::string statement;
};

class ConfigTrialsStarStatementDic : public TConfigDictionary<ConfigTrialsStarStatement> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/trials_star_statement.txt", false};
};

// ---------------------------------------------------------------- dungeon
class ConfigDungeon : public ConfigRowAuto<ConfigDungeon> {
 public:
  static ConfigFieldList<ConfigDungeon> Fields();

  // The row's position within its type: its index minus the index of its type's first row. Rows of a
  // type are expected to stand together.
  int32_t GetTypeIndex() const { return index - mTypeStartIndex; }

  int32_t type = 0;
  std::string name;
  std::string note;
  std::string condition;
  int32_t enemyGroupId = 0;
  int32_t mapId = 0;
  IntRows firstRewards;
  std::string rewardsOne;
  std::string rewardsTwo;
  std::string rewardsOneNums;
  std::string rewardsTwoNums;
  IntRows rewardIcons;

 private:
  // The start index depends on the whole table and not on a single row, so the container has to
  // write it, and this friendship opens the private member to it. Until then it is 0 and
  // GetTypeIndex returns the plain index.
  friend class ConfigDungeonList;
  // Set by the container's map rebuild.
  int32_t mTypeStartIndex = 0;
};

// Rows of types 1, 1, 2, 2, 2 at indexes 0 to 4 give the starts 1 -> 0 and 2 -> 2, so the row at
// index 4 has type index 2. A further type 1 row at index 5 would get type index 5 and not 2,
// because the rows in between are counted.
class ConfigDungeonList : public TConfigMappedList<ConfigDungeon, ConfigDungeonList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/dungeon.txt", false};

  RowPtr GetConfig(int32_t id) const;
  // Dungeon type -> index of its first row (the first row of a type wins).
  const std::unordered_map<int32_t, int32_t>& start_index_dictionary() const { return mStartIndex; }

 protected:
  // A type's start has to be known before its rows receive mTypeStartIndex. One pass in file order
  // can do both, as the first row of a type is also the first one met.
  void RebuildMaps() override;

 private:
  std::unordered_map<int32_t, RowPtr> mDic;
  // An entry must not be overwritten by later rows of its type. If type 2 covers indexes 2 to 4
  // and the last row won, the start would be 4 and the row at index 2 would get type index -2.
  std::unordered_map<int32_t, int32_t> mStartIndex;
};

// ---------------------------------------------------------------- dungeon_type
class ConfigDungeonType : public ConfigRowAuto<ConfigDungeonType> {
 public:
  static ConfigFieldList<ConfigDungeonType> Fields();

  std::string name;
  int32_t times = 0;
  IntArray openDays;
  IntArray lineups;
};

class ConfigDungeonTypeList : public TConfigList<ConfigDungeonType> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/dungeon_type.txt", false};
};

// ---------------------------------------------------------------- trials
class ConfigTrials : public ConfigRowAuto<ConfigTrials> {
 public:
  static ConfigFieldList<ConfigTrials> Fields();

  std::string name;
  std::string effect;
  std::string effectCondition;
  int32_t enemyId = 0;
  IntRows reward;
  int32_t headId = 0;
  std::string note;
  std::string starCondition;
};

class ConfigTrialsList : public TConfigMappedList<ConfigTrials, ConfigTrialsList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/trials.txt", false};

  // Goes by the row's inherited id; enemyId and headId are separate numbers and do not work as
  // keys here.
  RowPtr GetConfig(int32_t id) const;

 protected:
  void RebuildMaps() override;

 private:
  std::unordered_map<int32_t, RowPtr> mDic;
};

class ConfigTrialsStarReward : public ConfigRowAuto<ConfigTrialsStarReward> {
 public:
  static ConfigFieldList<ConfigTrialsStarReward> Fields();

  int32_t starNum = 0;
  IntRows reward;
};

// Adds no lookup by starNum, so a caller that needs one has to walk the rows.
class ConfigTrialsStarRewardList : public TConfigList<ConfigTrialsStarReward> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/trials_star_reward.txt", false};
};

// ---------------------------------------------------------------- story
class ConfigStory : public ConfigRowAuto<ConfigStory> {
 public:
  static ConfigFieldList<ConfigStory> Fields();

  int32_t storyId = 0;
  std::string video;
  std::string bgm;
  std::string scene;
  std::string cameraAnim;
  int32_t effect = 0;
  std::string sound;
  std::string item;
  std::string txtAnim;
  std::string leftRole;
  std::string rightRole;
  std::string dialogue;
  std::string optionA;
  std::string optionB;
  std::string optionC;
  // 0 is also the initialiser, so a 0 given by the table and a value that was not filled look
  // alike here and in the other jump members.
  int32_t optionAJump = 0;
  int32_t optionBJump = 0;
  int32_t optionCJump = 0;
  int32_t nextJump = 0;
};

class ConfigStoryList : public TConfigMappedList<ConfigStory, ConfigStoryList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/story.txt", false};

  // The first row in file order with that storyId.
  RowPtr GetStoryById(int32_t storyId) const;

 protected:
  // Has to keep the entry that is already there: with storyId 7, 7, 8 in rows 0 to 2, a lookup of
  // 7 must give row 0, while plain assignment in file order would leave row 1.
  void RebuildMaps() override;

 private:
  // First row per storyId, so the lookup answers as the file-order scan does.
  std::unordered_map<int32_t, RowPtr> mFirst;
};

// ---------------------------------------------------------------- sail_event_info (display only)
class ConfigSailEventInfo : public ConfigRowAuto<ConfigSailEventInfo> {
 public:
  static ConfigFieldList<ConfigSailEventInfo> Fields();

  std::string name;
  std::string icon;
  int32_t rate = 0;
};

class ConfigSailEventInfoList : public TConfigList<ConfigSailEventInfo> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/sail_event_info.txt", false};
};

// ---------------------------------------------------------------- sailing_area
class ConfigSailingArea : public ConfigRowAuto<ConfigSailingArea> {
 public:
  static ConfigFieldList<ConfigSailingArea> Fields();

  int32_t areaId = 0;
  std::string name;
  std::string note;
  IntRows unlockCondition;
  int32_t poolId = 0;
  std::string mapRes;
  IntRows consumeItem;
  std::string weather;
  std::string icon;
  IntArray rewards;
};

class ConfigSailingAreaList : public TConfigMappedList<ConfigSailingArea, ConfigSailingAreaList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/sailing_area.txt", false};

  RowPtr GetConfig(int32_t areaId) const;

 protected:
  void RebuildMaps() override;

 private:
  std::unordered_map<int32_t, RowPtr> mDic;
};

// ---------------------------------------------------------------- box_award_quality
class ConfigBoxAwardQuality : public ConfigRowAuto<ConfigBoxAwardQuality> {
 public:
  static ConfigFieldList<ConfigBoxAwardQuality> Fields();

  // Not a unique key: rows may share a propId and differ in their ranges. Where such ranges
  // overlap, the order of the rows in the file decides, so moving a row can change the result.
  int32_t propId = 0;
  // [lowest player level, level above the highest].
  IntArray useLevel;
  // [lowest count, count above the highest].
  IntArray propNum;
  // A row with quality 1 gives the same answer from GetAwardQuality as no matching row at all.
  int32_t quality = 0;
};

// With useLevel [10, 20] and propNum [1, 5], level 10 and count 4 match, while level 20 or count 5
// does not. Ranges that meet, such as [10, 20] and [20, 30], therefore share no level and leave no
// gap.
class ConfigBoxAwardQualityList : public TConfigList<ConfigBoxAwardQuality> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/box_award_quality.txt", false};

  // Asks neither count nor level, so a true result does not promise that GetAwardQuality finds a
  // row whose ranges fit.
  bool IsHave(int32_t propId) const;
  // The quality of the first row (file order) with that propId whose [lo, hi) ranges hold the count and
  // the level; 1 when no row matches. A range of fewer than two numbers holds nothing.
  int32_t GetAwardQuality(int32_t propId, int32_t count, int32_t level) const;
};

// ---------------------------------------------------------------- main_stage
class ConfigMainStage : public ConfigRowAuto<ConfigMainStage> {
 public:
  static ConfigFieldList<ConfigMainStage> Fields();

  std::string name;
  std::string condition;
  int32_t isBoss = 0;
  int32_t enemyId = 0;
  int32_t battleMapId = 0;
  IntRows stateItemReward;
  IntRows stateReward;
  int32_t unLockMapId = 0;
  IntRows boxProb;
  // The spelling follows the column name, underscore included, so a rename here has to keep the
  // field list in step with the table.
  int32_t boxNum_Once = 0;
  IntArray autoCost_Once;
  int32_t autoTime_Once = 0;
  int32_t betLimit = 0;
  std::vector<int32_t> wishBox;
  std::string rewardNote;
  IntArray beforePlot;
  IntArray afterPlot;
};

class ConfigMainStageList : public TConfigMappedList<ConfigMainStage, ConfigMainStageList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/main_stage.txt", false};

  RowPtr GetConfig(int32_t id) const;

 protected:
  void RebuildMaps() override;

 private:
  std::unordered_map<int32_t, RowPtr> mDic;
};

// ---------------------------------------------------------------- function
class ConfigFunction : public ConfigRowAuto<ConfigFunction> {
 public:
  static ConfigFieldList<ConfigFunction> Fields();

  int32_t function_id = 0;
  // None: always unlocked.
  IntArray unlock_condition;
  std::string locked_notice;
};

class ConfigFunctionList : public TConfigMappedList<ConfigFunction, ConfigFunctionList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/function.txt", false};

  // A row with an empty unlock_condition means unlocked, which is a different case from having no
  // row for the id; callers should keep the two apart.
  RowPtr GetConfig(int32_t functionId) const;

 protected:
  void RebuildMaps() override;

 private:
  std::unordered_map<int32_t, RowPtr> mDic;
};

// ---------------------------------------------------------------- jump
class ConfigJump : public ConfigRowAuto<ConfigJump> {
 public:
  static ConfigFieldList<ConfigJump> Fields();

  int32_t jumpId = 0;
  std::string jumpDes;
  std::string jumpPath;
  int32_t parameters = 0;
};

class ConfigJumpList : public TConfigMappedList<ConfigJump, ConfigJumpList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/jump.txt", false};

  RowPtr GetJump(int32_t jumpId) const;
  // jumpId -> row, in file order.
  const OrderedMap<int32_t, RowPtr>& m_dic() const { return mDic; }

 protected:
  void RebuildMaps() override;

 private:
  // Ordered because m_dic() promises file order, which an unordered_map could not keep. Since
  // m_dic() returns a reference to this member, a rebuild changes what a holder of that reference
  // sees.
  OrderedMap<int32_t, RowPtr> mDic;
};

}  // namespace tv
