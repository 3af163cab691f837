#pragma once
// The progress of one crew collection (a configured set of crew members whose reward is claimed once)
// and its claimed flag. Progress is counted from the roster on every call, never cached.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "data/ConfigRole.h"
#include "data/JsonReader.h"
#include "data/JsonWriter.h"

namespace tv {

class DataRoleCollect {
 public:
  explicit DataRoleCollect(std::shared_ptr<const ConfigRoleCollect> row)
      : configRoleCollect(std::move(row)) {}

  // Listed ids that are owned, each counted once per listing; 0 without a data centre.
  int32_t GetProgress() const;
  // The number of listed ids.
  int32_t GetTarget() const;
  bool IsFinish() const { return GetProgress() >= GetTarget(); }
  bool IsGet() const { return m_iIsGet == 1; }
  bool CanClaim() const { return m_iIsGet != 1 && IsFinish(); }
  // When CanClaim (and the set has its row): claimed, the reward granted and shown
  // (DataCenter::AddRewardsAndFly, source RoleCollect), the flags saved (RoleCollectSave), then
  // RoleCollectEventArgs (sender: this set). Otherwise nothing.
  void CalimReward();

  // Writes {"isGet": m_iIsGet}, 0 included.
  void ToJson(JsonWriter& out) const;
  // Reads "isGet" from an object; anything else (nothing, no object, no member) leaves the flag alone.
  // A value that is no integer reads 0 with an error log.
  void FromJson(const std::optional<JsonValue>& json);

  std::shared_ptr<const ConfigRoleCollect> configRoleCollect;
  int32_t m_iIsGet = 0;
};

}  // namespace tv
