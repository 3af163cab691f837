/*
 * Checks the claimed flags of the crew sets on their way to the stored JSON record and back. Load
 * rebuilds the sets from the tables and then lays the stored flags over them, so the table decides
 * which sets exist and the record decides which are claimed. Tests of particular texts store them
 * through LoadFrom and read the flags from the manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "crew/RegisterRoleCollectTypes.h"
#include "crew/RoleCollectManager.h"
#include "crew/RoleCollectSave.h"
#include "tests/crew/CrewParts.h"

namespace crew_test {
namespace {

class RoleCollectSaveTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);

  RoleCollectSaveTest() { tv::crew::RegisterRoleCollectTypes(); }

  std::shared_ptr<tv::RoleCollectManager> manager() {
    return tv::FrameworkEntry::GetModule<tv::RoleCollectManager>();
  }
  // Stores the text as the record and loads it.
  void LoadFrom(const std::string& text) {
    tv::RoleCollectSave::self.SaveString(text);
    // Cleared after saving, so the log entries a test counts come from Load alone.
    log().Clear();
    tv::RoleCollectSave::self.Load();
  }
  int32_t IsGet(int32_t collectId) { return manager()->GetRoleCollect(collectId)->m_iIsGet; }
};

TEST_F(RoleCollectSaveTest, SavesEverySetInMapOrder) {
  EXPECT_EQ(tv::RoleCollectSave::self.GetDataKey(), tv::EGameSaveType::RoleCollect);
  tv::RoleCollectSave::self.Load();
  manager()->GetRoleCollect(502)->m_iIsGet = 1;
  tv::RoleCollectSave::self.Save();
  EXPECT_EQ(saves.Stored(tv::EGameSaveType::RoleCollect),
            R"({"roleCollects":{"501":{"isGet":0},"502":{"isGet":1}}})");

  // Reset in memory, so that the 1 read below can come from nowhere but the record.
  manager()->GetRoleCollect(502)->m_iIsGet = 0;
  tv::RoleCollectSave::self.Load();
  EXPECT_EQ(IsGet(502), 1);
  EXPECT_EQ(IsGet(501), 0);
}

TEST_F(RoleCollectSaveTest, SetsNoLongerConfiguredAreIgnoredAndMissingOnesStayUnclaimed) {
  LoadFrom(R"({"roleCollects":{"501":{"isGet":1},"999":{"isGet":1}}})");
  EXPECT_EQ(IsGet(501), 1);
  EXPECT_EQ(IsGet(502), 0);
  EXPECT_EQ(manager()->GetRoleCollect(999), nullptr);
  EXPECT_EQ(manager()->dicRoleCollect.size(), 2u);
  // The unknown set 999 is dropped without a log entry of any level.
  EXPECT_TRUE(log().Entries().empty());
}

TEST_F(RoleCollectSaveTest, LoadStartsFromTheTableEachTime) {
  LoadFrom(R"({"roleCollects":{"502":{"isGet":1}}})");
  // Changed without Save, so the next Load must return it to unclaimed.
  manager()->GetRoleCollect(501)->m_iIsGet = 1;
  tv::RoleCollectSave::self.Load();
  EXPECT_EQ(IsGet(501), 0) << "a flag only in memory is gone";
  EXPECT_EQ(IsGet(502), 1);
}

// One stored text with the flag expected for each set and the number of errors Load logs.
struct BadText {
  const char* name;
  const char* text;
  int32_t isGet501;
  int32_t isGet502;
  size_t errors;
};

TEST_F(RoleCollectSaveTest, BadTextsAreLoggedAndLeaveTheRestReadable) {
  // A bad key, a bad isGet value and broken JSON log one error each; missing or wrongly shaped
  // parts are passed over quietly. A bad 501 entry does not stop 502 from being read.
  const BadText cases[] = {
      {"a name that is no number", R"({"roleCollects":{"abc":{"isGet":1},"502":{"isGet":1}}})", 0, 1, 1},
      {"an isGet that is no integer", R"({"roleCollects":{"501":{"isGet":"yes"},"502":{"isGet":1}}})", 0, 1,
       1},
      {"a set that is no object", R"({"roleCollects":{"501":1,"502":{"isGet":1}}})", 0, 1, 0},
      {"a set without isGet", R"({"roleCollects":{"501":{},"502":{"isGet":1}}})", 0, 1, 0},
      {"no roleCollects", R"({"other":{"501":{"isGet":1}}})", 0, 0, 0},
      {"roleCollects no object", R"({"roleCollects":[1,2]})", 0, 0, 0},
      {"no JSON", R"({"roleCollects":{"501":)", 0, 0, 1},
      {"nothing stored", "", 0, 0, 0},
  };
  for (const BadText& c : cases) {
    LoadFrom(c.text);
    EXPECT_EQ(IsGet(501), c.isGet501) << c.name;
    EXPECT_EQ(IsGet(502), c.isGet502) << c.name;
    EXPECT_EQ(log().Count(engine::LogLevel::Error), c.errors) << c.name;
    // Even unreadable JSON leaves both sets in place, since they come from the table.
    EXPECT_EQ(manager()->dicRoleCollect.size(), 2u) << c.name;
  }
}

}  // namespace
}  // namespace crew_test
