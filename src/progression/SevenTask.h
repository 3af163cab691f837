#pragma once
// One seven-day task: its row, its stored progress and whether its reward was claimed. A claimed task
// no longer progresses; progress saves the record but is not announced. Main loop only.
#include <cstdint>
#include <memory>
#include <string>

#include "data/ConfigTask.h"
#include "data/JsonReader.h"
#include "data/JsonWriter.h"
#include "framework/IntArray.h"
#include "progression/BaseTask.h"

namespace tv {

class SevenTask : public BaseTask {
 public:
  void Init(std::shared_ptr<const ConfigSevenTask> config) { m_config = std::move(config); }

  const IntArray& GetCondition() const override { return m_config->condition; }
  void SetProgressValue(int32_t value) override;
  int32_t GetProgressValue() const override { return m_progress; }
  void RefrshProgress() override {}
  void UpdateProgress(ETaskType eTaskType, const std::vector<int32_t>& parameters) override;

  // A finished task not yet claimed: marked, one more score point, saved, announced, then its reward
  // granted and shown. Anything else does nothing.
  void GetReward();

  // {"progress": int, "geted": bool}.
  void ToJson(JsonWriter& out) const;
  // An absent member keeps its value; a "geted" that is no JSON bool reads false with its log.
  void FromJson(const JsonValue& json);

  std::shared_ptr<const ConfigSevenTask> m_config;
  int32_t m_progress = 0;
  bool m_geted = false;

 protected:
  std::string GetTableName() const override { return "seven_task"; }
  int32_t GetTaskId() const override { return m_config->taskId; }
};

}  // namespace tv
