#pragma once
// The save record of the sailing log (key SailLog): the day labels and the day groups of box openings,
// each stored as a JSON text inside a text value and written only when not empty. An entry is
// {"mOutputs": [[id, count], ...], "isNew": bool}. Load replaces the module's lists (empty for no text);
// an unreadable text or nested text is logged and leaves that list empty. Load after SailingSave, whose
// load empties the log. Main loop only.
#include <optional>
#include <string>

#include "data/DataStructBase.h"

namespace tv {

class SailingLogSave final : public DataStructBase {
 public:
  // The one instance the data centre registers.
  static SailingLogSave self;

  void Save() override;
  void Load() override;
  EGameSaveType GetDataKey() const override { return EGameSaveType::SailLog; }

  // The text Save stores; none on a writer error (described in *error when given).
  static std::optional<std::string> ToJson(std::string* error = nullptr);
};

}  // namespace tv
