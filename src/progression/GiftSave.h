#pragma once
// The save record of the gift offers (key Gift), registered with the data centre through `self`: the
// triggered offer's four numbers, in order, "triggerGiftId", "triggerRoleId", "triggerDebrisCount",
// "triggerGiftEndTime", read from and written to the gift module.
#include <optional>
#include <string>

#include "data/DataStructBase.h"

namespace tv {

class GiftSave final : public DataStructBase {
 public:
  // The one instance the data centre registers.
  static GiftSave self;

  void Save() override;
  // The four fields to 0, then the stored ones.
  void Load() override;
  EGameSaveType GetDataKey() const override { return EGameSaveType::Gift; }

  // The module's record text; none on a writer error (described in *error when given).
  static std::optional<std::string> ToJson(std::string* error = nullptr);
};

inline GiftSave GiftSave::self;

}  // namespace tv
