#pragma once
// The envelope of one save record as stored and uploaded: {"dataVersion", "dataValue"} in that order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/RecordFields.h"

namespace tv {

class DataGameSave {
 public:
  static RecordFieldList<DataGameSave> Fields();

  // A record text that is not UTF-8 goes out with U+FFFD and one warning (JsonWriter); none only on a
  // writer error, described in *error when given.
  std::optional<std::string> ToJson(std::string* error = nullptr) const;
  // None, with the reason in *error when given, for a text that is no JSON object or lacks either member.
  static std::optional<DataGameSave> FromJson(std::string_view text, std::string* error = nullptr);

  // Raised by one on every local save of the record.
  int64_t dataVersion = 0;
  // The record's JSON.
  std::string dataValue;
};

}  // namespace tv
