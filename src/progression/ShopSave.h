#pragma once
// The save record of the shop (key Shop), registered with the data centre through `self`. It has no fields
// of its own: it writes and reads the shop module's DataShop (format in DataShop.h), and every load gives
// the module a new one.
#include <optional>
#include <string>

#include "data/DataStructBase.h"

namespace tv {

class ShopSave final : public DataStructBase {
 public:
  // The one instance the data centre registers.
  static ShopSave self;

  void Save() override;
  void Load() override;
  EGameSaveType GetDataKey() const override { return EGameSaveType::Shop; }

  // The module's record text; none on a writer error (described in *error when given).
  static std::optional<std::string> ToJson(std::string* error = nullptr);
};

inline ShopSave ShopSave::self;

}  // namespace tv
