#pragma once
// One named tuning value of "Config/world_param.txt": the name from the column "Key" and the value text
// from "Value", both converted text. Parses only these two columns, so `id` stays 0; the filter columns
// apply as for every table.
#include <string>

#include "data/ConfigField.h"
#include "data/ConfigRow.h"
#include "framework/StringList.h"

namespace tv {

class ConfigWorldParam : public ConfigRow {
 public:
  // `name` first: it is the dictionary key.
  static ConfigFieldList<ConfigWorldParam> Fields() {
    return ConfigFieldsOf<ConfigWorldParam>().Field("name", &ConfigWorldParam::name).Custom("value");
  }

  void Parse(const CSV& csv, int32_t line) override;

  std::string name;
  StringVariable value;
};

}  // namespace tv
