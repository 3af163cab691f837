#pragma once
// The save record of the trading post (key Trading), registered with the data centre through `self`. Its own
// work fills in the fields, Save and Load; until then it neither reads nor writes, so a stored copy stays as
// it is.
#include "data/DataStructBase.h"

namespace tv {

class TradingSave final : public DataStructBase {
 public:
  // The one instance the data centre registers.
  static TradingSave self;

  void Save() override {}
  void Load() override {}
  EGameSaveType GetDataKey() const override { return EGameSaveType::Trading; }
};

inline TradingSave TradingSave::self;

}  // namespace tv
