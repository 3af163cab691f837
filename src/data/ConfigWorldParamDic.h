#pragma once
// The world parameters, keyed by name (case-sensitive). Every call site passes its own default, which
// comes back only when no row has that name: an empty or unparsable value reads 0 (or none, or the zero
// vector), not the default. The names are the constants of WorldParamName.h.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/ConfigWorldParam.h"
#include "data/TConfigDictionary.h"
#include "engine/core/Math.h"
#include "framework/IntArray.h"

namespace tv {

class ConfigWorldParamDic : public TConfigDictionary<ConfigWorldParam> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/world_param.txt", false};

  // The value text as it stands.
  std::string GetParamValue(std::string_view name, std::string_view defaultValue) const;
  std::string GetParamValue(std::string_view name, const char* defaultValue) const {
    return GetParamValue(name, std::string_view(defaultValue));
  }
  // Decimal; unparsable or empty gives 0.
  int32_t GetParamValue(std::string_view name, int32_t defaultValue) const;
  // Split on "," with each part parsed (a bad part 0); an empty text gives none.
  IntArray GetParamValue(std::string_view name, const IntArray& defaultValue) const;
  // Decimal; unparsable gives 0.
  float GetParamValue(std::string_view name, float defaultValue) const;
  // "x,y,z": exactly three parts, each parsed (a bad part 0); any other count gives (0, 0, 0).
  engine::Vector3 GetParamValue(std::string_view name, engine::Vector3 defaultValue) const;

 private:
  const StringVariable* Value(std::string_view name) const;
};

}  // namespace tv
