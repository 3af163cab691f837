#pragma once
// The save record of the idle sailing (key Sailing): production, the boxes that open first, the opening
// counters and the day allowances of the sailing module, as one JSON object whose keys keep the table's
// order. The first-box list and both counter maps are stored as JSON texts inside text values; the six
// allowance keys are left out at 0 and read back as 0 when absent.
//
// Loading empties the module's log (the log record loads after this one and refills it). An empty stored
// text is a new player (bet 1, area 0, the production cycle starting now); a key absent from an older save
// keeps the live value; a nested text that does not read logs "存档数据无法解析，key={0}，{1}" and leaves
// that field at its value. Main loop only.
#include <optional>
#include <string>

#include "data/DataStructBase.h"

namespace tv {

class SailingSave final : public DataStructBase {
 public:
  // The one instance the data centre registers.
  static SailingSave self;

  void Save() override;
  void Load() override;
  EGameSaveType GetDataKey() const override { return EGameSaveType::Sailing; }

  // The text Save stores; none on a writer error (described in *error when given).
  static std::optional<std::string> ToJson(std::string* error = nullptr);
};

}  // namespace tv
