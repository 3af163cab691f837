/*
 * Uses a point that exists only inside this state as a timer: entry parses the target and starts
 * the looping move animation, and updates shift the point until the state ends.
 */
#include "port/RoleState_Move.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ConfigSplit.h"
#include "framework/LenientNumber.h"
#include "framework/Log.h"
#include "port/Role.h"

namespace tv {

namespace {

// The first two numbers of the first group; the missing or unreadable ones read 0.
engine::Vector2 Offset(std::string_view parma, bool& complete) {
  const std::string_view group = SplitKeepEmpty(parma, '|').front();
  const std::vector<std::string_view> numbers = SplitKeepEmpty(group, ',');
  float values[2] = {0, 0};
  // Only the first group counts, so "30|8,9" gives {30, 0} with complete false.
  complete = numbers.size() >= 2;
  for (size_t i = 0; i < 2 && i < numbers.size(); ++i) {
    const std::optional<float> value = LenientNumber::ParseFloat(numbers[i]);
    if (!value) complete = false;
    values[i] = value.value_or(0.0f);
  }
  return {values[0], values[1]};
}

}  // namespace

void RoleState_Move::EnterState() {
  curPos = {0, 0};
  bool complete = false;
  endPos = curPos + Offset(Parma(), complete);
  if (!complete)
    Log::Warning("RoleAI " + std::to_string(Actor()->GetConfigRoleId()) + ": row " +
                 std::to_string(configId) + " moves by '" + Parma() +
                 "', which is not two numbers; the missing ones read 0");
  PlayAct(EModelActAnim::move, true);
}

void RoleState_Move::UpdateState(float /*elapseSeconds*/) {
  if (HasMovedOn()) return;
  // Each update leaves nine tenths of the gap, so the duration depends on frames and not on
  // seconds: an offset of 100 on one axis needs 44 updates to come within 1.
  curPos = curPos + (endPos - curPos) * 0.1f;
  if (std::fabs(curPos.x - endPos.x) <= 1 && std::fabs(curPos.y - endPos.y) <= 1) MoveOn();
}

}  // namespace tv
