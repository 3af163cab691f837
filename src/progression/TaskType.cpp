#include "progression/TaskType.h"

#include "progression/TaskManager.h"

namespace tv {
namespace {

// Filter cells from 2 on against the parameters from `offset` on; the first difference, or a filter
// without its parameter, is a mismatch.
bool FiltersMatch(const TaskType::Cells& condition, const TaskType::Cells& parameters, size_t offset) {
  for (size_t i = 2; i < condition.size(); ++i) {
    const size_t parameter = i - offset;
    if (parameter >= parameters.size() || condition[i] != parameters[parameter]) return false;
  }
  return true;
}

}  // namespace

bool TaskType::AccumulatedCondition(const Cells& condition, const Cells& parameters) const {
  return FiltersMatch(condition, parameters, 1);
}

bool TaskType::StatusCondition(const Cells& condition, const Cells& parameters) const {
  return FiltersMatch(condition, parameters, 2);
}

const TaskType* TaskType::Find(const IntArray& condition) {
  if (!condition || condition->size() < 2) return nullptr;
  const TaskType* strategy = TaskManager::GetTaskType(static_cast<ETaskType>(condition->front()));
  return strategy && strategy->IsWellFormed(*condition) ? strategy : nullptr;
}

}  // namespace tv
