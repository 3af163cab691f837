/*
 * Converts the state held by SevenTaskManager to one JSON text and back. Saving collects the
 * tasks, score and both claim sets in a single pass, so any change rewrites the whole record.
 * Loading first resets the manager to fresh tasks, then replaces that state with the stored values
 * matched to the current table. The day groups are not touched here and have to be rebuilt
 * afterwards.
 */
#include "progression/SevenTaskSave.h"

#include <memory>
#include <string_view>
#include <vector>

#include "data/ConfigTables.h"
#include "data/JsonWriter.h"
#include "data/UtilJson.h"
#include "framework/FrameworkEntry.h"
#include "progression/SevenTaskManager.h"
#include "progression/TaskSaveText.h"

namespace tv {
namespace {

constexpr std::string_view kTaskMap = "taskMap";
constexpr std::string_view kScore = "score";
constexpr std::string_view kScoreList = "getScoreList";
constexpr std::string_view kFinalList = "getFinalList";
constexpr std::string_view kRecord = "SevenTaskSave";

// One fresh task per table row, in table order (a repeated id keeps its first row).
OrderedMap<int32_t, std::shared_ptr<SevenTask>> FreshTasks() {
  OrderedMap<int32_t, std::shared_ptr<SevenTask>> tasks;
  if (const ConfigTables* tables = ConfigTables::Current())
    for (const auto& row : tables->sevenTaskList.values()) {
      if (tasks.contains(row->taskId)) continue;
      auto task = std::make_shared<SevenTask>();
      task->Init(row);
      tasks.try_emplace(row->taskId, std::move(task));
    }
  return tasks;
}

// Going through a set drops repeated ids, so a stored [1,1,2] becomes 1 and 2.
std::set<int32_t> ReadSet(const JsonValue& root, std::string_view key) {
  const std::vector<int32_t> ids = task_save::ReadList(root, key, kRecord);
  return {ids.begin(), ids.end()};
}

}  // namespace

std::optional<std::string> SevenTaskSave::ToJson(std::string* error) {
  const std::shared_ptr<SevenTaskManager> seven = FrameworkEntry::GetModule<SevenTaskManager>();
  JsonWriter out;
  out.StartObject();
  task_save::WriteEach(out, kTaskMap, seven->m_dicTask);
  out.Key(kScore);
  out.Int(seven->m_score);
  out.Key(kScoreList);
  // The set iterates in ascending order, so the text does not depend on the order in which rewards
  // were claimed.
  out.String(task_save::ListText({seven->m_getScoreSet.begin(), seven->m_getScoreSet.end()}));
  out.Key(kFinalList);
  out.String(task_save::ListText({seven->m_getFinalSet.begin(), seven->m_getFinalSet.end()}));
  out.EndObject();
  if (!out.Ok() && error) *error = out.Error();
  return out.Take();
}

void SevenTaskSave::Save() {
  std::string error;
  const std::optional<std::string> json = ToJson(&error);
  SaveWritten(json, error);
}

void SevenTaskSave::Load() {
  const std::shared_ptr<SevenTaskManager> seven = FrameworkEntry::GetModule<SevenTaskManager>();
  // The reset happens before reading, so if the callback below does not run, the manager holds a
  // fresh state and nothing from an earlier load.
  seven->m_dicTask = FreshTasks();
  seven->m_score = 0;
  seven->m_getScoreSet.clear();
  seven->m_getFinalSet.clear();
  LoadJson([&seven](const JsonValue& root) {
    // Stored values go into a separate task map that replaces the manager's only once it is
    // filled. Tasks that the record does not mention stay fresh, and stored ids absent from the
    // table are left out.
    auto tasks = FreshTasks();
    if (const std::optional<JsonValue> stored = task_save::ObjectMember(root, kTaskMap))
      task_save::ForEachKnown(*stored, tasks,
                              [](SevenTask& task, const JsonValue& value) { task.FromJson(value); });
    // Starts at 0 so that a record without a score gives 0.
    int32_t score = 0;
    UtilJson::FromJson(root, kScore, score);
    seven->m_dicTask = std::move(tasks);
    seven->m_score = score;
    seven->m_getScoreSet = ReadSet(root, kScoreList);
    seven->m_getFinalSet = ReadSet(root, kFinalList);
  });
}

}  // namespace tv
