#pragma once
// The one field list of a configuration row class: each public field once, as (name, member), its kind
// deduced from the member's type. The table reader fills rows through it and the JSON codec can walk
// the same list; there is no second copy. A row class declares its own fields only, in declaration order,
// with the same chained builder as template fields (engine::FieldsOf) and save records (RecordFieldsOf):
//
//   class ConfigDungeon : public ConfigRowAuto<ConfigDungeon> {
//    public:
//     static ConfigFieldList<ConfigDungeon> Fields() {
//       return ConfigFieldsOf<ConfigDungeon>()
//           .Field("type", &ConfigDungeon::type)        // int32_t
//           .Field("_note", &ConfigDungeon::_note)      // std::string, read from the column "note"
//           .Field("rewards", &ConfigDungeon::rewards)  // IntRows
//           .Custom("click");                           // taken over by CustomSetField
//     }
//     int32_t type = 0;
//     ...
//   };
//
// Kinds by C++ type: int32_t, std::string, float, bool, StringList, KeyValueList, std::vector<int32_t>,
// std::vector<std::string>, std::vector<float>, IntRows, IntArray, std::optional<std::vector<float>>.
// Any other field is declared Custom: only the row's CustomSetField fills it; without that it logs
// "无法解析的类型:" + name and keeps its initial value.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "data/DeclaredFields.h"
#include "data/KeyValueList.h"
#include "framework/IntArray.h"
#include "framework/StringList.h"

namespace tv {

// In the order of ConfigMember's alternatives.
enum class ConfigFieldKind : uint8_t {
  Custom,
  Integer,
  Text,
  Float,
  Flag,
  StringList,
  KeyValueList,
  IntegerList,
  TextList,
  FloatList,
  IntegerArrays,
  IntegerArray,
  FloatArray
};

template <class Row>
using ConfigMember =
    std::variant<std::monostate, int32_t Row::*, std::string Row::*, float Row::*, bool Row::*,
                 StringList Row::*, KeyValueList Row::*, std::vector<int32_t> Row::*,
                 std::vector<std::string> Row::*, std::vector<float> Row::*, IntRows Row::*, IntArray Row::*,
                 std::optional<std::vector<float>> Row::*>;

namespace detail {
template <class M, class Row>
inline constexpr bool kIsConfigFieldType = requires(ConfigMember<Row> member, M Row::*pointer) {
  member = ConfigMember<Row>(std::in_place_type<M Row::*>, pointer);
};
}  // namespace detail

template <class Row>
class ConfigField {
 public:
  // A member of the row class or of one of its bases.
  template <class M, class Owner>
  requires std::is_base_of_v<Owner, Row> ConfigField(std::string_view name, M Owner::*member)
      : name_(name), column_(ColumnOf(name)) {
    static_assert(detail::kIsConfigFieldType<M, Row>,
                  "not a table field kind: declare the field with Custom and fill it in CustomSetField");
    member_.template emplace<M Row::*>(static_cast<M Row::*>(member));
  }

  // A field that only the row's CustomSetField fills.
  static ConfigField Custom(std::string_view name) { return ConfigField(name); }

  const std::string& Name() const { return name_; }
  // The column the field is read from: its name less one leading "_".
  const std::string& Column() const { return column_; }
  ConfigFieldKind Kind() const { return static_cast<ConfigFieldKind>(member_.index()); }
  const ConfigMember<Row>& Member() const { return member_; }

 private:
  explicit ConfigField(std::string_view name) : name_(name), column_(ColumnOf(name)) {}
  static std::string ColumnOf(std::string_view name) {
    return std::string(name.starts_with('_') ? name.substr(1) : name);
  }

  std::string name_;
  std::string column_;
  ConfigMember<Row> member_;
};

template <class Row>
using ConfigFieldList = std::vector<ConfigField<Row>>;

// A row class's field list, one call per field in declaration order.
template <class Row>
class ConfigFieldListBuilder final
    : public FieldListBuilderOf<ConfigFieldListBuilder<Row>, Row, ConfigField<Row>> {
 public:
  // A field that only the row's CustomSetField fills.
  ConfigFieldListBuilder& Custom(std::string_view name) {
    this->fields_.push_back(ConfigField<Row>::Custom(name));
    return *this;
  }
};

template <class Row>
ConfigFieldListBuilder<Row> ConfigFieldsOf() {
  return {};
}

}  // namespace tv
