#pragma once
// One dungeon type (a row of the type table): its daily attempts, open weekdays and line-up tags. Every
// answer is computed afresh from the row, the player records and the server clock. Main loop only.
#include <cstdint>
#include <memory>
#include <string>

#include "data/ConfigAdventure.h"

namespace tv {

class DungeonType {
 public:
  DungeonType(std::shared_ptr<const ConfigDungeonType> config, int32_t index)
      : mConfig(std::move(config)), mIndex(index) {}

  int32_t GetId() const { return mConfig->id; }
  // The row's position in the type table.
  int32_t GetIndex() const { return mIndex; }
  const std::string& GetName() const { return mConfig->name; }
  // `times`, plus "month_card_dungeon_{id}_times" (default 1) while the month card runs.
  int32_t GetDailyLimit() const;
  // Open every day without `openDays`; else on the listed weekdays of the server time in UTC
  // (Monday 1 … Sunday 7).
  bool IsOpen() const;
  // Every line-up tag is carried by someone aboard (true without tags).
  bool LineupIsSatisfy() const;
  // "每周{0}日开放" with the open days joined by "，".
  std::string GetOpenDaysString() const;

  std::shared_ptr<const ConfigDungeonType> mConfig;

 private:
  int32_t mIndex = 0;
};

}  // namespace tv
