// The table reader over arbitrary text: every getter on every cell (by name, by position and out of
// range), KeyValueList::Parse, and rows of every field kind filled through a list and a dictionary.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/CSV.h"
#include "data/ConfigRow.h"
#include "data/KeyValueList.h"
#include "data/TConfigDictionary.h"
#include "data/TConfigList.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/RegisterTypes.h"

namespace {

// The field kinds match the typed getters tried in ReadEveryCell, so the same text is converted
// both straight from the table and through row loading. The unsigned getter has no field here and
// is reached only through the table.
class FuzzRow : public tv::ConfigRowAuto<FuzzRow> {
 public:
  static tv::ConfigFieldList<FuzzRow> Fields() {
    return tv::ConfigFieldsOf<FuzzRow>()
        .Field("key", &FuzzRow::key)
        .Field("i", &FuzzRow::i)
        .Field("t", &FuzzRow::t)
        .Field("f", &FuzzRow::f)
        .Field("b", &FuzzRow::b)
        .Field("sl", &FuzzRow::sl)
        .Field("kv", &FuzzRow::kv)
        .Field("il", &FuzzRow::il)
        .Field("tl", &FuzzRow::tl)
        .Field("fl", &FuzzRow::fl)
        .Field("ir", &FuzzRow::ir)
        .Field("ia", &FuzzRow::ia)
        .Field("_fa", &FuzzRow::fa)
        .Custom("other");
  }
  std::string key;
  int32_t i = 0;
  std::string t;
  float f = 0;
  bool b = false;
  tv::StringList sl;
  tv::KeyValueList kv;
  std::vector<int32_t> il;
  std::vector<std::string> tl;
  std::vector<float> fl;
  tv::IntRows ir;
  tv::IntArray ia;
  std::optional<std::vector<float>> fa;
};

void ReadEveryCell(const tv::CSV& csv) {
  std::vector<std::string> names = csv.HeadNames();
  // A name the header normally lacks, so that lookup by name also takes its miss path.
  names.emplace_back("absent");
  // Runs one row before the first and one past the last: with a row count of 3 it visits -1, 0, 1,
  // 2 and 3.
  for (int32_t row = -1; row <= csv.GetRowNum(); ++row) {
    for (const std::string& name : names) {
      (void)csv.GetRowValue(row, name);
      // The outputs are declared inside the loop so that no value left by one cell can carry over
      // to the next.
      std::string text;
      int32_t integer = 0;
      float number = 0;
      uint32_t unsignedValue = 0;
      bool flag = false;
      tv::StringList list;
      std::vector<int32_t> ints;
      std::vector<float> floats;
      std::vector<std::string> texts;
      tv::IntRows rows;
      tv::IntArray array;
      std::optional<std::vector<float>> floatArray;
      csv.GetRowValue(row, name, text);
      csv.GetRowValue(row, name, integer, 7);
      csv.GetRowValue(row, name, number);
      csv.GetRowValue(row, name, unsignedValue);
      csv.GetRowValue(row, name, flag);
      csv.GetRowValue(row, name, list);
      csv.GetRowValue(row, name, ints);
      csv.GetRowValue(row, name, floats);
      csv.GetRowValue(row, name, texts);
      csv.GetRowValue(row, name, rows);
      csv.GetRowValue(row, name, array);
      csv.GetRowValue(row, name, floatArray);
      tv::KeyValueList pairs;
      // Parses whatever the text getter left behind, which is still the initial empty string if
      // the getter wrote nothing.
      pairs.Parse(text);
      for (const auto& [key, value] : pairs.values) (void)value.vectorValue();
    }
    // The size already includes "absent", so a header of two names gives columns -1 to 3, passing
    // both ends of the header.
    for (int32_t column = -1; column <= static_cast<int32_t>(names.size()); ++column) {
      std::string text;
      uint32_t value = 0;
      csv.GetRowValue(row, column, text);
      csv.GetRowValue(row, column, value);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The static initialiser limits type registration to once per process, however many inputs are
  // run.
  static const bool registered = [] {
    tv::framework::RegisterTypes();
    return true;
  }();
  (void)registered;
  // Never destroyed: the engine's handle table may be gone by the time statics are torn down.
  static engine::Runtime& runtime = *new engine::Runtime();
  engine::LogCapture quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tv::CSV csv(text, '\t');
  ReadEveryCell(csv);
  // Row loading is limited to tables of fewer than 64 rows. The cell reads above have no such
  // limit.
  if (csv.GetRowNum() < 64) {
    tv::TConfigList<FuzzRow> list;
    // The list and the dictionary each load the same text on their own, so neither depends on what
    // the other made of it. LinkInfo follows LoadContent because it works on loaded rows.
    list.LoadContent(text, runtime);
    list.LinkInfo();
    tv::TConfigDictionary<FuzzRow> dictionary;
    dictionary.LoadContent(text, runtime);
  }
  return 0;
}
