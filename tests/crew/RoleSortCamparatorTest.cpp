#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CrewFixture.h"
#include "crew/DataCenterRole.h"
#include "crew/RoleSortCamparator.h"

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

class RoleSortCamparatorTest : public CrewTest {
 protected:
  RoleSortCamparatorTest() {
    // 10011 and 10012 are twins: equal in every field but the id. 10013 is weak but of top quality.
    Fill(tables_->roleList,
         "roleId\troleName\tintroduction\tlistLabel\tbasicAttackValue\tbasicHPValue\tlistSkill\tquality\tgrow"
         "Attack\t"
         "growHP\tmodelName\tplayerName\tprefabName\n"
         "10011\ta\t\t5\t100\t100\t\t2\t1\t1\ta\t\t\n"
         "10012\tb\t\t5\t100\t100\t\t2\t1\t1\tb\t\t\n"
         "10013\tc\t\t5\t10\t10\t\t5\t1\t1\tc\t\t\n"
         "10014\td\t\t5\t100\t100\t\t3\t1\t1\td\t\t\n"
         "10015\te\t\t5\t100\t100\t\t3\t1\t1\te\t\t\n"
         "10016\tf\t\t5\t100\t100\t\t2\t1\t1\tf\t\t\n");
  }
};

TEST_F(RoleSortCamparatorTest, EachSortTypeDecidesByItsFieldOrderThenIdAscending) {
  tv::BaseRole& twinB = Own(10012);
  tv::BaseRole& twinA = Own(10011);
  tv::BaseRole& weakTop = Own(10013);
  tv::BaseRole& starred = Own(10014);
  starred.roleStarLevel = 2;  // 120 % gives more power than level 2 of the others
  tv::BaseRole& levelled = Own(10015);
  levelled.roleLevel = 2;
  weakTop.roleLevel = 3;
  (void)twinA;
  (void)twinB;
  const tv::DataCenterRole::RoleList roles = roster().listRoles();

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
  Own(10011);
  Own(10012).roleLevel = 2;
  const tv::DataCenterRole::RoleRows rows = tables_->roleList.GetRolesByQuality(0);
  EXPECT_THAT(Ids(tv::DataCenterRole::GetSortedRoles(rows, ERoleSortType::Level)),
              ElementsAre(10012, 10011, 10013, 10015, 10014, 10016));
  EXPECT_THAT(Ids(rows), ElementsAre(10011, 10012, 10013, 10014, 10015, 10016));
}

}  // namespace
}  // namespace crew_test
