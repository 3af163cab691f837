#pragma once
// The save record of the seven-day tasks (key SevenTask), registered with the data centre through `self`. Its
// own work fills in the fields, Save and Load; until then it neither reads nor writes, so a stored copy stays
// as it is.
#include "data/DataStructBase.h"

namespace tv {

class SevenTaskSave final : public DataStructBase {
 public:
  // The one instance the data centre registers.
  static SevenTaskSave self;

  void Save() override {}
  void Load() override {}
  EGameSaveType GetDataKey() const override { return EGameSaveType::SevenTask; }
};

inline SevenTaskSave SevenTaskSave::self;

}  // namespace tv
