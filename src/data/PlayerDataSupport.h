#pragma once
// Small pieces shared by the player records (profile, inventory): 32-bit sums that never wrap, the capped
// lifetime totals, the bad reward-entry error, the current tables and profile, and firing on the scene's
// event bus.
#include <algorithm>
#include <any>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>

#include "data/ConfigTables.h"
#include "engine/core/Log.h"
#include "framework/EventComponent.h"
#include "framework/GameEventArgs.h"
#include "framework/OrderedMap.h"

namespace tv::player_data {

inline constexpr int32_t kHistoryCap = 2'000'000'000;

// a + b in 64 bits, held to [low, high].
inline int32_t ClampedSum(int64_t a, int64_t b, int64_t low = std::numeric_limits<int32_t>::min(),
                          int64_t high = std::numeric_limits<int32_t>::max()) {
  return static_cast<int32_t>(std::clamp(a + b, low, high));
}

// A new key takes the number; an existing total grows and stops at 2,000,000,000.
inline void AddCappedTotal(OrderedMap<int32_t, int32_t>& totals, int32_t key, int32_t number) {
  auto [entry, added] = totals.try_emplace(key, number);
  if (!added)
    entry->second = ClampedSum(entry->second, number, std::numeric_limits<int32_t>::min(), kHistoryCap);
}

// One gain of `number` of an item: its capped total, its count of gains and the count of all gains
// (key 0), each count held below the int32 limit.
inline void AddHistory(OrderedMap<int32_t, int32_t>& amounts, OrderedMap<int32_t, int32_t>& times,
                       int32_t key, int32_t number) {
  AddCappedTotal(amounts, key, number);
  for (const int32_t counted : {key, 0}) {
    auto [entry, added] = times.try_emplace(counted, 1);
    if (!added) entry->second = ClampedSum(entry->second, 1);
  }
}

inline int32_t TotalOf(const OrderedMap<int32_t, int32_t>& totals, int32_t key) {
  const auto found = totals.find(key);
  return found == totals.end() ? 0 : found->second;
}

// The error of a reward entry that is missing or too short, {0} its position from 0.
inline void LogBadEntry(size_t index) {
  engine::Log::Error("第" + std::to_string(index) + "个道具长度不符合规范");
}

// The configuration tables in use; null before they exist.
inline const ConfigTables* Tables() {
  return ConfigTables::Current();
}

// Queued for the next module update; dropped when the scene has no event bus.
inline void Fire(std::any sender, std::shared_ptr<GameEventArgs> e) {
  if (EventComponent::instance) EventComponent::instance->Fire(std::move(sender), std::move(e));
}

}  // namespace tv::player_data
