/*
 * Checks the list and dictionary containers that turn table text into rows, and Config, which
 * holds the game's tables and loads them slot by slot. Small row types defined here declare their
 * columns in Fields, are filled by Parse and are told to LinkInfo once loading is over. Their
 * links are recorded through one file-level pointer, which the fixture aims at its own vector for
 * the length of a test. The later tests run Config against fixture files, a wrong root folder and
 * the shipped assets, and look at the log as well as the rows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/Config.h"
#include "data/ConfigRow.h"
#include "data/DataCenter.h"
#include "data/TConfigDictionary.h"
#include "data/TConfigList.h"
#include "framework/FrameworkException.h"
#include "tests/data/DataParts.h"

namespace {

using ::testing::ElementsAre;

// Containers create the rows themselves, so a row cannot be handed a test's vector; it reports
// through this pointer instead. While it is null, linking records nothing.
std::vector<std::string>* linked = nullptr;

class ListRow : public tv::ConfigRowAuto<ListRow> {
 public:
  static tv::ConfigFieldList<ListRow> Fields() {
    return tv::ConfigFieldsOf<ListRow>().Field("name", &ListRow::name).Field("fail", &ListRow::fail);
  }
  // The base parse comes first because fail is filled from the row's own cell; the throw then
  // stands for a row that breaks while loading.
  void Parse(const tv::CSV& csv, int32_t line) override {
    ConfigRowAuto::Parse(csv, line);
    if (fail) throw std::runtime_error("bad cell");
  }
  void LinkInfo() override {
    if (linked) linked->push_back(name);
  }
  std::string name;
  bool fail = false;
};

class KeyedRow : public tv::ConfigRowAuto<KeyedRow> {
 public:
  static tv::ConfigFieldList<KeyedRow> Fields() {
    return tv::ConfigFieldsOf<KeyedRow>().Field("key", &KeyedRow::key).Field("name", &KeyedRow::name);
  }
  void LinkInfo() override {
    if (linked) linked->push_back(name);
  }
  int32_t key = 0;
  std::string name;
};

class ListKeyedRow : public tv::ConfigRowAuto<ListKeyedRow> {
 public:
  static tv::ConfigFieldList<ListKeyedRow> Fields() {
    return tv::ConfigFieldsOf<ListKeyedRow>().Field("keys", &ListKeyedRow::keys);
  }
  std::vector<int32_t> keys;
};

class ConfigContainerTest : public testing_support::WorldTest {
 protected:
  data_test::DataClasses& classes = data_test::AddDataClasses(world);

  ConfigContainerTest() { linked = &links_; }
  // Cleared before links_ is destroyed, so that a row linked later does not write to a dead
  // vector.
  ~ConfigContainerTest() override { linked = nullptr; }
  std::vector<std::string> links_;
};

TEST_F(ConfigContainerTest, ListLoadsOnceSkipsRowsThatFailAndFindsTheFirstId) {
  tv::TConfigList<ListRow> list;
  list.Load("Config/test_list.txt", false, runtime());
  ASSERT_EQ(list.values().size(), 2u);
  // Row numbers count from 0 below the header: row 1 is the second one. The rows kept are not
  // renumbered, so the next one still has index 2.
  EXPECT_TRUE(
      log().Contains(engine::LogLevel::Error, "Config row skipped: Config/test_list.txt row 1: bad cell"));
  EXPECT_EQ(list.Find(3)->name, "first") << "the first row with that id";
  EXPECT_EQ(list.values()[1]->index, 2);
  EXPECT_EQ(list.Find(4), nullptr);

  log().Clear();
  // A fetch of this missing path would log a warning, so the empty log below proves that none took
  // place.
  list.Load("Config/missing.txt", false, runtime());
  EXPECT_EQ(list.values().size(), 2u);
  EXPECT_TRUE(log().Entries().empty()) << "a filled list fetches nothing";

  list.LinkInfo();
  EXPECT_THAT(links_, ElementsAre("first", "third"));
}

TEST_F(ConfigContainerTest, MissingTextLeavesTheListEmptyWithTheLoadersWarning) {
  tv::TConfigList<ListRow> list;
  list.Load("Config/missing.txt", false, runtime());
  EXPECT_TRUE(list.values().empty());
  EXPECT_EQ(list.Find(0), nullptr);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "警告：资源加载失败：Config/missing.txt"));
}

TEST_F(ConfigContainerTest, ContentReplacesOrAppendsAndIdIsZeroWithoutItsColumn) {
  tv::TConfigList<ListRow> list;
  // With a single column, the empty text after the last line break counts as a row of its own.
  list.LoadContent("name\na\nb\n", runtime());
  // The appended text brings its own header, so its columns may differ from those loaded before.
  list.AppendContent("name\tid\nc\t7\n", runtime());
  ASSERT_EQ(list.values().size(), 4u) << "a, b, the empty last line of a one-column table, c";
  EXPECT_EQ(list.Find(0)->name, "a");
  EXPECT_EQ(list.Find(7)->name, "c");
  list.LoadContent("name\nz", runtime());
  ASSERT_EQ(list.values().size(), 1u);
  EXPECT_EQ(list.values()[0]->name, "z");
}

TEST_F(ConfigContainerTest, DictionaryKeepsTheFirstOfARepeatedKeyAndLinksInKeyOrder) {
  tv::TConfigDictionary<KeyedRow> dictionary;
  dictionary.Load("Config/test_dictionary.txt", false, runtime());
  ASSERT_EQ(dictionary.values().size(), 2u);
  EXPECT_EQ(dictionary.Find(tv::ConfigKey(5))->name, "first");
  EXPECT_EQ(dictionary.Find(tv::ConfigKey(std::string("5"))), nullptr) << "keys keep their type";
  EXPECT_EQ(log().Texts(engine::LogLevel::Error),
            (std::vector<std::string>{
                "TConfigDictionary.LoadContent 有重复的KEY：5 Path：Config/test_dictionary.txt"}));
  dictionary.LinkInfo();
  EXPECT_THAT(links_, ElementsAre("first", "other"));

  dictionary.Load("Config/missing.txt", false, runtime());
  EXPECT_EQ(dictionary.values().size(), 2u) << "a filled dictionary parses nothing again";
}

TEST_F(ConfigContainerTest, DictionaryRefusesAKeyThatIsNoScalar) {
  tv::TConfigDictionary<ListKeyedRow> dictionary;
  // A key of the wrong kind is thrown to the caller, whereas a list logs and skips a row that
  // fails to parse.
  EXPECT_THROW(dictionary.LoadContent("keys\n1\n", runtime()), tv::FrameworkException);
}

// Records the order of Load and LinkInfo calls across containers.
class RecordingList : public tv::IConfigList {
 public:
  RecordingList(std::string name, std::vector<std::string>& calls) : name_(std::move(name)), calls_(calls) {}
  void Load(std::string_view path, bool isResources, engine::Runtime&) override {
    calls_.push_back("Load " + name_ + " " + std::string(path) + (isResources ? " resources" : ""));
  }
  void LinkInfo() override { calls_.push_back("Link " + name_); }

 private:
  std::string name_;
  std::vector<std::string>& calls_;
};

TEST_F(ConfigContainerTest, SlotsLoadInOrderBeforeAnyLinks) {
  std::vector<std::string> calls;
  RecordingList a("a", calls), b("b", calls), c("c", calls);
  const tv::ConfigSlot slots[] = {{&a, {"A.txt", false}}, {&b, {"B", true}}, {&c, {"C.txt", false}}};
  // The argument picks the slots whose own flag is equal, so b is neither loaded nor linked here.
  // Links start only after the last load, so a row may look up rows of any table in the same pass.
  tv::Config::LoadSlots(slots, false, runtime());
  EXPECT_THAT(calls, ElementsAre("Load a A.txt", "Load c C.txt", "Link a", "Link c"));
  calls.clear();
  tv::Config::LoadSlots(slots, true, runtime());
  EXPECT_THAT(calls, ElementsAre("Load b B resources", "Link b"));
}

TEST_F(ConfigContainerTest, ConfigLoadsItsTablesThenCallsBack) {
  auto* config = world.Make<tv::Config>("Config");
  EXPECT_EQ(tv::Config::instance, config);
  ASSERT_EQ(config->Slots().size(), 59u);
  // The position counts from 0 and is fixed here too, so a slot inserted before it breaks this
  // check.
  EXPECT_EQ(config->Slots()[28].container, &config->wordParamDic);
  EXPECT_EQ(config->Slots()[28].dataPath.filePath, "Config/world_param.txt");

  int calls = 0;
  config->LoadResourcesConfig([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(config->wordParamDic.values().empty()) << "no table comes from the built-in resources";

  config->Load([&] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_NE(config->wordParamDic.Find(tv::ConfigKey(std::string("trials_daily_limit"))), nullptr);
}

TEST_F(ConfigContainerTest, MissingTableStillCallsBack) {
  // The root is set one folder deeper, so Config/world_param.txt is looked for under Config/Config
  // and is not found.
  runtime().Service<engine::AssetStore>().SetRoot(data_test::FixtureRoot() / "Config");
  auto* config = world.Make<tv::Config>("Config");
  bool called = false;
  config->Load([&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_TRUE(config->wordParamDic.values().empty());
  EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "警告：资源加载失败：Config/world_param.txt"));
  config->Load();
}

TEST_F(ConfigContainerTest, MainVersionSetBeforeLoadDecidesVersionedRows) {
  auto* center = world.Make<tv::DataCenter>("DataCenter");
  auto* early = world.Make<tv::Config>("Early");
  early->Load();
  EXPECT_EQ(early->wordParamDic.Find(tv::ConfigKey(std::string("from_version_12"))), nullptr)
      << "at main version 0 every row with a minVersion above 0 is dropped";

  center->SetSystemVersion("V1.2.3");
  // A second Config is needed because versions are applied while rows are read, and a filled table
  // is not read again.
  auto* late = world.Make<tv::Config>("Late");
  late->Load();
  EXPECT_NE(late->wordParamDic.Find(tv::ConfigKey(std::string("from_version_12"))), nullptr);
  EXPECT_EQ(late->wordParamDic.Find(tv::ConfigKey(std::string("iphone_only"))), nullptr);
}

}  // namespace

namespace {

TEST_F(ConfigContainerTest, ConfigLoadsTheShippedTablesCleanly) {
  runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "assets");
  auto* config = world.Make<tv::Config>("Config");
  bool called = false;
  config->Load([&] { called = true; });
  EXPECT_TRUE(called);
  // A skipped row, a repeated dictionary key or a missing file among the shipped tables would show
  // up in these two counts.
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);
  EXPECT_FALSE(config->roleList.values().empty());
  EXPECT_EQ(tv::ConfigTables::Current(), config);
}

}  // namespace
