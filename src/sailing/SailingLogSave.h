#pragma once
// The save record of the sailing log (key SailLog), registered with the data centre through `self`. Its own
// work fills in the fields, Save and Load; until then it neither reads nor writes, so a stored copy stays as
// it is.
#include "data/DataStructBase.h"

namespace tv {

class SailingLogSave final : public DataStructBase {
 public:
  // The one instance the data centre registers.
  static SailingLogSave self;

  void Save() override {}
  void Load() override {}
  EGameSaveType GetDataKey() const override { return EGameSaveType::SailLog; }
};

inline SailingLogSave SailingLogSave::self;

}  // namespace tv
