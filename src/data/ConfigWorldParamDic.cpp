/*
 * Reads named parameters in the type the chosen overload returns. The overloads share one lookup,
 * Value, and its null pointer is what selects the caller's default.
 */
#include "data/ConfigWorldParamDic.h"

#include "framework/UtilString.h"

namespace tv {

const StringVariable* ConfigWorldParamDic::Value(std::string_view name) const {
  const std::shared_ptr<ConfigWorldParam> row = Find(ConfigKey(std::in_place_type<std::string>, name));
  // The pointer does not own the row, and the local shared_ptr ends here, so the row must be kept
  // alive elsewhere; the overloads read it at once and do not store it.
  return row ? &row->value : nullptr;
}

std::string ConfigWorldParamDic::GetParamValue(std::string_view name, std::string_view defaultValue) const {
  const StringVariable* value = Value(name);
  return value ? value->strValue() : std::string(defaultValue);
}

int32_t ConfigWorldParamDic::GetParamValue(std::string_view name, int32_t defaultValue) const {
  const StringVariable* value = Value(name);
  return value ? value->intValue() : defaultValue;
}

IntArray ConfigWorldParamDic::GetParamValue(std::string_view name, const IntArray& defaultValue) const {
  const StringVariable* value = Value(name);
  // "5,x,7" gives 5, 0, 7; the default array is not used to fill bad parts.
  return value ? UtilString::SplitToInt(value->strValue(), ",") : defaultValue;
}

float ConfigWorldParamDic::GetParamValue(std::string_view name, float defaultValue) const {
  const StringVariable* value = Value(name);
  return value ? value->floatValue() : defaultValue;
}

engine::Vector3 ConfigWorldParamDic::GetParamValue(std::string_view name,
                                                   engine::Vector3 defaultValue) const {
  const StringVariable* value = Value(name);
  return value ? value->vectorValue() : defaultValue;
}

}  // namespace tv
