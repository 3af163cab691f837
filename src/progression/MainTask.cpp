/*
 * Moves one done row, one current row and a progress number along the task table, saving each step
 * of the chain before announcing it. Guide cases answer later, so TriggerCase stores a step under
 * the case id and the case-result event finds it through RunStoredStep. In a queued run that step
 * completes the current action, which lets the next one start, so each queued action has to end in
 * a completion.
 */
#include "progression/MainTask.h"

#include <utility>

#include "adventure/GameCaseManager.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "engine/core/Delegate.h"
#include "engine/core/Runtime.h"
#include "framework/AdventureEventArgs.h"
#include "framework/EventComponent.h"
#include "framework/LobbyEventArgs.h"
#include "framework/Log.h"
#include "platform/AnalyticsTools.h"
#include "progression/MainTaskManager.h"
#include "progression/MainTaskSave.h"

namespace tv {
namespace {

const ConfigMainTaskList* Rows() {
  const ConfigTables* tables = ConfigTables::Current();
  return tables ? &tables->mainTaskList : nullptr;
}

MainTask::RowPtr RowAt(int32_t index) {
  const ConfigMainTaskList* rows = Rows();
  return rows ? rows->GetConfigByIndex(index) : nullptr;
}

}  // namespace

const IntArray& MainTask::GetCondition() const {
  // The returned reference must outlive the call, so the empty answer is a static rather than a
  // temporary.
  static const IntArray none;
  return m_currentTask ? m_currentTask->condition : none;
}

void MainTask::SetProgressValue(int32_t value) {
  m_progress = value;
  MainTaskSave::self.Save();
}

void MainTask::RefrshProgress() {
  FireMainTaskEvent(false, false);
  TriggerFinishEvent(nullptr);
}

void MainTask::UpdateProgress(ETaskType eTaskType, const std::vector<int32_t>& parameters) {
  if (!HasCurrentTask()) return;
  BaseTask::UpdateProgress(eTaskType, parameters);
}

void MainTask::Init(Action popupCallback) {
  // After the last claim m_doneTask stays set, so a chain worked through to its end is not started
  // again.
  if (!m_doneTask && !m_currentTask && !m_chainUnreadable) {
    const ConfigMainTaskList* rows = Rows();
    RowPtr first = rows ? rows->GetConfig(MainTaskManager::FIRST_TASK_ID) : nullptr;
    if (first) {
      m_currentTask = std::move(first);
      m_progress = 0;
      MainTaskSave::self.Save();
      FireMainTaskEvent(false, true);
    } else {
      // Logged once: the chain stays stopped for the run.
      m_chainUnreadable = true;
      Log::Error("[主线任务] 首个任务Id:{0}不存在", MainTaskManager::FIRST_TASK_ID);
    }
  }
  if (EventComponent* bus = EventComponent::instance)
    bus->Subscribe(CaseResultEventArgs::EventId, engine::Bind<&MainTask::CaseResultEventCallback>(this),
                   true);
  m_queueActions.Clear();
  m_queueActions.Add([this] { TriggerStartEvent(QueueCompletion()); }, "触发任务开始事件");
  m_queueActions.Add([this] { TriggerFinishEvent(QueueCompletion()); }, "触发任务完成事件");
  m_queueActions.Add(
      [this, popupCallback = std::move(popupCallback)] {
        if (popupCallback) popupCallback();
        m_queueActions.Complete();
      },
      "弹窗回调");
  m_queueActions.Start();
}

void MainTask::GetReward(engine::Vector2 flyScreenPoint) {
  if (!m_currentTask || !IsFinish()) return;
  // The next row is found from the done one, so this order matters: claiming row 4 makes row 5
  // current with progress 0.
  m_doneTask = m_currentTask;
  m_currentTask = RowAt(m_doneTask->index + 1);
  m_progress = 0;
  MainTaskSave::self.Save();
  FireMainTaskEvent(true, true);

  // Held by value, so the reward step and the analytics call below keep the row claimed here even
  // if m_doneTask moves on while the queue runs.
  const RowPtr done = m_doneTask;
  m_queueActions.Clear();
  m_queueActions.Add(
      [this, done, flyScreenPoint] {
        // The data centre calls nothing back for an absent list, so that step completes here.
        if (!done->reward || !DataCenter::instance) {
          m_queueActions.Complete();
          return;
        }
        DataCenter::instance->AddRewardsAndFly(done->reward, PropSource::MainTask, 0, QueueCompletion(),
                                               flyScreenPoint);
      },
      "加奖励");
  m_queueActions.Add([this] { TriggerStartEvent(QueueCompletion()); }, "触发任务开始事件");
  m_queueActions.Add([this] { TriggerFinishEvent(QueueCompletion()); }, "触发任务完成事件");
  m_queueActions.Start();
  AnalyticsTools::SendCompleteMainTask(engine::Runtime::Current(), done->taskId);
}

void MainTask::TriggerStartEvent(Action callback) {
  TriggerCase(m_currentTask ? m_currentTask->eventId : 0, std::move(callback));
}

void MainTask::TriggerFinishEvent(Action callback) {
  // GetTarget is asked only with a current task. An unfinished task passes case 0, which runs the
  // callback at once and keeps the queue going.
  const bool finished = m_currentTask && GetProgress() >= GetTarget();
  TriggerCase(finished ? m_currentTask->finishEventId : 0, std::move(callback));
}

void MainTask::TriggerCase(int32_t caseId, Action callback) {
  GameCaseManager* cases = GameCaseManager::instance;
  if (caseId == 0 || !cases || cases->GetCaseIsComplete(caseId)) {
    if (callback) callback();
    return;
  }
  // Stored before the spawn, so a result that arrives during SpawnCase already finds its step.
  if (callback) m_eventCallbackDic.insert_or_assign(caseId, std::move(callback));
  // A draw deferred behind a busy machine answers later; a missing set or a failed draw never does.
  const bool deferred = cases->MachineHoldsCase() && cases->GetCaseSet(caseId);
  // The deferred flag was read before the spawn could change the machine. The step runs now only
  // when the spawn failed and was not deferred.
  if (cases->SpawnCase(caseId, 0) || deferred) return;
  RunStoredStep(caseId);
}

void MainTask::CaseResultEventCallback(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& e) {
  const auto result = std::static_pointer_cast<const CaseResultEventArgs>(e);
  if (result->mSetType != EGameCaseSetType::Guide) return;
  if (!result->mOutputs || !DataCenter::instance) {
    EventCallback(*result);
    return;
  }
  // The rewards may land after the task is gone, so the callback holds the task weakly, and shares
  // the result because it still needs the case id.
  const std::weak_ptr<MainTask> self = weak_from_this();
  DataCenter::instance->AddRewardsAndFly(
      result->mOutputs, PropSource::MainTask, 0,
      [self, result] {
        if (const std::shared_ptr<MainTask> task = self.lock()) task->EventCallback(*result);
      },
      engine::Vector2{0, 0});
}

void MainTask::EventCallback(const CaseResultEventArgs& e) {
  RunStoredStep(e.mCaseId);
}

void MainTask::RunStoredStep(int32_t caseId) {
  const auto stored = m_eventCallbackDic.find(caseId);
  if (stored == m_eventCallbackDic.end()) return;
  // Taken out and erased before it runs, since the step may trigger another case and insert into
  // this table, which can invalidate the iterator.
  const Action step = std::move(stored->second);
  m_eventCallbackDic.erase(stored);
  if (step) step();
}

void MainTask::SetCompleteIndex(int32_t index) {
  const ConfigMainTaskList* rows = Rows();
  // The cast keeps the comparison signed: against an unsigned size, -1 would become a huge number
  // and be refused. With 10 rows, -1 to 9 pass, and -1 makes row 0 current.
  if (!rows || index < -1 || index > static_cast<int32_t>(rows->values().size()) - 1) return;
  m_doneTask = RowAt(index);
  m_currentTask = RowAt(index + 1);
  m_progress = 0;
  m_chainUnreadable = false;
  MainTaskSave::self.Save();
  FireMainTaskEvent(true, true);
}

void MainTask::Unsubscribe() {
  if (EventComponent* bus = EventComponent::instance)
    bus->Unsubscribe(CaseResultEventArgs::EventId, engine::Bind<&MainTask::CaseResultEventCallback>(this));
}

void MainTask::Reset() {
  m_doneTask = nullptr;
  m_currentTask = nullptr;
  m_progress = 0;
  m_chainUnreadable = false;
  m_queueActions.Clear();
  m_eventCallbackDic.clear();
}

// The task must be owned by a shared_ptr, as MainTaskManager does; otherwise the weak reference is
// empty and the queue never completes.
MainTask::Action MainTask::QueueCompletion() {
  return [self = weak_from_this()] {
    if (const std::shared_ptr<MainTask> task = self.lock()) task->m_queueActions.Complete();
  };
}

void MainTask::FireMainTaskEvent(bool isDone, bool isChange) {
  if (EventComponent* bus = EventComponent::instance)
    bus->Fire(this, MainTaskEventArgs::Create(isDone, isChange));
}

}  // namespace tv
