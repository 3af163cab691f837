#pragma once
// An actor's queue of chained rows (filled by the chain state): each next-state choice takes the front row
// first, on the actor's state of that row's behaviour id, before `next` and the random draw are looked at.
// Rows are looked up in the whole behaviour table, so a chain may run other actors' rows.
#include <cstdint>
#include <deque>
#include <vector>

#include "port/RoleAIState.h"

namespace tv {

class Role;
class RoleAI;

class AIStateChainController {
 public:
  explicit AIStateChainController(Role& role) : role(&role) {}

  // Empties the queue, then appends the row of each id in order; an id without a row is logged and left
  // out.
  void SetChainConfigs(const std::vector<int32_t>& ids);
  // Null when the queue is empty. Otherwise the front row comes off; the actor's state of its behaviour id
  // runs it and is returned (null, the row spent, when the actor has no such state).
  RoleAIState* NextChainAIState();
  bool IsEmpty() const { return aiConfigList.empty(); }

  Role* role;
  std::deque<AIRow> aiConfigList;
};

}  // namespace tv
