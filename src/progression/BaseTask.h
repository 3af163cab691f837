#pragma once
// The abstract task: the one progress rule shared by the main-line, daily/weekly and seven-day tasks,
// and the queries forwarded to the strategy of the task's condition[0] (TaskManager::TASK_TYPE_DIC).
// A malformed condition (none, fewer than two cells, an unregistered type, a missing required filter
// cell or target row) never matches, reads progress 0 of target 1, has no note and no jump, and is
// logged once per task. Main loop only.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/IntArray.h"
#include "progression/ETaskType.h"

namespace tv {

class TaskType;

class BaseTask {
 public:
  virtual ~BaseTask() = default;

  virtual const IntArray& GetCondition() const = 0;
  virtual void SetProgressValue(int32_t value) = 0;
  virtual int32_t GetProgressValue() const = 0;
  // Announces that the progress may have changed.
  virtual void RefrshProgress() = 0;
  // A call of another type leaves the task untouched. Accumulated: a matching call adds parameter 0,
  // capped at condition[1], unless the task is finished (then nothing, not even the announcement).
  // Status: a matching call only announces, finished or not.
  virtual void UpdateProgress(ETaskType eTaskType, const std::vector<int32_t>& parameters);

  // The stored progress of an accumulated type, else the strategy's live status.
  int32_t GetProgress() const;
  int32_t GetTarget() const;
  bool IsFinish() const { return GetProgress() >= GetTarget(); }
  std::string GetNote() const;
  bool HaveJump() const;
  void Jump() const;

 protected:
  // The task's table and row id, for the log of a malformed condition ("main_task", 5).
  virtual std::string GetTableName() const = 0;
  virtual int32_t GetTaskId() const = 0;

 private:
  // The strategy of a well-formed condition; null (logged the first time) for a malformed one.
  const TaskType* Strategy() const;

  mutable bool m_loggedMalformed = false;
};

}  // namespace tv
