#pragma once
// The save record of the battle pass (key BattlePass), registered with the data centre through `self`:
// {"season":…,"level":…,"exp":…,"gettedFree":"[1,2]","gettedPay":"[1]","extraFreeCount":…,
// "extraPayCount":…}, the claim lists as JSON texts inside the record.
#include <optional>
#include <string>

#include "data/DataStructBase.h"

namespace tv {

class BattlePassSave final : public DataStructBase {
 public:
  // The one instance the data centre registers.
  static BattlePassSave self;

  // Stores the pass only while its season is open; afterwards the stored copy stays as it was.
  void Save() override;
  // Makes the running season's pass (none while no season runs) and reads a stored pass of that same
  // season into it; another season's record is ignored, the two repeat counters may be absent. Claimed
  // levels the season has no row for are dropped; a list text that does not read is logged and left
  // empty, the rest applied.
  void Load() override;
  EGameSaveType GetDataKey() const override { return EGameSaveType::BattlePass; }

  // The text Save stores; none without a pass or on a writer error (described in *error when given).
  static std::optional<std::string> ToJson(std::string* error = nullptr);
};

}  // namespace tv
