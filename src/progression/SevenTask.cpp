/*
 * Holds one task's progress and claim mark, and turns both into JSON and back. Progress events
 * pass through BaseTask, and a new value stored by SetProgressValue saves the whole seven-day
 * record. A claim goes on to SevenTaskManager, which keeps the shared score and does the saving
 * and granting.
 */
#include "progression/SevenTask.h"

#include "data/DataCenter.h"
#include "data/UtilJson.h"
#include "framework/FrameworkEntry.h"
#include "framework/GameEnums.h"
#include "framework/Log.h"
#include "progression/SevenTaskManager.h"
#include "progression/SevenTaskSave.h"

namespace tv {

void SevenTask::SetProgressValue(int32_t value) {
  m_progress = value;
  SevenTaskSave::self.Save();
}

void SevenTask::UpdateProgress(ETaskType eTaskType, const std::vector<int32_t>& parameters) {
  if (!m_geted) BaseTask::UpdateProgress(eTaskType, parameters);
}

// The mark and the score point are both set before SaveAndGrant, so the one save it makes holds
// them together and a repeated call stops at the first check.
void SevenTask::GetReward() {
  if (m_geted || !IsFinish()) return;
  m_geted = true;
  const std::shared_ptr<SevenTaskManager> manager = FrameworkEntry::GetModule<SevenTaskManager>();
  manager->m_score += 1;
  manager->SaveAndGrant(m_config->reward);
}

void SevenTask::ToJson(JsonWriter& out) const {
  out.StartObject();
  out.Key("progress");
  out.Int(m_progress);
  out.Key("geted");
  out.Bool(m_geted);
  out.EndObject();
}

// Writes the fields directly instead of calling SetProgressValue, which would save the record in
// the middle of loading it.
void SevenTask::FromJson(const JsonValue& json) {
  if (json.Find("progress")) UtilJson::FromJson(json, "progress", m_progress);
  const std::optional<JsonValue> geted = json.Find("geted");
  if (!geted) return;
  const std::optional<bool> value = geted->Bool();
  if (!value)
    Log::Error("SevenTaskSave: task {0}'s \"geted\" is no bool, read as false: {1}", m_config->taskId,
               geted->Text());
  m_geted = value.value_or(false);
}

}  // namespace tv
