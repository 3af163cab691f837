#pragma once
// The save record of the port (key Port, 20), registered with the data centre through `self`. It has no
// fields of its own: it writes and reads the port module's buildings and output history.
//
// Stored as {"buildingMap": {type: building, ...}, "dicOutputAmount": text, "dicOutputTimes": text}, the
// two histories being JSON objects held as text values. Load first builds every building fresh at its
// type's first level row (table order) and clears the module's started flag, then applies what the text
// holds; whatever does not read is logged and left fresh: a text that is no JSON, a member name that is
// no integer or names a type without rows, a value of the wrong kind, a history that does not parse.
// Main loop only.
#include <optional>
#include <string>

#include "data/DataStructBase.h"

namespace tv {

class PortSave final : public DataStructBase {
 public:
  // The one instance the data centre registers.
  static PortSave self;

  void Save() override;
  void Load() override;
  EGameSaveType GetDataKey() const override { return EGameSaveType::Port; }
  // The port module's state as stored; none on a writer error (described in *error when given).
  static std::optional<std::string> ToJson(std::string* error = nullptr);
};

inline PortSave PortSave::self;

}  // namespace tv
