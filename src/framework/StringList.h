#pragma once
// A table cell value made of parts separated by "|", ";" or "=", each readable as text, integer, float or
// three-component vector.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace tv {

// One part of a cell.
class StringVariable {
 public:
  StringVariable() = default;
  explicit StringVariable(std::string text) : content(std::move(text)) {}

  const std::string& strValue() const { return content; }
  // 0 when the text is not a 32-bit integer.
  int32_t intValue() const;
  // 0 when the text is not a number.
  float floatValue() const;
  // Three numbers separated by ","; each unparsable one 0, any other count of parts (0, 0, 0).
  engine::Vector3 vectorValue() const;

  std::string content;
};

class StringList {
 public:
  // Appends one part per non-empty piece of the content split on any of "|", ";" and "=".
  void Parse(std::string_view content);
  // Whether some part, read as an integer (unparsable parts 0), equals the value.
  bool IsExists(int32_t value) const;

  std::vector<StringVariable> variables;
};

}  // namespace tv
