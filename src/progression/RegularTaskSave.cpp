/*
 * Turns the manager's centres into the stored text and back. Save passes the text from ToJson,
 * with any writer error, to SaveWritten. Load is also what gives the manager its centres, so it
 * has to run before task events or points can take effect.
 */
#include "progression/RegularTaskSave.h"

#include <memory>
#include <string_view>

#include "data/ConfigTables.h"
#include "data/JsonWriter.h"
#include "framework/FrameworkEntry.h"
#include "progression/RegularTaskManager.h"
#include "progression/TaskSaveText.h"

namespace tv {
namespace {

constexpr std::string_view kTaskCenters = "taskCenters";

// One fresh centre per kind of the task table, in order of first appearance.
OrderedMap<int32_t, std::shared_ptr<RegularTaskCenter>> FreshCenters() {
  OrderedMap<int32_t, std::shared_ptr<RegularTaskCenter>> centers;
  if (const ConfigTables* tables = ConfigTables::Current())
    for (const auto& [kind, rows] : tables->regularTaskList.dicRegular())
      centers.try_emplace(kind, std::make_shared<RegularTaskCenter>(kind));
  return centers;
}

}  // namespace

std::optional<std::string> RegularTaskSave::ToJson(std::string* error) {
  const std::shared_ptr<RegularTaskManager> tasks = FrameworkEntry::GetModule<RegularTaskManager>();
  JsonWriter out;
  out.StartObject();
  task_save::WriteEach(out, kTaskCenters, tasks->dicTaskCenters);
  out.EndObject();
  if (!out.Ok() && error) *error = out.Error();
  return out.Take();
}

void RegularTaskSave::Save() {
  std::string error;
  const std::optional<std::string> json = ToJson(&error);
  SaveWritten(json, error);
}

void RegularTaskSave::Load() {
  const std::shared_ptr<RegularTaskManager> tasks = FrameworkEntry::GetModule<RegularTaskManager>();
  // Installed before reading, so that an absent or unreadable record still leaves usable centres
  // and nothing of the earlier state.
  tasks->dicTaskCenters = FreshCenters();
  LoadJson([&tasks](const JsonValue& root) {
    const std::optional<JsonValue> stored = task_save::ObjectMember(root, kTaskCenters);
    if (!stored) return;
    // Filled apart from the manager's own set, because reading can raise an error halfway. The
    // move below is then not reached, and the manager keeps the untouched fresh centres instead of
    // half-read ones.
    auto centers = FreshCenters();
    task_save::ForEachKnown(
        *stored, centers, [](RegularTaskCenter& center, const JsonValue& value) { center.FromJson(value); });
    tasks->dicTaskCenters = std::move(centers);
  });
}

}  // namespace tv
