#pragma once
// The main line: one chain of tasks worked through in table order, one current task at a time. Claiming
// the finished current task grants its reward and makes the next row current; a task may start a guide
// case when it becomes current (eventId) and another once it is finished (finishEventId), and the steps
// after a claim or at lobby entry wait for those cases' results in a queue. Progress is taken only while a
// task is current; every stored progress saves MainTaskSave.
//
// A case that can never answer (its set is missing or its draw fails) runs its waiting step at once, so the
// queue and the pop-up queue behind it go on; a draw that waits for a busy machine keeps its step, as its
// result comes later. A chain whose stored task or first task has no row stays without a current task for
// the run and is neither restarted nor saved over. Main loop only.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/ConfigTask.h"
#include "engine/core/Math.h"
#include "framework/GameEventArgs.h"
#include "framework/IntArray.h"
#include "framework/QueueActions.h"
#include "progression/BaseTask.h"

namespace tv {

class CaseResultEventArgs;

class MainTask final : public BaseTask, public std::enable_shared_from_this<MainTask> {
 public:
  using Action = std::function<void()>;
  using RowPtr = std::shared_ptr<const ConfigMainTask>;

  // The current task's condition; none without a current task.
  const IntArray& GetCondition() const override;
  // Stores the progress and saves the record.
  void SetProgressValue(int32_t value) override;
  int32_t GetProgressValue() const override { return m_progress; }
  // Announces MainTaskEventArgs (false, false), then asks for the finish case without a waiting step.
  void RefrshProgress() override;
  // Nothing while there is no current task.
  void UpdateProgress(ETaskType eTaskType, const std::vector<int32_t>& parameters) override;

  // The lobby pop-up step: starts the chain at MainTaskManager::FIRST_TASK_ID when nothing is done or
  // current, listens to the case results (once, however often it runs), then replays the current task's
  // start and finish cases and runs popupCallback after both.
  void Init(Action popupCallback);
  // The claim of the finished current task (an unfinished one: nothing): recorded and saved first, then the
  // reward flies from flyScreenPoint, then the new current task's start and finish cases run in turn.
  void GetReward(engine::Vector2 flyScreenPoint);
  // The current task's start case when it is not complete yet, callback stored until its result; else the
  // callback at once.
  void TriggerStartEvent(Action callback);
  // The same with the finish case, and only while the current task is finished.
  void TriggerFinishEvent(Action callback);
  // Takes the results of Guide-set cases: their outputs fly from (0, 0), and the step stored for the case
  // runs once they have (at once without outputs).
  void CaseResultEventCallback(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  // Runs and removes the step stored for the result's case; nothing when none is stored.
  void EventCallback(const CaseResultEventArgs& e);
  // Table index of the last claimed task; -1 before the first claim.
  int32_t GetCompleteIndex() const { return m_doneTask ? m_doneTask->index : -1; }
  // The debug option: the row at index becomes the done task (none for -1) and the next row current, with
  // progress 0, saved and announced; no reward and no case. Out of range (< -1, past the last row): ignored.
  void SetCompleteIndex(int32_t index);
  // Drops the case-result handler Init subscribed (the module's Shutdown: the bus outlives the module).
  void Unsubscribe();

  // The state a record load starts from: nothing done or current, progress 0, no queued or stored steps.
  void Reset();
  bool HasCurrentTask() const { return m_currentTask != nullptr; }

  RowPtr m_doneTask;
  RowPtr m_currentTask;
  int32_t m_progress = 0;
  QueueActions m_queueActions;
  // The step waiting for a case's result, by case id; a new store replaces the old.
  std::unordered_map<int32_t, Action> m_eventCallbackDic;
  // The stored or first task has no row: the chain stays stopped for the run (set by the record's load).
  bool m_chainUnreadable = false;

 protected:
  std::string GetTableName() const override { return "main_task"; }
  int32_t GetTaskId() const override { return m_currentTask ? m_currentTask->taskId : 0; }

 private:
  // Starts the case set unless it is 0 or complete, the callback stored for its result; runs the callback
  // at once when nothing will answer.
  void TriggerCase(int32_t caseId, Action callback);
  // Takes the step stored for the case out of the table, then runs it.
  void RunStoredStep(int32_t caseId);
  // The queue's completion, safe to call from a display that outlives this task.
  Action QueueCompletion();
  void FireMainTaskEvent(bool isDone, bool isChange);
};

}  // namespace tv
