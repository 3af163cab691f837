/*
 * Reads one table row, keeping the value as text that is parsed when asked for.
 */
#include "data/ConfigWorldParam.h"

#include <utility>

namespace tv {

void ConfigWorldParam::Parse(const CSV& csv, int32_t line) {
  csv.GetRowValue(line, "Key", name);
  std::string text;
  csv.GetRowValue(line, "Value", text);
  value = StringVariable(std::move(text));
}

}  // namespace tv
