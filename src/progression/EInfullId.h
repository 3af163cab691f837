#pragma once
// The pay ids of the gift offers and the month card (the battle pass's own pay id is 901).
#include <cstdint>

namespace tv {

enum class EInfullId : int32_t {
  NewPlayerGift = 601,
  LimitDevelopGift = 602,
  LimitCrewGift = 603,
  TriggerEduGift = 701,
  TriggerBoxGift = 702,
  MonthCard = 801,
  BattlePass = 901,
};

constexpr int32_t PayIdOf(EInfullId id) {
  return static_cast<int32_t>(id);
}

}  // namespace tv
