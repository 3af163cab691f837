/*
 * Tests the JSON helpers that records are saved and loaded with. Writers leave out members holding
 * defaults, and readers fill a missing member with the default they are given, so the two have to
 * agree on it. A plain number that cannot be parsed reads as zero with a log line, whereas a bad
 * name or element inside a map fails the load of the whole record. The last tests cover very deep
 * nesting and invalid UTF-8.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataStructBase.h"
#include "data/UtilJson.h"
#include "tests/data/DataParts.h"

namespace {

using tv::JsonDocument;
using tv::JsonWriter;
using tv::UtilJson;

class UtilJsonTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);

  // Runs fill inside one object and returns the text. A writer that failed yields a marker
  // instead, so the comparison fails with something readable.
  template <class Fill>
  static std::string Written(Fill fill) {
    JsonWriter out;
    out.StartObject();
    fill(out);
    out.EndObject();
    return out.Take().value_or("<writer error>");
  }
};

TEST_F(UtilJsonTest, WritersLeaveOutWhatReadsBackAsTheDefault) {
  EXPECT_EQ(Written([](JsonWriter& out) {
              UtilJson::ToJson(out, "i", 0);
              UtilJson::ToJson(out, "f", 0.0f);
              UtilJson::ToJson(out, "s", "");
              UtilJson::ToJson(out, "n", std::optional<std::string>());
              UtilJson::ToJson(out, "vs", std::vector<engine::Vector3>());
              UtilJson::ToJson(out, "vi", std::vector<engine::Vector3Int>());
              // In an int map both 0 and -5 are dropped, although a plain int of -3 is written.
              // With no entry left, the member itself is left out, as is the list map whose one
              // list is empty.
              UtilJson::ToJson(out, "m", UtilJson::IntMap{{1, 0}, {2, -5}});
              UtilJson::ToJson(out, "vm", UtilJson::VectorMap());
              UtilJson::ToJson(out, "set", UtilJson::IntSet());
              UtilJson::ToJson(out, "list", std::vector<int32_t>());
              UtilJson::ToJson(out, "lm", UtilJson::IntListMap{{1, {}}});
            }),
            "{}");
}

TEST_F(UtilJsonTest, WritersWriteEverythingElseInCallOrder) {
  EXPECT_EQ(Written([](JsonWriter& out) {
              UtilJson::ToJson(out, "i", -3);
              UtilJson::ToJson(out, "f", 0.1f);
              UtilJson::ToJson(out, "s", "船");
              // A single vector is written even when it is all zero, unlike an empty list of
              // vectors.
              UtilJson::ToJson(out, "v", engine::Vector3{});
              UtilJson::ToJson(out, "vs", std::vector<engine::Vector3>{{1, 2, 3}});
              UtilJson::ToJson(out, "vi", std::vector<engine::Vector3Int>{{1, -2, 3}});
              // Entry 9 is dropped for its zero, and the rest keep insertion order, 3 before 1.
              // The set below is written sorted, and the list keeps its order and its duplicate 5.
              UtilJson::ToJson(out, "m", UtilJson::IntMap{{9, 0}, {3, 1}, {1, 7}});
              UtilJson::ToJson(out, "vm", UtilJson::VectorMap{{4, {0.5f, 0, 0}}});
              UtilJson::ToJson(out, "set", UtilJson::IntSet{5, 2});
              UtilJson::ToJson(out, "list", std::vector<int32_t>{5, 2, 5});
              UtilJson::ToJson(out, "lm", UtilJson::IntListMap{{1, {}}, {2, {8}}});
            }),
            R"({"i":-3,"f":0.1,"s":"船","v":{"x":0,"y":0,"z":0},"vs":[{"x":1,"y":2,"z":3}],)"
            R"("vi":[{"x":1,"y":-2,"z":3}],"m":{"3":1,"1":7},"vm":{"4":{"x":0.5,"y":0,"z":0}},)"
            R"("set":[2,5],"list":[5,2,5],"lm":{"2":[8]}})");
}

TEST_F(UtilJsonTest, IntegersReadFromTheirTextAndUnparsableOnesReadZero) {
  // 7.0 is a whole number and reads as 7, while 1.5 does not parse. 3000000000 is above the int32
  // limit of 2147483647. The null is a present value, so it reads as zero and not as the default.
  const auto document = JsonDocument::Parse(
      R"({"a":5,"b":"6","c":7.0,"d":" 8 ","e":"abc","f":1.5,"g":3000000000,"h":true,"i":null,"j":[1]})");
  ASSERT_TRUE(document);
  struct Case {
    const char* key;
    int32_t expected;
    bool logged;
  };
  for (const Case c : {Case{"a", 5, false}, Case{"b", 6, false}, Case{"c", 7, false}, Case{"d", 8, false},
                       Case{"e", 0, true}, Case{"f", 0, true}, Case{"g", 0, true}, Case{"h", 0, true},
                       Case{"i", 0, true}, Case{"j", 0, true}, Case{"absent", 42, false}}) {
    log().Clear();
    // Starts at a value no case expects, so a reader that left it untouched would be noticed.
    int32_t value = -1;
    UtilJson::FromJson(document->Root(), c.key, value, 42);
    EXPECT_EQ(value, c.expected) << c.key;
    EXPECT_EQ(log().Count(engine::LogLevel::Error), c.logged ? 1u : 0u) << c.key;
    EXPECT_EQ(log().Contains(engine::LogLevel::Error, "FromJson Parse int failed"), c.logged) << c.key;
  }
}

TEST_F(UtilJsonTest, FloatsTextsAndVectorsReadWithTheirDefaults) {
  const auto document = JsonDocument::Parse(R"({"f":0.25,"fs":"1.5","bad":"x","t":"text","n":null,"num":5,)"
                                            R"("v":{"x":1,"z":"2"}})");
  ASSERT_TRUE(document);
  const tv::JsonValue root = document->Root();
  float f = 0;
  UtilJson::FromJson(root, "f", f, 9);
  EXPECT_EQ(f, 0.25f);
  UtilJson::FromJson(root, "fs", f, 9);
  EXPECT_EQ(f, 1.5f);
  UtilJson::FromJson(root, "absent", f, 9);
  EXPECT_EQ(f, 9.0f);
  // The default of 9 is for an absent member. One that is present but unparsable gives 0 and the
  // single log line checked below.
  UtilJson::FromJson(root, "bad", f, 9);
  EXPECT_EQ(f, 0.0f);
  EXPECT_EQ(log().Texts(engine::LogLevel::Error), std::vector<std::string>{"FromJson Parse float failed"});

  std::optional<std::string> text;
  UtilJson::FromJson(root, "t", text);
  EXPECT_EQ(text, "text");
  // For text, null counts as absent and gives the fallback, unlike the null integer above, which
  // reads as 0 and logs.
  UtilJson::FromJson(root, "n", text, "fallback");
  EXPECT_EQ(text, "fallback");
  UtilJson::FromJson(root, "absent", text);
  EXPECT_EQ(text, std::nullopt);
  std::string plain;
  UtilJson::FromJson(root, "num", plain);
  EXPECT_EQ(plain, "5");

  // Starts at nines to show that the missing y is reset to 0 and not left as it was. The z given
  // as text still parses.
  engine::Vector3 v{9, 9, 9};
  UtilJson::FromJson(root, "v", v);
  EXPECT_EQ(v.x, 1.0f);
  EXPECT_EQ(v.y, 0.0f);
  EXPECT_EQ(v.z, 2.0f);
  UtilJson::FromJson(root, "absent", v);
  EXPECT_EQ(v.x + v.y + v.z, 0.0f);
}

TEST_F(UtilJsonTest, MapsKeepTextOrderAndTheFirstOfOneKey) {
  const auto document = JsonDocument::Parse(
      R"({"m":{"5":1,"1":2,"01":3,"5":4," 2":"6"},"lm":{"3":[1,"2"],"03":[9]},"set":[3,1,3],"list":[3,1,3]})");
  ASSERT_TRUE(document);
  UtilJson::IntMap map;
  UtilJson::FromJson(document->Root(), "m", map);
  using Entries = std::vector<std::pair<int32_t, int32_t>>;
  // Names are compared as numbers: "01" repeats 1 and the second "5" repeats 5, so their values 3
  // and 4 are ignored. " 2" is read as 2, and iteration follows the text and not the key order.
  EXPECT_EQ(Entries(map.begin(), map.end()), (Entries{{5, 1}, {1, 2}, {2, 6}}));
  UtilJson::IntListMap lists;
  UtilJson::FromJson(document->Root(), "lm", lists);
  ASSERT_EQ(lists.size(), 1u);
  // "03" is the same key as "3", so its list [9] is dropped.
  EXPECT_EQ(lists.at(3), (std::vector<int32_t>{1, 2}));
  UtilJson::IntSet set;
  UtilJson::FromJson(document->Root(), "set", set);
  EXPECT_EQ(set, (UtilJson::IntSet{1, 3}));
  std::vector<int32_t> list;
  UtilJson::FromJson(document->Root(), "list", list);
  EXPECT_EQ(list, (std::vector<int32_t>{3, 1, 3}));
  // The map still holds the entries read above, so this shows that an absent member empties its
  // target.
  UtilJson::FromJson(document->Root(), "absent", map);
  EXPECT_TRUE(map.empty());
}

// A record that writes its own JSON and applies what it read only once all of it has read.
class CounterRecord final : public tv::DataStructBase {
 public:
  void Save() override {
    JsonWriter out;
    out.StartObject();
    UtilJson::ToJson(out, "count", count);
    UtilJson::ToJson(out, "byId", byId);
    out.EndObject();
    SaveString(out.Take().value_or("{}"));
  }
  // The default of 1 for count matches the member's initial value. Save leaves out a zero count,
  // so a missing one cannot be told from a stored 0 and loads as 1.
  void Load() override {
    LoadJson([this](const tv::JsonValue& root) {
      int32_t readCount = 0;
      UtilJson::IntMap readById;
      UtilJson::FromJson(root, "count", readCount, 1);
      UtilJson::FromJson(root, "byId", readById);
      // Reached after both reads have succeeded. Assigning count right after its own read would
      // leave the record half changed when byId then fails.
      count = readCount;
      byId = std::move(readById);
    });
  }
  // The load test stores its broken texts under this same key, so the two must stay in step.
  tv::EGameSaveType GetDataKey() const override { return tv::EGameSaveType::Sailing; }

  int32_t count = 1;
  UtilJson::IntMap byId;
};

TEST_F(UtilJsonTest, ZerosAndEmptiesReadBackAsTheReadersDefaults) {
  CounterRecord record;
  record.count = 0;
  // The entry 1 has the value 0 and is dropped, which leaves the map empty and the whole record as
  // {}.
  record.byId = {{1, 0}};
  record.Save();
  EXPECT_EQ(record.LoadString(), "{}");
  record.Load();
  EXPECT_EQ(record.count, 1);
  EXPECT_TRUE(record.byId.empty());
}

TEST_F(UtilJsonTest, NonDecimalNamesAndElementsFailTheRecordsLoad) {
  // In the first four texts count is a valid 5, so a record that still holds 9 shows that nothing
  // was applied. The 2.5 fails the load here, although a fractional plain integer would just read
  // as 0.
  for (const char* text : {R"({"count":5,"byId":{"x":1}})", R"({"count":5,"byId":{"1":"one"}})",
                           R"({"count":5,"byId":[1]})", R"({"count":5,"byId":{"1":2.5}})", "not json"}) {
    saves.manager()->SaveLocalData(tv::EGameSaveType::Sailing, text);
    log().Clear();
    CounterRecord record;
    record.count = 9;
    record.Load();
    EXPECT_EQ(record.count, 9) << text;
    const std::vector<std::string> lines = log().Texts(engine::LogLevel::Error);
    ASSERT_EQ(lines.size(), 1u) << text;
    EXPECT_TRUE(lines[0].starts_with("存档数据无法解析，key=Sailing，")) << lines[0];
  }
}

TEST_F(UtilJsonTest, ValuesNestedDeeperThanTheStackReadAsTheirText) {
  // Deep enough to overflow a recursive walk of the value, also without sanitizers.
  constexpr size_t kDepth = 200'000;
  const std::string nested = std::string(kDepth, '[') + R"({"a":[1,"b"]})" + std::string(kDepth, ']');
  const auto document = JsonDocument::Parse(R"({"n":)" + nested + R"(,"s":)" + nested + "}");
  ASSERT_TRUE(document);
  int32_t number = -1;
  UtilJson::FromJson(document->Root(), "n", number, 42);
  // The member is present, so it gives 0 and a log line, not the default of 42.
  EXPECT_EQ(number, 0);
  EXPECT_EQ(log().Texts(engine::LogLevel::Error), std::vector<std::string>{"FromJson Parse int failed"});
  std::string text;
  UtilJson::FromJson(document->Root(), "s", text);
  EXPECT_EQ(text, nested);
}

TEST_F(UtilJsonTest, TextsEndingInsideASequenceAreReplacedOrRefusedWithoutReadingPastTheirEnd) {
  // Each text fills a heap block of its own size, so a read past its end is caught by the sanitizer.
  for (const std::string_view bytes :
       {std::string_view("ab\xf0"), std::string_view("\xe8\x88"), std::string_view("\xf0\x9f\x98")}) {
    const auto block = std::make_unique<char[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), block.get());
    const std::string_view text(block.get(), bytes.size());
    const std::string replaced = bytes.starts_with("ab") ? "ab\uFFFD" : "\uFFFD";
    JsonWriter value;
    value.StartObject();
    value.Key("s");
    value.String(text);
    value.EndObject();
    EXPECT_EQ(value.Take(), R"({"s":")" + replaced + R"("})");
    JsonWriter name;
    name.StartObject();
    name.Key(text);
    name.Int(1);
    name.EndObject();
    EXPECT_EQ(name.Take(), R"({")" + replaced + R"(":1})");
    const std::string warning = "invalid UTF-8 written as U+FFFD at ";
    // The value's warning names its member s. The name's warning quotes the name after
    // replacement, so the log line itself is valid UTF-8.
    EXPECT_EQ(log().Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{warning + "s", warning + replaced}));
    // Emptied before the refusing writers run. A warning from them would then upset the next
    // round's exact comparison or, after the last round, the count below the loop.
    log().Clear();

    JsonWriter strictValue(JsonWriter::InvalidUtf8::Fail);
    strictValue.StartObject();
    strictValue.Key("s");
    strictValue.String(text);
    EXPECT_EQ(strictValue.Take(), std::nullopt);
    EXPECT_EQ(strictValue.Error(), "invalid UTF-8 text at s");
    JsonWriter strictName(JsonWriter::InvalidUtf8::Fail);
    strictName.StartObject();
    strictName.Key(text);
    // The error is available as soon as Key fails, and it quotes the name's bytes as they came,
    // without replacement.
    EXPECT_EQ(strictName.Error(), "invalid UTF-8 member name at " + std::string(text));
  }
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u) << "a refusing writer warns of nothing";
}

TEST_F(UtilJsonTest, AQuietWriterReplacesWithoutAWarning) {
  // Of the three behaviours, the default constructor replaces and warns, Replace does so silently,
  // and Fail refuses. The byte 0xFF cannot occur in valid UTF-8, so the replacement is certain to
  // happen.
  JsonWriter out(JsonWriter::InvalidUtf8::Replace);
  out.StartArray();
  out.String("\xff");
  out.EndArray();
  EXPECT_EQ(out.Take(), "[\"\uFFFD\"]");
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
