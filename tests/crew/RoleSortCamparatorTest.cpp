/*
 * Checks the order GetSortedRoles gives to owned members and to configured rows. For members the
 * chosen sort type picks the leading field, other fields break ties, and the lower id comes first
 * when everything else is equal. For rows the owned crew lead in the order of the sort type, and
 * the rest follow by quality and then by higher id. Both forms return a new list and leave their
 * input alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crew/DataCenterRole.h"
#include "crew/RoleSortCamparator.h"
#include "tests/crew/CrewParts.h"

namespace crew_test {
namespace {

using ::testing::ElementsAre;
using tv::ERoleSortType;

std::vector<int32_t> Ids(const tv::DataCenterRole::RoleList& roles) {
  std::vector<int32_t> ids;
  for (const tv::BaseRole* role : roles) ids.push_back(role->Id);
  return ids;
}
std::vector<int32_t> Ids(const tv::DataCenterRole::RoleRows& rows) {
  std::vector<int32_t> ids;
  for (const auto& row : rows) ids.push_back(row->roleId);
  return ids;
}

class RoleSortCamparatorTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);

  // These rows replace the crew table, so the row test sees just these six ids.
  RoleSortCamparatorTest() {
    // 10011 and 10012 are twins: equal in every field but the id. 10013 is weak but of top quality.
    // clang-format off
    world.Fill(data.tables->roleList, {
        {{"roleId", 10011}, {"roleName", "a"}, {"listLabel", "5"}, {"basicAttackValue", 100},
         {"basicHPValue", 100}, {"quality", 2}, {"growAttack", 1}, {"growHP", 1}, {"modelName", "a"}},
        {{"roleId", 10012}, {"roleName", "b"}, {"listLabel", "5"}, {"basicAttackValue", 100},
         {"basicHPValue", 100}, {"quality", 2}, {"growAttack", 1}, {"growHP", 1}, {"modelName", "b"}},
        {{"roleId", 10013}, {"roleName", "c"}, {"listLabel", "5"}, {"basicAttackValue", 10},
         {"basicHPValue", 10}, {"quality", 5}, {"growAttack", 1}, {"growHP", 1}, {"modelName", "c"}},
        {{"roleId", 10014}, {"roleName", "d"}, {"listLabel", "5"}, {"basicAttackValue", 100},
         {"basicHPValue", 100}, {"quality", 3}, {"growAttack", 1}, {"growHP", 1}, {"modelName", "d"}},
        {{"roleId", 10015}, {"roleName", "e"}, {"listLabel", "5"}, {"basicAttackValue", 100},
         {"basicHPValue", 100}, {"quality", 3}, {"growAttack", 1}, {"growHP", 1}, {"modelName", "e"}},
        {{"roleId", 10016}, {"roleName", "f"}, {"listLabel", "5"}, {"basicAttackValue", 100},
         {"basicHPValue", 100}, {"quality", 2}, {"growAttack", 1}, {"growHP", 1}, {"modelName", "f"}}});
    // clang-format on
  }
};

TEST_F(RoleSortCamparatorTest, EachSortTypeDecidesByItsFieldOrderThenIdAscending) {
  // Owned before its twin 10011, so the ascending ids expected below cannot come from the order of
  // joining.
  tv::BaseRole& twinB = crew.Own(10012);
  tv::BaseRole& twinA = crew.Own(10011);
  tv::BaseRole& weakTop = crew.Own(10013);
  tv::BaseRole& starred = crew.Own(10014);
  starred.roleStarLevel = 2;  // 120 % gives more power than level 2 of the others
  tv::BaseRole& levelled = crew.Own(10015);
  // Level 2 doubles the power here: (100 + 100) * 2 = 400. Member 10013 at level 3 reaches just
  // (10 + 10) * 3 = 60, so it leads by level and trails by power.
  levelled.roleLevel = 2;
  weakTop.roleLevel = 3;
  (void)twinA;
  (void)twinB;
  const tv::DataCenterRole::RoleList roles = data.roster().listRoles();

  // The order expected for one sort type. Under Star, four members tie and 10013 still comes last,
  // although it is first by level and by quality, so those two do not break that tie. Type 7 gives
  // the same order as Capacity.
  struct Case {
    ERoleSortType type;
    std::vector<int32_t> order;
  };
  // Powers: 10015 400 (level 2), 10014 240 (star 2), twins 200, 10013 60 (level 3).
  for (const Case& c : {Case{ERoleSortType::Capacity, {10015, 10014, 10011, 10012, 10013}},
                        Case{ERoleSortType::Quality, {10013, 10015, 10014, 10011, 10012}},
                        Case{ERoleSortType::Level, {10013, 10015, 10014, 10011, 10012}},
                        Case{ERoleSortType::Star, {10014, 10015, 10011, 10012, 10013}},
                        Case{static_cast<ERoleSortType>(7), {10015, 10014, 10011, 10012, 10013}}}) {
    SCOPED_TRACE(static_cast<int32_t>(c.type));
    EXPECT_EQ(Ids(tv::DataCenterRole::GetSortedRoles(roles, c.type)), c.order);
  }
  EXPECT_THAT(Ids(roles), ElementsAre(10012, 10011, 10013, 10014, 10015)) << "the sort works on a copy";
}

TEST_F(RoleSortCamparatorTest, RowsPutOwnedCrewFirstAndTheRestByQualityThenIdDescending) {
  crew.Own(10011);
  // Level 2 puts 10012 ahead of 10011 here, though their ids alone would give the opposite order.
  crew.Own(10012).roleLevel = 2;
  // Passing 0 returns all six rows, whatever their quality.
  const tv::DataCenterRole::RoleRows rows = data.tables->roleList.GetRolesByQuality(0);
  // 10013 leads the unowned rows with quality 5; 10015 and 10014 share quality 3 and go by higher
  // id; 10016 with quality 2 is last.
  EXPECT_THAT(Ids(tv::DataCenterRole::GetSortedRoles(rows, ERoleSortType::Level)),
              ElementsAre(10012, 10011, 10013, 10015, 10014, 10016));
  EXPECT_THAT(Ids(rows), ElementsAre(10011, 10012, 10013, 10014, 10015, 10016));
}

}  // namespace
}  // namespace crew_test
