#pragma once
// The save record of the shop (key Shop), registered with the data centre through `self`. Its own work
// fills in the fields, Save and Load; until then it neither reads nor writes, so a stored copy stays as
// it is.
#include "data/DataStructBase.h"

namespace tv {

class ShopSave final : public DataStructBase {
 public:
  // The one instance the data centre registers.
  static ShopSave self;

  void Save() override {}
  void Load() override {}
  EGameSaveType GetDataKey() const override { return EGameSaveType::Shop; }
};

inline ShopSave ShopSave::self;

}  // namespace tv
