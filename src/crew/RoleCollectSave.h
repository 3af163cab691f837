#pragma once
// The claimed flags of the crew collections (save record RoleCollect): {"roleCollects": {"<id>":
// {"isGet": 0|1}, ...}}, every configured set in the module's map order.
#include <optional>
#include <string>

#include "data/DataStructBase.h"

namespace tv {

class RoleCollectSave final : public DataStructBase {
 public:
  // The one instance the data centre registers.
  static RoleCollectSave self;

  void Save() override;
  // Refills the module with every configured set, unclaimed, in table order, then reads the stored
  // flags: names are read as ids (StrToInt), names of sets no longer configured are ignored, sets
  // missing from the text stay unclaimed. An unreadable text is logged and leaves all unclaimed.
  void Load() override;
  EGameSaveType GetDataKey() const override { return EGameSaveType::RoleCollect; }

  // The text Save stores; none on a writer error (described in *error when given).
  static std::optional<std::string> ToJson(std::string* error = nullptr);
};

}  // namespace tv
