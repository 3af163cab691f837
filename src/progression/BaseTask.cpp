/*
 * Turns game events into task progress by looking up a strategy from the task's condition cells
 * and letting it judge the match. The queries go through the same lookup, so a condition that
 * fails it gets neutral answers from them. The condition cells and the stored number come from the
 * subclass; the only state kept here is whether the bad condition was logged.
 */
#include "progression/BaseTask.h"

#include <algorithm>
#include <limits>
#include <string>

#include "framework/Log.h"
#include "progression/TaskType.h"

namespace tv {
namespace {

std::string CellsText(const IntArray& cells) {
  if (!cells) return "none";
  std::string text;
  for (const int32_t cell : *cells) text += (text.empty() ? "" : ",") + std::to_string(cell);
  return "[" + text + "]";
}

}  // namespace

const TaskType* BaseTask::Strategy() const {
  const IntArray& condition = GetCondition();
  const TaskType* strategy = TaskType::Find(condition);
  // The flag is mutable because the const queries come through here too; without it each of them
  // would log again.
  if (!strategy && !m_loggedMalformed) {
    m_loggedMalformed = true;
    Log::Error("[任务] {0}表id:{1}的完成条件无效:{2}", GetTableName(), GetTaskId(), CellsText(condition));
  }
  return strategy;
}

void BaseTask::UpdateProgress(ETaskType eTaskType, const std::vector<int32_t>& parameters) {
  const IntArray& condition = GetCondition();
  if (!condition || condition->empty() || condition->front() != static_cast<int32_t>(eTaskType)) return;
  const TaskType* strategy = Strategy();
  if (!strategy) return;
  if (strategy->IsAccumulated()) {
    if (!strategy->AccumulatedCondition(*condition, parameters)) return;
    if (GetProgress() >= GetTarget()) return;
    const int64_t amount = parameters.empty() ? 0 : parameters.front();
    // Summed in 64 bits so the addition cannot overflow before the cap: with 3 stored, 5 added and
    // condition[1] at 7, the sum 8 is stored as 7.
    const int64_t sum = static_cast<int64_t>(GetProgressValue()) + amount;
    SetProgressValue(static_cast<int32_t>(std::min<int64_t>((*condition)[1], sum)));
    RefrshProgress();
  } else if (strategy->StatusCondition(*condition, parameters)) {
    RefrshProgress();
  }
}

int32_t BaseTask::GetProgress() const {
  const TaskType* strategy = Strategy();
  if (!strategy) return 0;
  return strategy->IsAccumulated() ? GetProgressValue() : strategy->GetStatusProgress(*GetCondition());
}

int32_t BaseTask::GetTarget() const {
  const TaskType* strategy = Strategy();
  // Target 1 against progress 0 keeps IsFinish false for a malformed condition.
  return strategy ? strategy->GetTarget(*GetCondition()) : 1;
}

std::string BaseTask::GetNote() const {
  const TaskType* strategy = Strategy();
  return strategy ? strategy->GetNote(*GetCondition()) : std::string();
}

bool BaseTask::HaveJump() const {
  const TaskType* strategy = Strategy();
  return strategy && strategy->HaveJump();
}

void BaseTask::Jump() const {
  if (const TaskType* strategy = Strategy()) strategy->Jump(*GetCondition());
}

}  // namespace tv
