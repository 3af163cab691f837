#pragma once
// The save record of the feature unlocks (key Function), registered with the data centre through `self`:
// {"unlockFunctions":[1,3,16]}, FunctionManager::m_unlockFunctions in unlock order, the key left out
// while the set is empty. Load starts from an empty set and reads the array element by element, so an
// element that is not an integer is skipped (logged) and the rest are kept. Main loop only.
#include <optional>
#include <string>

#include "data/DataStructBase.h"

namespace tv {

class FunctionSave final : public DataStructBase {
 public:
  // The one instance the data centre registers.
  static FunctionSave self;

  void Save() override;
  void Load() override;
  EGameSaveType GetDataKey() const override { return EGameSaveType::Function; }

  // The text Save stores; none on a writer error (described in *error when given).
  static std::optional<std::string> ToJson(std::string* error = nullptr);
};

inline FunctionSave FunctionSave::self;

}  // namespace tv
