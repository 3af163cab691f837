/*
 * Binds the progression tables' columns to row fields and builds the lookup maps over the loaded
 * rows. Each RebuildMaps clears its maps and refills them from mValues in file order, and the
 * getters then read those maps, or mValues itself where position or every row matters. Because the
 * first row of a repeated key is kept in the keyed maps, file order decides which duplicate a
 * lookup sees. The battle-pass part also turns per-level experience into running totals, on which
 * GetTotalExp and GetLevel both depend.
 */
#include "data/ConfigTask.h"

#include <cstdint>
#include <string>

#include "data/ConfigSplit.h"
#include "data/MapLookup.h"
#include "framework/DateTimeText.h"

namespace tv {

namespace {

// The inner map's rows as a new list, or none when the outer key is absent.
template <class Outer>
auto InnerRows(const Outer& outer, int32_t key)
    -> std::optional<std::vector<typename Outer::mapped_type::mapped_type>> {
  const auto found = outer.find(key);
  // None means the key is unknown, so callers can tell it from a list that is merely empty.
  if (found == outer.end()) return std::nullopt;
  std::vector<typename Outer::mapped_type::mapped_type> rows;
  rows.reserve(found->second.size());
  // Copies the row handles in the inner map's order; the caller may sort or trim the list without
  // touching the table.
  for (const auto& [inner, row] : found->second) rows.push_back(row);
  return rows;
}
}  // namespace

// ---------------------------------------------------------------- battlepass_season
ConfigFieldList<ConfigBattlePassSeason> ConfigBattlePassSeason::Fields() {
  using C = ConfigBattlePassSeason;
  return ConfigFieldsOf<C>()
      .Field("seasonId", &C::seasonId)
      .Field("startTime", &C::startTime)
      .Field("lastTime", &C::lastTime)
      .Field("infullId", &C::infullId)
      .Field("maxLevel", &C::maxLevel);
}

std::optional<int64_t> ConfigBattlePassSeason::GetStartSeconds() const {
  const std::optional<DateTime> start = ParseDateTimeText(startTime);
  if (!start) return std::nullopt;
  // Ticks are counted from an earlier origin than 1970, so the epoch's ticks come off before
  // scaling to seconds. Midnight at the start of 1970-01-02 gives 86400. The text is parsed again
  // on every call.
  return (start->Ticks() - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond;
}

std::optional<int64_t> ConfigBattlePassSeason::GetEndSeconds() const {
  const std::optional<int64_t> start = GetStartSeconds();
  if (!start) return std::nullopt;
  // Widened before multiplying: 30 days is 2592000 seconds, but from 24856 days on the product no
  // longer fits 32 bits.
  return *start + int64_t{lastTime} * 86400;
}

ConfigBattlePassSeasonList::RowPtr ConfigBattlePassSeasonList::GetBattlePassSeason(int32_t seasonId) const {
  return FindIn(mDicSeason, seasonId);
}

ConfigBattlePassSeasonList::RowPtr ConfigBattlePassSeasonList::GetMatchSeason(int64_t now) const {
  // Walks mValues rather than mDicSeason, so a later row repeating a season id can still match
  // with its own dates.
  for (const auto& row : mValues) {
    const std::optional<int64_t> start = row->GetStartSeconds();
    // Same end as GetEndSeconds, computed here so that the text is parsed once per row. Both
    // bounds are inclusive: start 1000 with one day matches 1000 to 87400. When one season ends at
    // the second the next begins, the row listed first wins. A row whose start does not parse is
    // skipped.
    if (start && *start <= now && now <= *start + int64_t{row->lastTime} * 86400) return row;
  }
  return nullptr;
}

void ConfigBattlePassSeasonList::RebuildMaps() {
  // try_emplace never overwrites, so without this clear the rows of an earlier load would win over
  // the new ones.
  mDicSeason.clear();
  // The first row of a season wins; a later one is no error here.
  for (const auto& row : mValues) mDicSeason.try_emplace(row->seasonId, row);
}

// ---------------------------------------------------------------- battlepass_reward
ConfigFieldList<ConfigBattlePassReward> ConfigBattlePassReward::Fields() {
  using C = ConfigBattlePassReward;
  return ConfigFieldsOf<C>()
      .Field("seasonId", &C::seasonId)
      .Field("level", &C::level)
      .Field("exp", &C::exp)
      .Field("diamond", &C::diamond)
      .Field("freeReward", &C::freeReward)
      .Field("payReward", &C::payReward);
}

std::optional<std::vector<ConfigBattlePassRewardList::RowPtr>> ConfigBattlePassRewardList::GetSeasonReward(
    int32_t seasonId) const {
  return InnerRows(mDicBattlePass, seasonId);
}

// The pointer leads into mDicLevel and is no longer valid once RebuildMaps clears that map.
const ConfigBattlePassRewardList::ExpMap* ConfigBattlePassRewardList::GetDicLevel(int32_t seasonId) const {
  const auto found = mDicLevel.find(seasonId);
  return found == mDicLevel.end() ? nullptr : &found->second;
}

ConfigBattlePassRewardList::RowPtr ConfigBattlePassRewardList::GetBattlePassReward(int32_t seasonId,
                                                                                   int32_t level) const {
  const auto season = mDicBattlePass.find(seasonId);
  return season == mDicBattlePass.end() ? nullptr : FindIn(season->second, level);
}

int32_t ConfigBattlePassRewardList::GetTotalExp(int32_t seasonId, int32_t level) const {
  const ExpMap* levels = GetDicLevel(seasonId);
  // level - 1 would overflow for INT32_MIN, so that value is answered before the subtraction.
  if (!levels || level == INT32_MIN) return 0;
  // With 100, 200 and 300 experience for levels 1 to 3 the totals are 100, 300 and 600, so level 3
  // starts at 300. Level 1 starts at 0 because there is no level 0 entry.
  const auto found = levels->find(level - 1);
  return found == levels->end() ? 0 : found->second;
}

// The comparison is strict, so reaching a total exactly moves on to the next level. With totals
// 100, 300 and 600, 99 experience is level 1 and 100 is level 2, which agrees with GetTotalExp. If
// maxLevel is 2, 300 experience finds level 3 and is capped to 2. An unknown season also yields
// maxLevel.
int32_t ConfigBattlePassRewardList::GetLevel(const ConfigBattlePassSeason& season, int32_t totalExp) const {
  if (const ExpMap* levels = GetDicLevel(season.seasonId))
    for (const auto& [level, total] : *levels)
      if (total > totalExp) return level < season.maxLevel ? level : season.maxLevel;
  return season.maxLevel;
}

void ConfigBattlePassRewardList::RebuildMaps() {
  mDicBattlePass.clear();
  mDicLevel.clear();
  // One running sum per season, so rows of different seasons may be interleaved in the file.
  // Within a season the levels must be listed in ascending order for a total to mean the
  // experience up to that level.
  std::unordered_map<int32_t, int64_t> totals;
  for (const auto& row : mValues) {
    LevelMap& levels = mDicBattlePass[row->seasonId];
    // Has to be asked before InsertUnique, since afterwards the level is present whether or not
    // this row was the one stored.
    const bool fresh = !levels.contains(row->level);
    InsertUnique(levels, row->level, row,
                 "season " + std::to_string(row->seasonId) + " level " + std::to_string(row->level));
    // A repeated level adds nothing to the sum. Rows of level 1 with 100, level 2 with 200, level
    // 2 again with 50 and level 3 with 300 give 100, 300 and 600, not 650.
    if (!fresh) continue;
    // Summed wide; the stored total narrows as the table's 32-bit sum would.
    int64_t& total = totals[row->seasonId];
    total += row->exp;
    mDicLevel[row->seasonId].try_emplace(row->level, static_cast<int32_t>(total));
  }
}

// ---------------------------------------------------------------- beginner_guide
ConfigFieldList<ConfigBeginnerGuide> ConfigBeginnerGuide::Fields() {
  using C = ConfigBeginnerGuide;
  // click is declared Custom because its cell is split into parts by CustomSetField; the other
  // columns bind straight to their members.
  return ConfigFieldsOf<C>()
      .Field("guideId", &C::guideId)
      .Field("stepId", &C::stepId)
      .Field("condition", &C::condition)
      .Field("skip_condition", &C::skip_condition)
      .Field("bindStepId", &C::bindStepId)
      .Field("type", &C::type)
      .Field("unlock_screen", &C::unlock_screen)
      .Field("model_name", &C::model_name)
      .Field("note", &C::note)
      .Field("note_pos", &C::note_pos)
      .Custom("click")
      .Field("force_click", &C::force_click)
      .Field("ani", &C::ani)
      .Field("window_depth", &C::window_depth)
      .Field("unrecoverable", &C::unrecoverable);
}

bool ConfigBeginnerGuide::CustomSetField(const CSV& csv, int32_t line, std::string_view column) {
  // False tells the caller that this column was not handled here.
  if (column != "click") return false;
  const std::string_view raw = csv.GetRowValue(line, "click");
  // Handled apart from the split, because SplitKeepEmpty would turn an empty cell into one empty
  // part instead of none.
  if (raw.empty()) {
    click.reset();
    return true;
  }
  std::vector<std::string> parts;
  // The parts are views into the cell's text, so each is copied into a string the row owns. A
  // trailing dot counts: "a.b." gives "a", "b" and an empty part.
  for (std::string_view part : SplitKeepEmpty(raw, '.')) parts.emplace_back(part);
  click = std::move(parts);
  return true;
}

void ConfigBeginnerGuideList::RebuildMaps() {
  // Rows are appended below, so a rebuild without this clear would list the steps twice. Repeated
  // step ids within a guide are all kept.
  mIndexDictionary.clear();
  for (const auto& row : mValues) mIndexDictionary[row->guideId].push_back(row);
}

// ---------------------------------------------------------------- main_task
ConfigFieldList<ConfigMainTask> ConfigMainTask::Fields() {
  using C = ConfigMainTask;
  return ConfigFieldsOf<C>()
      .Field("taskId", &C::taskId)
      .Field("name", &C::name)
      .Field("note", &C::note)
      .Field("condition", &C::condition)
      .Field("reward", &C::reward)
      .Field("eventId", &C::eventId)
      .Field("finishEventId", &C::finishEventId);
}

ConfigMainTaskList::RowPtr ConfigMainTaskList::GetConfig(int32_t taskId) const {
  return FindIn(mDic, taskId);
}

ConfigMainTaskList::RowPtr ConfigMainTaskList::GetConfigByIndex(int32_t position) const {
  // Positions count every row of mValues from 0, including one whose repeated id kept it out of
  // mDic, so this can return a row that GetConfig cannot.
  if (position < 0 || static_cast<size_t>(position) >= mValues.size()) return nullptr;
  return mValues[static_cast<size_t>(position)];
}

void ConfigMainTaskList::RebuildMaps() {
  mDic.clear();
  for (const auto& row : mValues) InsertUnique(mDic, row->taskId, row);
}

// ---------------------------------------------------------------- regular_task
ConfigFieldList<ConfigRegularTask> ConfigRegularTask::Fields() {
  using C = ConfigRegularTask;
  return ConfigFieldsOf<C>()
      .Field("taskId", &C::taskId)
      .Field("taskType", &C::taskType)
      .Field("name", &C::name)
      .Field("note", &C::note)
      .Field("condition", &C::condition)
      .Field("reward", &C::reward)
      .Field("jump", &C::jump);
}

std::optional<std::vector<ConfigRegularTaskList::RowPtr>> ConfigRegularTaskList::GetTasksConfig(
    int32_t taskType) const {
  return InnerRows(mDicRegular, taskType);
}

ConfigRegularTaskList::RowPtr ConfigRegularTaskList::GetTask(int32_t taskId) const {
  // Uses the map that spans all types; the per-type maps would need the type as well.
  return FindIn(mFirstById, taskId);
}

void ConfigRegularTaskList::RebuildMaps() {
  mDicRegular.clear();
  mFirstById.clear();
  for (const auto& row : mValues) {
    // Ids need to be unique only within their type. If task 5 appears under type 1 and later under
    // type 2, both inner maps store it without a conflict, while mFirstById keeps the type 1 row
    // for GetTask. The label names the type too, as the id alone would not identify the row.
    InsertUnique(mDicRegular[row->taskType], row->taskId, row,
                 "type " + std::to_string(row->taskType) + " task " + std::to_string(row->taskId));
    mFirstById.try_emplace(row->taskId, row);
  }
}

// ---------------------------------------------------------------- regular_task_total
ConfigFieldList<ConfigRegularTaskPoint> ConfigRegularTaskPoint::Fields() {
  using C = ConfigRegularTaskPoint;
  return ConfigFieldsOf<C>()
      .Field("taskId", &C::taskId)
      .Field("taskType", &C::taskType)
      .Field("point", &C::point)
      .Field("reward", &C::reward);
}

std::optional<std::vector<ConfigRegularTaskTotalList::RowPtr>> ConfigRegularTaskTotalList::GetTasksConfig(
    int32_t taskType) const {
  return InnerRows(mDicRegularTotal, taskType);
}

void ConfigRegularTaskTotalList::RebuildMaps() {
  mDicRegularTotal.clear();
  // The same grouping as the regular tasks, but without a map across types, so a point row can be
  // reached only through its type.
  for (const auto& row : mValues)
    InsertUnique(mDicRegularTotal[row->taskType], row->taskId, row,
                 "type " + std::to_string(row->taskType) + " task " + std::to_string(row->taskId));
}

// ---------------------------------------------------------------- seven-day tables
ConfigFieldList<ConfigSevenCheckin> ConfigSevenCheckin::Fields() {
  // reward is a single IntArray here but IntRows in the other seven-day tables, so code that reads
  // rewards cannot treat them alike.
  return ConfigFieldsOf<ConfigSevenCheckin>()
      .Field("day", &ConfigSevenCheckin::day)
      .Field("reward", &ConfigSevenCheckin::reward);
}

ConfigFieldList<ConfigSevenTask> ConfigSevenTask::Fields() {
  using C = ConfigSevenTask;
  return ConfigFieldsOf<C>()
      .Field("taskId", &C::taskId)
      .Field("unlockDay", &C::unlockDay)
      .Field("note", &C::note)
      .Field("showOrder", &C::showOrder)
      .Field("condition", &C::condition)
      .Field("reward", &C::reward);
}

ConfigSevenTaskList::RowPtr ConfigSevenTaskList::GetConfig(int32_t taskId) const {
  return FindIn(mDic, taskId);
}

void ConfigSevenTaskList::RebuildMaps() {
  mDic.clear();
  // mDic is unordered and serves id lookups only; file order has to come from mValues.
  for (const auto& row : mValues) InsertUnique(mDic, row->taskId, row);
}

ConfigFieldList<ConfigSevenTaskScore> ConfigSevenTaskScore::Fields() {
  using C = ConfigSevenTaskScore;
  return ConfigFieldsOf<C>()
      .Field("itemId", &C::itemId)
      .Field("score", &C::score)
      .Field("reward", &C::reward);
}

ConfigSevenTaskScoreList::RowPtr ConfigSevenTaskScoreList::GetConfig(int32_t itemId) const {
  return FindIn(mDic, itemId);
}

void ConfigSevenTaskScoreList::RebuildMaps() {
  mDic.clear();
  // Keyed by itemId, not by score, so finding the rewards a score has reached means going through
  // the rows.
  for (const auto& row : mValues) InsertUnique(mDic, row->itemId, row);
}

ConfigFieldList<ConfigSevenTaskFinal> ConfigSevenTaskFinal::Fields() {
  return ConfigFieldsOf<ConfigSevenTaskFinal>()
      .Field("day", &ConfigSevenTaskFinal::day)
      .Field("reward", &ConfigSevenTaskFinal::reward);
}

ConfigSevenTaskFinalList::RowPtr ConfigSevenTaskFinalList::GetConfig(int32_t day) const {
  return FindIn(mDic, day);
}

void ConfigSevenTaskFinalList::RebuildMaps() {
  mDic.clear();
  // The day is the key, so a second row for the same day is not reachable through GetConfig.
  for (const auto& row : mValues) InsertUnique(mDic, row->day, row);
}

}  // namespace tv
