#pragma once
// The progression tables: battle-pass seasons and levels, the beginner guide, main-line, daily and
// weekly tasks with their point rewards, and the seven-day check-in and tasks. Read-only after the load.
// A repeated key in a map that needs unique keys (a level within a season, a task id within a type)
// keeps the first row and logs the file and the key; values() keeps every row. Main loop only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/ConfigRow.h"
#include "data/TConfigMappedList.h"
#include "framework/IntArray.h"
#include "framework/OrderedMap.h"

namespace tv {

// ---------------------------------------------------------------- battlepass_season
class ConfigBattlePassSeason : public ConfigRowAuto<ConfigBattlePassSeason> {
 public:
  static ConfigFieldList<ConfigBattlePassSeason> Fields();

  int32_t seasonId = 0;
  // A date and time, read as UTC.
  std::string startTime;
  int32_t lastTime = 0;
  int32_t infullId = 0;
  int32_t maxLevel = 0;

  // startTime in seconds since 1970-01-01 UTC; none (logged) when the text is no date and time.
  std::optional<int64_t> GetStartSeconds() const;
  // The start plus lastTime whole days.
  std::optional<int64_t> GetEndSeconds() const;
};

class ConfigBattlePassSeasonList
    : public TConfigMappedList<ConfigBattlePassSeason, ConfigBattlePassSeasonList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/battlepass_season.txt", false};

  RowPtr GetBattlePassSeason(int32_t seasonId) const;
  // The first row in file order running at `now` (start <= now <= end); null when none runs.
  RowPtr GetMatchSeason(int64_t now) const;
  // seasonId -> its first row.
  const OrderedMap<int32_t, RowPtr>& dicSeason() const { return mDicSeason; }

 protected:
  void RebuildMaps() override;

 private:
  OrderedMap<int32_t, RowPtr> mDicSeason;
};

// ---------------------------------------------------------------- battlepass_reward
class ConfigBattlePassReward : public ConfigRowAuto<ConfigBattlePassReward> {
 public:
  static ConfigFieldList<ConfigBattlePassReward> Fields();

  int32_t seasonId = 0;
  int32_t level = 0;
  int32_t exp = 0;
  int32_t diamond = 0;
  IntRows freeReward;
  IntRows payReward;
};

class ConfigBattlePassRewardList
    : public TConfigMappedList<ConfigBattlePassReward, ConfigBattlePassRewardList> {
 public:
  using LevelMap = OrderedMap<int32_t, RowPtr>;
  using ExpMap = OrderedMap<int32_t, int32_t>;
  static constexpr DataPathAttribute kDataPath{"Config/battlepass_reward.txt", false};

  // A new list of the season's level rows in file order (one per level); none for an unknown season.
  std::optional<std::vector<RowPtr>> GetSeasonReward(int32_t seasonId) const;
  // The season's level -> cumulative experience; null for an unknown season.
  const ExpMap* GetDicLevel(int32_t seasonId) const;
  // The level's row; null for an unknown season or level.
  RowPtr GetBattlePassReward(int32_t seasonId, int32_t level) const;
  // The cumulative experience at the start of `level` (that of level - 1); 0 when level - 1 has none.
  int32_t GetTotalExp(int32_t seasonId, int32_t level) const;
  // The first level in file order whose cumulative experience exceeds totalExp, never above the season's
  // maxLevel (so the repeat row is never a level); maxLevel when none does.
  int32_t GetLevel(const ConfigBattlePassSeason& season, int32_t totalExp) const;

  // seasonId -> (level -> row).
  const OrderedMap<int32_t, LevelMap>& dicBattlePass() const { return mDicBattlePass; }
  // seasonId -> (level -> experience up to and including that level). A repeated level is left out.
  const OrderedMap<int32_t, ExpMap>& dicLevel() const { return mDicLevel; }

 protected:
  void RebuildMaps() override;

 private:
  OrderedMap<int32_t, LevelMap> mDicBattlePass;
  OrderedMap<int32_t, ExpMap> mDicLevel;
};

// ---------------------------------------------------------------- beginner_guide
class ConfigBeginnerGuide : public ConfigRowAuto<ConfigBeginnerGuide> {
 public:
  static ConfigFieldList<ConfigBeginnerGuide> Fields();

  // Takes "click": the raw cell (so a CR LF file leaves the CR on the last part) split on "." with
  // empty parts kept; an empty cell is none.
  bool CustomSetField(const CSV& csv, int32_t line, std::string_view column) override;

  int32_t guideId = 0;
  int32_t stepId = 0;
  IntRows condition;
  IntRows skip_condition;
  int32_t bindStepId = 0;
  int32_t type = 0;
  IntRows unlock_screen;
  std::string model_name;
  std::string note;
  int32_t note_pos = 0;
  std::optional<std::vector<std::string>> click;
  int32_t force_click = 0;
  std::string ani;
  int32_t window_depth = 0;
  int32_t unrecoverable = 0;
};

class ConfigBeginnerGuideList : public TConfigMappedList<ConfigBeginnerGuide, ConfigBeginnerGuideList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/beginner_guide.txt", false};

  // guideId -> its step rows in file order; guides in the order their ids first appear.
  const OrderedMap<int32_t, std::vector<RowPtr>>& index_dictionary() const { return mIndexDictionary; }

 protected:
  void RebuildMaps() override;

 private:
  OrderedMap<int32_t, std::vector<RowPtr>> mIndexDictionary;
};

// ---------------------------------------------------------------- main_task
class ConfigMainTask : public ConfigRowAuto<ConfigMainTask> {
 public:
  static ConfigFieldList<ConfigMainTask> Fields();

