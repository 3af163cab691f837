#pragma once
// The save record of the beginner guide (key Beginner), registered with the data centre through `self`:
// {"completeGuideId":[1],"currentGuideId":2,"currentStepId":20}, the finished guides in ascending order
// (the key left out while there are none), then the guide and step in progress (0 when none). Every save
// reports the current step to analytics, 0 at a completion. Load first puts the module back to a fresh
// login's state (nothing finished or current, disabled, no steps, no replay, no continuation), then reads
// the keys present; parts that do not read are logged and skipped. Main loop only.
#include <optional>
#include <string>

#include "data/DataStructBase.h"

namespace tv {

class BeginnerSave final : public DataStructBase {
 public:
  // The one instance the data centre registers.
  static BeginnerSave self;

  void Save() override;
  void Load() override;
  EGameSaveType GetDataKey() const override { return EGameSaveType::Beginner; }

  // The text Save stores; none on a writer error (described in *error when given).
  static std::optional<std::string> ToJson(std::string* error = nullptr);
};

inline BeginnerSave BeginnerSave::self;

}  // namespace tv
