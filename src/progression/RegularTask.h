#pragma once
// One daily or weekly task: its row, its stored progress and whether its reward was claimed. Every
// progress change saves the task record and is announced with RegularTaskEventArgs (2, the task id); a
// claimed status task still announces refreshes. Main loop only.
#include <cstdint>
#include <memory>
#include <string>

#include "data/ConfigTask.h"
#include "data/JsonReader.h"
#include "data/JsonWriter.h"
#include "framework/IntArray.h"
#include "progression/BaseTask.h"

namespace tv {

// Announces a change of the daily or weekly tasks (RegularTaskEventArgs) on the bus, when there is one.
void FireRegularTaskEvent(int32_t state, int32_t taskId);

class RegularTask : public BaseTask {
 public:
  explicit RegularTask(std::shared_ptr<const ConfigRegularTask> config)
      : configRegularTask(std::move(config)) {}

  const IntArray& GetCondition() const override { return configRegularTask->condition; }
  void SetProgressValue(int32_t value) override;
  int32_t GetProgressValue() const override { return m_iProgress; }
  void RefrshProgress() override;

  // A finished task not yet claimed is marked claimed and saved before its reward is granted and shown,
  // so a failing grant cannot leave it claimable again; anything else does nothing.
  void GetReward();
  bool IsGet() const { return m_iIsGet == 1; }
  void ClearData();

  // {"progress", "isGet"}, both always written.
  void ToJson(JsonWriter& out) const;
  // An absent member reads 0; a number that does not parse reads 0 with its log.
  void FromJson(const JsonValue& json);

  std::shared_ptr<const ConfigRegularTask> configRegularTask;
  int32_t m_iProgress = 0;
  int32_t m_iIsGet = 0;

 protected:
  std::string GetTableName() const override { return "regular_task"; }
  int32_t GetTaskId() const override { return configRegularTask->taskId; }
};

}  // namespace tv
