/*
 * Checks the sprite names that come back for prop and role ids, including ids that have no row.
 * The fixture loads a tiny prop table and role table into one tables object. The static lookups
 * take no tables argument, so their answers depend on which tables object is current when they are
 * called.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/ConfigTables.h"
#include "data/UtilSpritePath.h"
#include "support/TestWorld.h"

namespace {

class UtilSpritePathTest : public testing_support::WorldTest {
 protected:
  UtilSpritePathTest() {
    tables_.propList.LoadContent("propId\tquality\ticon\n11\t2\tprop_antique_coin\n12\t0\t\n", runtime());
    tables_.roleList.LoadContent("roleId\tmodelName\n10001\tcaptain\n", runtime());
  }
  tv::ConfigTables tables_;
};

TEST_F(UtilSpritePathTest, NamesComeFromTheRowsWithFallbacksForMissingIds) {
  EXPECT_EQ(tv::UtilSpritePath::GetPropIconPath(11), "prop_antique_coin");
  EXPECT_EQ(tv::UtilSpritePath::GetPropIconPath(12), "");
  EXPECT_EQ(tv::UtilSpritePath::GetPropIconPath(99), "");
  EXPECT_EQ(tv::UtilSpritePath::GetQualityBottom(11), "universal_img_role02");
  // Quality 0 gives the same name as the absent prop 99, while quality 2 ends in 02, so a row
  // alone does not avoid the fallback.
  EXPECT_EQ(tv::UtilSpritePath::GetQualityBottom(12), "universal_img_role05");
  EXPECT_EQ(tv::UtilSpritePath::GetQualityBottom(99), "universal_img_role05");
  EXPECT_EQ(tv::UtilSpritePath::GetRoleHeadPath(10001), "icon_captain_1");
  EXPECT_EQ(tv::UtilSpritePath::GetRoleHeadPath(10002), "");
}

TEST_F(UtilSpritePathTest, WithoutTablesEveryLookupFallsBack) {
  {
    // Tables made later become the current ones; once gone, none are current.
    tv::ConfigTables later;
  }
  EXPECT_EQ(tv::UtilSpritePath::GetPropIconPath(11), "");
  EXPECT_EQ(tv::UtilSpritePath::GetQualityBottom(11), "universal_img_role05");
  EXPECT_EQ(tv::UtilSpritePath::GetRoleHeadPath(10001), "");
}

}  // namespace
