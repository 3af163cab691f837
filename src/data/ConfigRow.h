#pragma once
// Bases of every configuration row. ConfigRow reads only "id" and filters rows by version and platform;
// ConfigRowAutoParse fills a row from its field list (ConfigField.h); ConfigRowAuto<Row> is the base
// a row class derives from, which finds Row::Fields().
//
// Filter (IsValidData), on the line's integer columns "minVersion", "maxVersion" and "platform" (0 when
// absent or empty), against the data centre's main version (0 while there is no data centre) and the
// runtime's platform kind: dropped when minVersion > 0 and main version < minVersion; when maxVersion > 0
// and maxVersion < main version; when platform is 1 on iPhone; when platform is 2 anywhere but on
// iPhone. Every desktop kind counts as the Windows editor, which keeps platform 1 rows.
#include <cstdint>
#include <string_view>
#include <variant>

#include "data/CSV.h"
#include "data/ConfigField.h"

namespace engine {
class Runtime;
}

namespace tv {

class ConfigRow {
 public:
  virtual ~ConfigRow() = default;

  // Reads "id" (0 when absent).
  virtual void Parse(const CSV& csv, int32_t line);
  // Runs once every table has loaded, so a row may read other tables here.
  virtual void LinkInfo() {}
  virtual int32_t GetKeyID() const { return id; }
  virtual bool IsValidData(const CSV& csv, int32_t line, const engine::Runtime& runtime) const;

  int32_t id = 0;
};

class ConfigRowAutoParse : public ConfigRow {
 public:
  // Fills every field of the list in order (own fields, then index, then id), then index = line.
  void Parse(const CSV& csv, int32_t line) override = 0;
  // Takes over a column (the field's name less one leading "_"); true when the field is done.
  virtual bool CustomSetField(const CSV& csv, int32_t line, std::string_view column);

  // The row's data-row number in its text, counted before the filter: kept rows skip dropped numbers.
  int32_t index = 0;

 protected:
  template <class Row>
  void ParseFields(Row& row, const ConfigFieldList<Row>& fields, const CSV& csv, int32_t line);

 private:
  // Converts the cell into the field; Custom fields log "无法解析的类型:" + name and stay unchanged.
  static void ReadCell(const CSV& csv, int32_t line, std::string_view column, std::string_view name,
                       ConfigFieldKind kind, void* target);
};

template <class Row>
class ConfigRowAuto : public ConfigRowAutoParse {
 public:
  void Parse(const CSV& csv, int32_t line) override {
    ParseFields(static_cast<Row&>(*this), AllFields(), csv, line);
  }

  // Row::Fields(), then index, then id; built once.
  static const ConfigFieldList<Row>& AllFields() {
    static const ConfigFieldList<Row> fields = ConfigFieldsOf<Row>()
                                                   .Extend(DeclaredFields<Row>())
                                                   .Field("index", &ConfigRowAutoParse::index)
                                                   .Field("id", &ConfigRow::id);
    return fields;
  }
};

template <class Row>
void ConfigRowAutoParse::ParseFields(Row& row, const ConfigFieldList<Row>& fields, const CSV& csv,
                                     int32_t line) {
  for (const ConfigField<Row>& field : fields) {
    if (CustomSetField(csv, line, field.Column())) continue;
    void* target = std::visit(
        [&row](auto member) -> void* {
          if constexpr (std::is_same_v<decltype(member), std::monostate>)
            return nullptr;
          else
            return &(row.*member);
        },
        field.Member());
    ReadCell(csv, line, field.Column(), field.Name(), field.Kind(), target);
  }
  index = line;
}

}  // namespace tv
