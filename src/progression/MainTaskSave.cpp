/*
 * Writes the main-line task's state as JSON and rebuilds it on load. The current task is not
 * stored: it follows from the done task as the next row in the table. Load resets the task before
 * reading, so whatever the record does not supply stays at its starting value.
 */
#include "progression/MainTaskSave.h"

#include <memory>
#include <string_view>

#include "data/ConfigTables.h"
#include "data/JsonWriter.h"
#include "data/UtilJson.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "progression/MainTaskManager.h"

namespace tv {
namespace {

constexpr std::string_view kDoneTask = "doneTask";
constexpr std::string_view kProgress = "progress";

}  // namespace

std::optional<std::string> MainTaskSave::ToJson(std::string* error) {
  const MainTask& task = *FrameworkEntry::GetModule<MainTaskManager>()->mainTask;
  JsonWriter out;
  out.StartObject();
  // The key is left out before the first claim, and Load reads its absence as a chain still on the
  // first task.
  if (task.m_doneTask) {
    out.Key(kDoneTask);
    out.Int(task.m_doneTask->taskId);
  }
  out.Key(kProgress);
  out.Int(task.m_progress);
  out.EndObject();
  if (!out.Ok() && error) *error = out.Error();
  return out.Take();
}

void MainTaskSave::Save() {
  std::string error;
  const std::optional<std::string> json = ToJson(&error);
  SaveWritten(json, error);
}

void MainTaskSave::Load() {
  MainTask& task = *FrameworkEntry::GetModule<MainTaskManager>()->mainTask;
  task.Reset();
  const ConfigTables* tables = ConfigTables::Current();
  const bool read = LoadJson([&task, tables](const JsonValue& root) {
    int32_t progress = 0;
    UtilJson::FromJson(root, kProgress, progress);
    const std::optional<JsonValue> doneMember = root.Find(kDoneTask);
    const bool hasDone = doneMember && !doneMember->IsNull();
    int32_t taskId = MainTaskManager::FIRST_TASK_ID;
    if (hasDone) UtilJson::FromJson(root, kDoneTask, taskId);
    const auto row = tables ? tables->mainTaskList.GetConfig(taskId) : nullptr;
    // Returning here leaves the task as Reset made it, and the flag keeps MainTask::Init from
    // starting the chain over.
    if (!row) {
      Log::Error("[主线任务] 存档任务Id:{0}不存在,本次不再推进主线", taskId);
      task.m_chainUnreadable = true;
      return;
    }
    // The row found is the done task or, without one, the first task. A stored task at index 4
    // gives done 4 and current 5.
    task.m_doneTask = hasDone ? row : nullptr;
    task.m_currentTask = hasDone ? tables->mainTaskList.GetConfigByIndex(row->index + 1) : row;
    task.m_progress = progress;
  });
  // A stored text that does not read must not be replaced by a chain started afresh.
  if (!read && !LoadString().empty()) task.m_chainUnreadable = true;
}

}  // namespace tv
