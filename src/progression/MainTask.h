#pragma once
// The main-line task slot: the current main-line task on the shared progress rule. No current task is
// set yet, so it takes no progress and nothing has been claimed (GetCompleteIndex -1). Main loop only.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/IntArray.h"
#include "progression/BaseTask.h"

namespace tv {

class MainTask final : public BaseTask {
 public:
  const IntArray& GetCondition() const override { return m_condition; }
  void SetProgressValue(int32_t value) override { m_progress = value; }
  int32_t GetProgressValue() const override { return m_progress; }
  void RefrshProgress() override {}
  // Nothing while there is no current task.
  void UpdateProgress(ETaskType eTaskType, const std::vector<int32_t>& parameters) override;

  // Table index of the last claimed main-line task; -1 before the first claim.
  int32_t GetCompleteIndex() const { return -1; }
  bool HasCurrentTask() const { return m_condition.has_value(); }

 protected:
  std::string GetTableName() const override { return "main_task"; }
  int32_t GetTaskId() const override { return 0; }

 private:
  IntArray m_condition;
  int32_t m_progress = 0;
};

}  // namespace tv
