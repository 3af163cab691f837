// Costs of loading the configuration: splitting a large table text, filling rows through the field
// list, the header searches inside that fill (to judge whether caching column positions would pay),
// and localised text lookups.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "data/CSV.h"
#include "data/ConfigRow.h"
#include "data/MulLoader.h"
#include "data/TConfigList.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "framework/RegisterTypes.h"

namespace {

constexpr int kRows = 5000;

// Twenty mixed columns, as a typical wide table has them.
class BenchRow : public tv::ConfigRowAuto<BenchRow> {
 public:
  // Ties each header name to the member it fills. The "id" column of the table text has no entry
  // here. A new member needs a line here, a header in TableText and a value at the same position
  // in each row.
  static tv::ConfigFieldList<BenchRow> Fields() {
    return tv::ConfigFieldsOf<BenchRow>()
        .Field("type", &BenchRow::type)
        .Field("level", &BenchRow::level)
        .Field("quality", &BenchRow::quality)
        .Field("power", &BenchRow::power)
        .Field("name", &BenchRow::name)
        .Field("icon", &BenchRow::icon)
        .Field("desc", &BenchRow::desc)
        .Field("rate", &BenchRow::rate)
        .Field("scale", &BenchRow::scale)
        .Field("open", &BenchRow::open)
        .Field("tags", &BenchRow::tags)
        .Field("ids", &BenchRow::ids)
        .Field("weights", &BenchRow::weights)
        .Field("rewards", &BenchRow::rewards)
        .Field("cost", &BenchRow::cost)
        .Field("offsets", &BenchRow::offsets)
        .Field("args", &BenchRow::args)
        .Field("parts", &BenchRow::parts)
        .Field("_note", &BenchRow::_note);
  }
  int32_t type = 0, level = 0, quality = 0, power = 0;
  std::string name, icon, desc;
  float rate = 0, scale = 0;
  bool open = false;
  std::vector<std::string> tags;
  std::vector<int32_t> ids;
  std::vector<float> weights;
  tv::IntRows rewards;
  tv::IntArray cost;
  // Unlike the plain vectors, this can tell "no value" apart from an empty list.
  std::optional<std::vector<float>> offsets;
  tv::KeyValueList args;
  tv::StringList parts;
  std::string _note;
};

// The text is built on the first call and then shared, so callers can hold the reference for the
// whole run. Benchmarks call this before their loop to keep the building out of the timing.
const std::string& TableText() {
  static const std::string text = [] {
    std::string out =
        "id\ttype\tlevel\tquality\tpower\tname\ticon\tdesc\trate\tscale\topen\ttags\tids\tweights\trewards\tc"
        "ost\t"
        "offsets\targs\tparts\tnote\r\n";
    for (int i = 0; i < kRows; ++i) {
      const std::string n = std::to_string(i);
      // The pieces must follow the header order. For i = 8 the row starts 10008, 1, 8, 3, 104,
      // name_8, icon_8. The description is quoted and holds a backslash followed by n, not a real
      // line break, so each row stays on one line. The tags mix two separators, '|' and ';'.
      out += std::to_string(10000 + i) + "\t" + std::to_string(i % 7) + "\t" + std::to_string(i % 100) +
             "\t" + std::to_string(i % 5) + "\t" + std::to_string(i * 13) + "\tname_" + n + "\ticon_" + n +
             "\t\"A line\\nand another " + n + "\"\t0.25\t1.5\tTRUE\tfast|strong;brave\t1|2|3|" + n +
             "\t0.5|0.25\t1,100;2,50;6001," + n + "\t1,1000\t0.5,1.5,2\tatk-10;def=5\ta|b|c\tnote " + n +
             "\r\n";
    }
    return out;
  }();
  return text;
}

// Created on first use and shared by the row filling and the text lookup, so objects made in it
// stay alive between benchmark runs.
engine::Runtime& BenchRuntime() {
  // Never destroyed: the engine's handle table may be gone by the time statics are torn down.
  static engine::Runtime& runtime = *new engine::Runtime();
  return runtime;
}

void BM_CsvBuild_5000x20(benchmark::State& state) {
  const std::string& text = TableText();
  for (auto _ : state) {
    // Built and destroyed inside the loop, so both splitting the text and freeing the cells are
    // timed.
    const tv::CSV csv(text, '\t');
    benchmark::DoNotOptimize(csv.GetRowNum());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CsvBuild_5000x20)->Unit(benchmark::kMillisecond);

void BM_FillRows_5000x20(benchmark::State& state) {
  tv::framework::RegisterTypes();
  // Lives until the function returns, so it covers all the timed loads.
  engine::LogCapture quiet;
  const std::string& text = TableText();
  for (auto _ : state) {
    // A new list in each pass means each fill starts empty; destroying the rows is part of the
    // measured time.
    tv::TConfigList<BenchRow> list;
    list.LoadContent(text, BenchRuntime());
    benchmark::DoNotOptimize(list.values().size());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FillRows_5000x20)->Unit(benchmark::kMillisecond);

// The header searches one fill makes: every field, index and id, and the three filter columns per row.
void BM_HeaderSearchesOfOneFill(benchmark::State& state) {
  // Parsed once before the loop, so only the name searches are timed.
  const tv::CSV csv(TableText(), '\t');
  const tv::ConfigFieldList<BenchRow>& fields = BenchRow::AllFields();
  for (auto _ : state) {
    int32_t sum = 0;
    for (int row = 0; row < kRows; ++row) {
      for (const auto& field : fields) sum += csv.GetNameIndex(field.Column());
      // None of these three names is in the table's header, so these are searches without a match,
      // repeated for each of the 5000 rows.
      for (const char* filter : {"minVersion", "maxVersion", "platform"}) sum += csv.GetNameIndex(filter);
    }
    // Using the sum keeps the compiler from dropping the lookups, whose results serve no other
    // purpose.
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_HeaderSearchesOfOneFill)->Unit(benchmark::kMillisecond);

void BM_GetTextValue(benchmark::State& state) {
  tv::framework::RegisterTypes();
  engine::LogCapture quiet;
  // Static because the benchmark function is entered more than once, for calibration and for each
  // argument; a second loader must not be added each time.
  static tv::MulLoader* loader = BenchRuntime().CreateObject("MulLoader")->AddComponent<tv::MulLoader>();
  // insert_or_assign makes a repeated entry harmless: the same 2000 keys are written again and the
  // dictionary does not grow.
  for (int i = 0; i < 2000; ++i) loader->mulDic.insert_or_assign("user_name" + std::to_string(i), "名字 {0}");
  std::vector<std::string> keys;
  // Every seventh key, user_name0 to user_name1995, gives 286 keys spread over the whole
  // dictionary. They are built in advance so that making strings is not timed.
  for (int i = 0; i < 2000; i += 7) keys.push_back("user_name" + std::to_string(i));
  // Argument 0 measures the plain lookup; argument 1 also passes 42 as a value for the "{0}" in
  // the text.
  const bool withParameter = state.range(0) != 0;
  for (auto _ : state) {
    for (const std::string& key : keys) {
      if (withParameter)
        benchmark::DoNotOptimize(loader->GetTextValue(key, tv::EMulTextType::Normal, 42));
      else
        benchmark::DoNotOptimize(loader->GetTextValue(key));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_GetTextValue)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
