/*
 * Holds one task's progress and claim flag and turns changes to them into a save, an event or a
 * reward. BaseTask reaches the row and the progress through the virtual methods overridden here.
 * The owning centre reads and sets the claim flag directly when it claims in bulk.
 */
#include "progression/RegularTask.h"

#include "data/DataCenter.h"
#include "data/UtilJson.h"
#include "framework/EventComponent.h"
#include "framework/GameEnums.h"
#include "framework/LobbyEventArgs.h"
#include "progression/RegularTaskSave.h"

namespace tv {

// State 1 goes with the activity points (id 0, or the point row claimed), 2 with a single task,
// and 3 with id 0 after a bulk claim.
void FireRegularTaskEvent(int32_t state, int32_t taskId) {
  if (EventComponent* events = EventComponent::instance)
    events->Fire(nullptr, RegularTaskEventArgs::Create(state, taskId));
}

void RegularTask::SetProgressValue(int32_t value) {
  m_iProgress = value;
  RegularTaskSave::self.Save();
}

void RegularTask::RefrshProgress() {
  FireRegularTaskEvent(2, configRegularTask->taskId);
}

void RegularTask::GetReward() {
  if (IsGet() || !IsFinish()) return;
  m_iIsGet = 1;
  RegularTaskSave::self.Save();
  if (DataCenter::instance)
    DataCenter::instance->AddRewardsAndShow(configRegularTask->reward, PropSource::RegularTask, 0, true, {});
  // Sent after the flag is set, so a listener that recounts claimable rewards no longer finds this
  // task.
  FireRegularTaskEvent(2, configRegularTask->taskId);
}

void RegularTask::ClearData() {
  m_iProgress = 0;
  m_iIsGet = 0;
}

void RegularTask::ToJson(JsonWriter& out) const {
  out.StartObject();
  out.Key("progress");
  out.Int(m_iProgress);
  out.Key("isGet");
  out.Int(m_iIsGet);
  out.EndObject();
}

void RegularTask::FromJson(const JsonValue& json) {
  UtilJson::FromJson(json, "progress", m_iProgress);
  UtilJson::FromJson(json, "isGet", m_iIsGet);
}

}  // namespace tv
