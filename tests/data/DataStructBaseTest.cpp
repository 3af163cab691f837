/*
 * Exercises the generic save path: a record with a field list is turned into JSON, handed to the
 * save manager and read back. Save and Load go through the manager that data_test::AddSaves puts
 * into the test world, and the tests then compare the record, the stored version or the captured
 * log lines. tv::UserData serves for defaults and rejected texts, a local record for the wider
 * range of field kinds. That local record stores under the Shop key, so a text planted for it must
 * use the same key before Load runs.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/DataStructBase.h"
#include "data/UserData.h"
#include "tests/data/DataParts.h"

namespace {

using tv::EGameSaveType;
using tv::RecordFieldList;
using tv::RecordFieldsOf;

// Every field kind of the generic save, nested record and text-keyed map included.
struct Stack {
  static RecordFieldList<Stack> Fields() {
    return RecordFieldsOf<Stack>().Field("count", &Stack::count).Field("note", &Stack::note);
  }
  int32_t count = 0;
  std::optional<std::string> note;
};

// Written as its underlying number, so a fresh record holds "colour":1 and not a name.
enum class Colour : int32_t { Red = 1, Blue = 2 };

class KitchenSink final : public tv::DataStructAuto<KitchenSink> {
 public:
  // The order of the Field calls is the order of the JSON members. The first test compares the
  // whole text, so a field added or moved here must be changed there too.
  static RecordFieldList<KitchenSink> Fields() {
    return RecordFieldsOf<KitchenSink>()
        .Field("flag", &KitchenSink::flag)
        .Field("small", &KitchenSink::small)
        .Field("big", &KitchenSink::big)
        .Field("ratio", &KitchenSink::ratio)
        .Field("name", &KitchenSink::name)
        .Field("title", &KitchenSink::title)
        .Field("colour", &KitchenSink::colour)
        .Field("ids", &KitchenSink::ids)
        .Field("byId", &KitchenSink::byId)
        .Field("byName", &KitchenSink::byName)
        .Field("stacks", &KitchenSink::stacks);
  }
  void Load() override { LoadFields(); }
  EGameSaveType GetDataKey() const override { return EGameSaveType::Shop; }

  bool flag = false;
  int32_t small = 0;
  int64_t big = 0;
  float ratio = 0;
  // Differs from an empty string so that the expected text shows the member initialiser being
  // written.
  std::string name = "start";
  std::optional<std::string> title;
  Colour colour = Colour::Red;
  std::vector<int32_t> ids;
  tv::OrderedMap<int32_t, int32_t> byId;
  tv::OrderedMap<std::string, int32_t> byName;
  tv::OrderedMap<int32_t, Stack> stacks;
  // Not in the field list: never saved, never loaded.
  int32_t scratch = 0;
};

class DataStructBaseTest : public testing_support::WorldTest {
 protected:
  // Bound while the fixture is constructed, so the manager exists before a test body calls Save or
  // Load.
  data_test::Saves& saves = data_test::AddSaves(world);
};

TEST_F(DataStructBaseTest, GenericSaveWritesEveryFieldInOrderZerosIncluded) {
  tv::UserData user;
  user.Save();
  EXPECT_EQ(user.LoadString(), R"({"id":0,"heroList":[1,2],"resumeTime":0.5})");
  EXPECT_EQ(user.ToJson(), user.LoadString());
  EXPECT_EQ(tv::RecordJson::ToJson(KitchenSink()),
            R"({"flag":false,"small":0,"big":0,"ratio":0,"name":"start","title":null,"colour":1,"ids":[],)"
            R"("byId":{},"byName":{},"stacks":{}})");
}

TEST_F(DataStructBaseTest, RoundTripKeepsValuesAndMapOrder) {
  KitchenSink sink;
  sink.flag = true;
  sink.small = -7;
  // Needs more than 32 bits, so any narrowing on the way would show.
  sink.big = 9'000'000'000;
  sink.ratio = 0.1f;
  sink.name = "船长 \"quoted\"";
  // Present but empty: it must come back as "" and not as null, which the text comparison tells
  // apart.
  sink.title = "";
  sink.colour = Colour::Blue;
  sink.ids = {3, 1, 3};
  // Keys are out of numeric order on purpose; finding 30 first after loading shows that insertion
  // order survives.
  sink.byId = {{30, 1}, {2, 0}, {-5, 4}};
  sink.byName = {{"b", 1}, {"a", 2}};
  sink.stacks[9] = {2, "x"};
  sink.stacks[0] = {5, std::nullopt};
  sink.Save();

  KitchenSink loaded;
  loaded.scratch = 77;
  loaded.Load();
  EXPECT_EQ(tv::RecordJson::ToJson(loaded), tv::RecordJson::ToJson(sink));
  EXPECT_EQ(loaded.byId.begin()->first, 30);
  EXPECT_EQ(loaded.stacks.begin()->first, 9);
  EXPECT_EQ(loaded.scratch, 77);
}

TEST_F(DataStructBaseTest, AbsentFieldsTakeANewRecordsValues) {
  saves.manager()->SaveLocalData(EGameSaveType::UserData, R"({"id":3,"unknown":[1,2,3]})");
  tv::UserData user;
  // Values unlike a new record's, so the expected {1, 2} and 0.5 prove that Load resets absent
  // fields instead of leaving them as they were.
  user.heroList = {9};
  user.resumeTime = 2;
  user.Load();
  EXPECT_EQ(user.id, 3);
  EXPECT_EQ(user.heroList, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(user.resumeTime, 0.5f);
}

TEST_F(DataStructBaseTest, NothingStoredChangesNothing) {
  tv::UserData user;
  user.id = 8;
  user.Load();
  EXPECT_EQ(user.id, 8);
  EXPECT_EQ(log().Entries().size(), 0u);
}

TEST_F(DataStructBaseTest, UnreadableTextsLogOneLineAndLeaveTheRecordAlone) {
  // One text per way to fail: no JSON, a wrong root, a wrong type, 3000000000 above the int32_t
  // maximum of 2147483647, a fraction for an integer, 1e39 above the float range. In the last text
  // only the final member is wrong, so an id of 4 would mean fields were assigned before the whole
  // text was accepted.
  for (const char* text : {"not json", "[1,2]", R"({"id":"3"})", R"({"id":3000000000})", R"({"id":1.5})",
                           R"({"heroList":[1,"2"]})", R"({"heroList":{}})", R"({"resumeTime":1e39})",
                           R"({"id":4,"heroList":[1,2],"resumeTime":true})"}) {
    saves.manager()->SaveLocalData(EGameSaveType::UserData, text);
    // Cleared after planting the text, so the single line counted below comes from Load.
    log().Clear();
    tv::UserData user;
    user.id = 8;
    user.heroList = {7};
    user.Load();
    EXPECT_EQ(user.id, 8) << text;
    EXPECT_EQ(user.heroList, std::vector<int32_t>{7}) << text;
    const std::vector<std::string> lines = log().Texts(engine::LogLevel::Error);
    ASSERT_EQ(lines.size(), 1u) << text;
    EXPECT_TRUE(lines[0].starts_with("存档数据无法解析，key=UserData，")) << lines[0];
  }
}

TEST_F(DataStructBaseTest, MapKeysAreDecimalAndTheFirstOfOneKeyIsKept) {
  saves.manager()->SaveLocalData(EGameSaveType::Shop,
                                 R"({"byId":{"7":1,"07":2,"+3":3},"byName":{"a":1,"a":2}})");
  KitchenSink sink;
  // "7" and "07" both mean 7 and the first value, 1, stays; "+3" means 3. Three members thus give
  // two entries.
  sink.Load();
  ASSERT_EQ(sink.byId.size(), 2u);
  EXPECT_EQ(sink.byId.at(7), 1);
  EXPECT_EQ(sink.byId.at(3), 3);
  EXPECT_EQ(sink.byName.at("a"), 1);

  saves.manager()->SaveLocalData(EGameSaveType::Shop, R"({"byId":{"seven":1}})");
  log().Clear();
  // The rejected text leaves the two entries of the earlier load in place.
  sink.Load();
  EXPECT_EQ(sink.byId.size(), 2u);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log().Texts(engine::LogLevel::Error)[0].find("'seven' is not a decimal key") !=
              std::string::npos);
}

TEST_F(DataStructBaseTest, TextsThatAreNotUtf8AreStoredReplacedWithOneWarningAndTheRestOfTheRecordKept) {
  KitchenSink sink;
  sink.small = 7;
  // A hex escape swallows every hex digit that follows; the S ends this one, while a letter such
  // as a would become part of it.
  sink.name = "Old\xffSalt";
  // The first two bytes of a three-byte sequence; together they become one U+FFFD.
  sink.byName = {{"k\xe8\x88", 1}};
  sink.stacks[4].note = "\xc3";
  sink.Save();
  EXPECT_EQ(saves.manager()->GetGameSaveDataVersion(EGameSaveType::Shop), 1);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(
      log().Texts(engine::LogLevel::Warning),
      std::vector<std::string>{"invalid UTF-8 written as U+FFFD at name, byName.k\uFFFD, stacks.4.note"});

  KitchenSink read;
  read.Load();
  EXPECT_EQ(read.small, 7);
  EXPECT_EQ(read.name, "Old\uFFFDSalt");
  EXPECT_TRUE(read.byName.contains("k\uFFFD"));
  EXPECT_EQ(read.stacks[4].note, "\uFFFD");
}

TEST_F(DataStructBaseTest, AnUnwritableRecordIsLoggedAndNotStored) {
  KitchenSink sink;
  // JSON has no form for infinity, so the whole save is dropped: the version stays 0 and the log
  // names the field.
  sink.ratio = std::numeric_limits<float>::infinity();
  sink.Save();
  EXPECT_EQ(saves.manager()->GetGameSaveDataVersion(EGameSaveType::Shop), 0);
  EXPECT_EQ(log().Texts(engine::LogLevel::Error),
            std::vector<std::string>{"存档数据无法写入，key=Shop，a float that is not finite at ratio"});
}

}  // namespace
