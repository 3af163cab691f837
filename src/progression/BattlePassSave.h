#pragma once
// The save record of the battle pass (key BattlePass), registered with the data centre through `self`. Its
// own work fills in the fields, Save and Load; until then it neither reads nor writes, so a stored copy stays
// as it is.
#include "data/DataStructBase.h"

namespace tv {

class BattlePassSave final : public DataStructBase {
 public:
  // The one instance the data centre registers.
  static BattlePassSave self;

  void Save() override {}
  void Load() override {}
  EGameSaveType GetDataKey() const override { return EGameSaveType::BattlePass; }
};

inline BattlePassSave BattlePassSave::self;

}  // namespace tv
