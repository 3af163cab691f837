/*
 * Cuts a table cell into parts and reads them leniently: text that can't be parsed turns into zero
 * instead of an error.
 */
#include "framework/StringList.h"

#include <utility>

#include "framework/LenientNumber.h"
#include "framework/UtilString.h"

namespace tv {

int32_t StringVariable::intValue() const {
  return LenientNumber::ParseInt32(content).value_or(0);
}

float StringVariable::floatValue() const {
  return LenientNumber::ParseFloat(content).value_or(0.0f);
}

engine::Vector3 StringVariable::vectorValue() const {
  const auto parts = UtilString::SplitToFloat(content, ",");
  if (!parts || parts->size() != 3) return {0.0f, 0.0f, 0.0f};
  return {(*parts)[0], (*parts)[1], (*parts)[2]};
}

void StringList::Parse(std::string_view content) {
  size_t start = 0;
  // Runs one step past the last character so that the end closes the final part too: "3|5;;7"
  // appends 3 at index 1, 5 at 3, nothing at 4 and 7 at 6.
  for (size_t i = 0; i <= content.size(); ++i) {
    if (i < content.size() && content[i] != '|' && content[i] != ';' && content[i] != '=') continue;
    if (i > start) variables.emplace_back(std::string(content.substr(start, i - start)));
    start = i + 1;
  }
}

bool StringList::IsExists(int32_t value) const {
  for (const StringVariable& variable : variables)
    if (variable.intValue() == value) return true;
  return false;
}

}  // namespace tv