  int32_t taskId = 0;
  std::string name;
  std::string note;
  IntArray condition;
  IntRows reward;
  int32_t eventId = 0;
  int32_t finishEventId = 0;
};

class ConfigMainTaskList : public TConfigMappedList<ConfigMainTask, ConfigMainTaskList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/main_task.txt", false};

  RowPtr GetConfig(int32_t taskId) const;
  // The row at that list position; none for a negative position or one at or beyond the end.
  RowPtr GetConfigByIndex(int32_t position) const;

 protected:
  void RebuildMaps() override;

 private:
  std::unordered_map<int32_t, RowPtr> mDic;
};

// ---------------------------------------------------------------- regular_task (daily and weekly)
class ConfigRegularTask : public ConfigRowAuto<ConfigRegularTask> {
 public:
  static ConfigFieldList<ConfigRegularTask> Fields();

  // 0 for every row: the points reach the task lists only through reward entries of item 1005.
  int32_t GetPoitnNum() const { return 0; }

  int32_t taskId = 0;
  int32_t taskType = 0;
  std::string name;
  std::string note;
  IntArray condition;
  IntRows reward;
  std::string jump;
};

class ConfigRegularTaskList : public TConfigMappedList<ConfigRegularTask, ConfigRegularTaskList> {
 public:
  using TaskMap = OrderedMap<int32_t, RowPtr>;
  static constexpr DataPathAttribute kDataPath{"Config/regular_task.txt", false};

  // A new list of the type's tasks in file order (one per task id); none for an unknown type.
  std::optional<std::vector<RowPtr>> GetTasksConfig(int32_t taskType) const;
  // The first row in file order with that task id, of any type.
  RowPtr GetTask(int32_t taskId) const;
  // taskType -> (taskId -> row).
  const OrderedMap<int32_t, TaskMap>& dicRegular() const { return mDicRegular; }

 protected:
  void RebuildMaps() override;

 private:
  OrderedMap<int32_t, TaskMap> mDicRegular;
  std::unordered_map<int32_t, RowPtr> mFirstById;
};

// ---------------------------------------------------------------- regular_task_total (point rewards)
class ConfigRegularTaskPoint : public ConfigRowAuto<ConfigRegularTaskPoint> {
 public:
  static ConfigFieldList<ConfigRegularTaskPoint> Fields();

  int32_t taskId = 0;
  int32_t taskType = 0;
  int32_t point = 0;
  IntRows reward;
};

class ConfigRegularTaskTotalList
    : public TConfigMappedList<ConfigRegularTaskPoint, ConfigRegularTaskTotalList> {
 public:
  using TaskMap = OrderedMap<int32_t, RowPtr>;
  static constexpr DataPathAttribute kDataPath{"Config/regular_task_total.txt", false};

  // A new list of the type's point rows in file order (one per id); none for an unknown type.
  std::optional<std::vector<RowPtr>> GetTasksConfig(int32_t taskType) const;
  const OrderedMap<int32_t, TaskMap>& dicRegularTotal() const { return mDicRegularTotal; }

 protected:
  void RebuildMaps() override;

 private:
  OrderedMap<int32_t, TaskMap> mDicRegularTotal;
};

// ---------------------------------------------------------------- seven-day check-in and tasks
class ConfigSevenCheckin : public ConfigRowAuto<ConfigSevenCheckin> {
 public:
  static ConfigFieldList<ConfigSevenCheckin> Fields();

  int32_t day = 0;
  IntArray reward;
};

class ConfigSevenCheckinList : public TConfigList<ConfigSevenCheckin> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/seven_checkin.txt", false};
};

class ConfigSevenTask : public ConfigRowAuto<ConfigSevenTask> {
 public:
  static ConfigFieldList<ConfigSevenTask> Fields();

  int32_t taskId = 0;
  int32_t unlockDay = 0;
  std::string note;
  int32_t showOrder = 0;
  IntArray condition;
  IntRows reward;
};

class ConfigSevenTaskList : public TConfigMappedList<ConfigSevenTask, ConfigSevenTaskList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/seven_task.txt", false};

  RowPtr GetConfig(int32_t taskId) const;

 protected:
  void RebuildMaps() override;

 private:
  std::unordered_map<int32_t, RowPtr> mDic;
};

class ConfigSevenTaskScore : public ConfigRowAuto<ConfigSevenTaskScore> {
 public:
  static ConfigFieldList<ConfigSevenTaskScore> Fields();

  int32_t itemId = 0;
  int32_t score = 0;
  IntRows reward;
};

class ConfigSevenTaskScoreList : public TConfigMappedList<ConfigSevenTaskScore, ConfigSevenTaskScoreList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/seven_task_score.txt", false};

  RowPtr GetConfig(int32_t itemId) const;

 protected:
  void RebuildMaps() override;

 private:
  std::unordered_map<int32_t, RowPtr> mDic;
};

class ConfigSevenTaskFinal : public ConfigRowAuto<ConfigSevenTaskFinal> {
 public:
  static ConfigFieldList<ConfigSevenTaskFinal> Fields();

  int32_t day = 0;
  IntRows reward;
};

class ConfigSevenTaskFinalList : public TConfigMappedList<ConfigSevenTaskFinal, ConfigSevenTaskFinalList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/seven_task_final.txt", false};

  RowPtr GetConfig(int32_t day) const;

 protected:
  void RebuildMaps() override;

 private:
  std::unordered_map<int32_t, RowPtr> mDic;
};

}  // namespace tv
