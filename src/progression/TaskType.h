#pragma once
// The strategy of one task condition type (ETaskType): its family, how its filters match an event's
// parameters, its live status value, its target, its generated description and its jump. Strategies are
// shared, stateless singletons held by TaskManager::TASK_TYPE_DIC; they read the game data only when
// asked. A condition is [type, target, filters...]; callers hand a strategy only conditions that
// IsWellFormed accepts (TaskType::Find does both). Main loop only.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/IntArray.h"
#include "progression/ETaskType.h"

namespace tv {

class TaskType {
 public:
  using Cells = std::vector<int32_t>;

  virtual ~TaskType() = default;

  // Accumulated types store their own progress; status types read theirs live (GetStatusProgress).
  virtual bool IsAccumulated() const { return false; }
  // Filter cell i (from 2 on) against parameter i - 1; parameter 0 is the amount. A filter without its
  // parameter does not match.
  virtual bool AccumulatedCondition(const Cells& condition, const Cells& parameters) const;
  // Filter cell i (from 2 on) against parameter i - 2.
  virtual bool StatusCondition(const Cells& condition, const Cells& parameters) const;
  virtual int32_t GetStatusProgress(const Cells& /*condition*/) const { return 0; }
  virtual int32_t GetTarget(const Cells& condition) const { return condition[1]; }
  virtual std::string GetNote(const Cells& /*condition*/) const { return {}; }
  virtual bool HaveJump() const { return false; }
  virtual void Jump(const Cells& /*condition*/) const {}

  // The cells and rows this type cannot do without are there: a required filter cell, the row its target
  // is derived from. Only asked of conditions with at least two cells.
  virtual bool IsWellFormed(const Cells& /*condition*/) const { return true; }

  // The strategy of condition[0] when the condition is usable: present, at least two cells, a
  // registered type and IsWellFormed; null otherwise.
  static const TaskType* Find(const IntArray& condition);
};

}  // namespace tv
