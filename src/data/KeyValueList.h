#pragma once
// A table cell of key-value entries: entries separated by ";" or "|", key and value by "-" or "=".
// Because "-" separates, a value cannot be negative ("d=-4" has three parts and is dropped).
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/OrderedMap.h"
#include "framework/StringList.h"

namespace tv {

class KeyValueList {
 public:
  // Adds every entry of exactly two parts (key and value, neither trimmed); a later entry with the same
  // key replaces the earlier value in its place. Entries of one part or of three or more are ignored.
  void Parse(std::string_view text);

  // The entry, or null.
  const StringVariable* GetValue(std::string_view key) const;
  // The entry under the key's decimal text, or null.
  const StringVariable* GetValue(int32_t key) const;

  OrderedMap<std::string, StringVariable> values;
};

}  // namespace tv
