/*
 * Tests the test world itself: how it builds and destroys parts, how it resets process-wide state,
 * and how it fills tables from rows written in code. The small parts below write to a shared log
 * as they come and go, which makes their order visible. The row tests compare rows given as name
 * and value pairs with the same rows read from table text.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/ConfigShop.h"
#include "data/DataCenter.h"
#include "data/DataGameParam.h"
#include "framework/FrameworkEntry.h"
#include "tests/data/DataParts.h"

namespace {

using testing_support::Row;
using testing_support::TestWorld;

// Lives outside any world, because the parts write their last lines while the world is being
// destroyed. It is shared by the whole process, so a test clears it before use.
std::vector<std::string>& PartLog() {
  static std::vector<std::string> log;
  return log;
}

struct Ground {
  explicit Ground(TestWorld& /*world*/) { PartLog().push_back("+Ground"); }
  ~Ground() { PartLog().push_back("-Ground"); }
};
struct House {
  // Ground is added in the initializer list, so it is complete before +House is written.
  explicit House(TestWorld& world) : ground(world.Add<Ground>()) { PartLog().push_back("+House"); }
  ~House() { PartLog().push_back("-House"); }
  Ground& ground;
};
struct Loop {
  // Asks for itself while still under construction, a need that can never be met.
  explicit Loop(TestWorld& world) { world.Add<Loop>(); }
};

TEST(TestWorldTest, APartComesOnceAfterWhatItNeedsAndGoesBeforeIt) {
  PartLog().clear();
  {
    // The inner scope ends the world before the log is compared, so the destructor lines are
    // included.
    TestWorld world;
    House& house = world.Add<House>();
    EXPECT_EQ(&world.Add<House>(), &house);
    EXPECT_EQ(&world.Add<Ground>(), &house.ground);
    EXPECT_EQ(world.Find<House>(), &house);
  }
  EXPECT_EQ(PartLog(), (std::vector<std::string>{"+Ground", "+House", "-House", "-Ground"}));
}

TEST(TestWorldTest, APartThatNeedsItselfIsRefused) {
  TestWorld world;
  EXPECT_THROW(world.Add<Loop>(), std::logic_error);
  // The refused part leaves no entry behind that Find could return.
  EXPECT_EQ(world.Find<Loop>(), nullptr);
}

TEST(TestWorldTest, AWorldStartsFromAFreshProcessStateAndLeavesOneBehind) {
  // These leftovers are set before the world exists, so the checks inside it show that its
  // construction clears them.
  tv::DataGameParam::bQuit = true;
  tv::DataCenter::makeRoleRecord = [](tv::DataCenter&) {};
  // A weak pointer, since a shared one would itself keep the manager alive and hide whether the
  // world released it.
  std::weak_ptr<tv::GameSaveManager> saves;
  {
    TestWorld world;
    EXPECT_FALSE(tv::DataGameParam::bQuit);
    EXPECT_FALSE(tv::DataCenter::makeRoleRecord) << "a world has only the hooks its parts install";
    data_test::AddSaves(world);
    EXPECT_TRUE(tv::DataCenter::makeRoleRecord) << "the data classes bring the crew folder";
    saves = tv::FrameworkEntry::GetModule<tv::GameSaveManager>();
    tv::DataGameParam::s_sLobbyUrl = "https://lobby.example/";
  }
  EXPECT_TRUE(saves.expired()) << "the modules went with the world";
  EXPECT_EQ(tv::DataGameParam::s_sLobbyUrl, "");
  EXPECT_FALSE(tv::DataCenter::makeRoleRecord);
}

class RowTest : public testing_support::WorldTest {
 protected:
  data_test::Tables& tables = data_test::AddTables(world);
};

TEST_F(RowTest, ARowReadsAsTheSameLineOfATableText) {
  world.Fill(tables.propList,
             testing_support::Table({"propId\tpropName\tquality\tinBag\tuseReward\tgetJumpId",
                                     "6101\t随机箱\t3\t1\t5,1,10;6,1,0\t", "7\t\t0\t\t0\t0"}));
  // A copy of the pointers, which keeps the first rows alive when the second Fill replaces the
  // table's contents.
  const std::vector<std::shared_ptr<tv::ConfigProp>> fromText = tables.propList.values();
  // Columns left out here stand for the empty or 0 cells above: 6101 has no getJumpId, and 7 gives
  // nothing but its propId.
  world.Fill(tables.propList, {{{"propId", 6101},
                                {"propName", "随机箱"},
                                {"quality", 3},
                                {"inBag", true},
                                {"useReward", "5,1,10;6,1,0"}},
                               {{"propId", 7}}});
  const auto& fromRows = tables.propList.values();
  ASSERT_EQ(fromRows.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(fromRows[i]->propId, fromText[i]->propId);
    EXPECT_EQ(fromRows[i]->propName, fromText[i]->propName);
    EXPECT_EQ(fromRows[i]->quality, fromText[i]->quality);
    EXPECT_EQ(fromRows[i]->inBag, fromText[i]->inBag);
    EXPECT_EQ(fromRows[i]->useReward, fromText[i]->useReward);
    EXPECT_EQ(fromRows[i]->getJumpId, fromText[i]->getJumpId);
    EXPECT_EQ(fromRows[i]->index, fromText[i]->index);
  }
  EXPECT_EQ(tables.propList.GetProp(6101), fromRows[0]) << "the table's maps follow the rows";
}

TEST_F(RowTest, NumbersAreWrittenAsTheyReadBack) {
  // growAttack is given as a double and growHP as a float, and both must come back as the exact
  // float.
  world.Fill(tables.roleList,
             {{{"roleId", 10001}, {"growAttack", 0.1}, {"growHP", 0.15f}, {"basicHPValue", -3}}});
  const auto& role = *tables.roleList.values().at(0);
  EXPECT_EQ(role.growAttack, 0.1f);
  EXPECT_EQ(role.growHP, 0.15f);
  EXPECT_EQ(role.basicHPValue, -3);
}

TEST_F(RowTest, AColumnTheRowClassLacksIsRefused) {
  // Column names are case-sensitive: propID is refused although propId exists.
  EXPECT_THROW((Row<tv::ConfigProp>{{"propID", 5}}), std::invalid_argument);
  EXPECT_THROW((Row<tv::ConfigProp>{{"note", "x"}}), std::invalid_argument);
  EXPECT_NO_THROW((Row<tv::ConfigProp>{{"propId", 5}, {"platform", 2}})) << "the reader's filter columns";
}

}  // namespace
