// Room skills and the formation's totals: which tags a room asks at its level, what its crew cover,
// when its skill is on, who suits a room, and the team totals with their bonuses, percentages and limits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "ShipFixture.h"
#include "framework/Util.h"

namespace ship_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using tv::ESkillEffect;

// Crew are seated through the ship record, and the skill queries are then asked of the rooms and
// of the whole team. A room compares the tags its table row asks at its level with the tags its
// crew carry; an active room contributes a flat bonus. The team totals add up the crew's own
// values, scale them by the passives, and then add those bonuses. The ship's level comes before
// the seating, because it decides each room's level and seats.
class DataBoatRoomSkillTest : public ShipTest {
 protected:
  // The ship at that level, the members owned and seated into the room at that list position.
  tv::DataBoatRoom& RoomWith(int32_t boatLevel, int32_t position, std::initializer_list<int32_t> roleIds) {
    OwnAndLoad(roleIds);
    data.boat().SetBoatLevel(boatLevel, tv::ERefresh::Yes);
    tv::DataBoatRoom& room = *data.boat().GetBoatRoom(position);
    for (const int32_t roleId : roleIds) data.boat().AddRoleToRoom(room, roleId);
    return room;
  }
  // Copied into pairs so that ElementsAre pins the order and shows that no further effect is
  // present.
  std::vector<std::pair<ESkillEffect, int32_t>> Totals() {
    const auto effects = data.boat().GetTeamEffects();
    return {effects.begin(), effects.end()};
  }
};

TEST_F(DataBoatRoomSkillTest, ALevelTwoRoomAskingATagTwiceNeedsTwoOccurrencesOfIt) {
  tv::DataBoatRoom& room = RoomWith(2, 1, {10002});  // room 1 asks [5, 5]
  crew.Own(10006);
  crew.Own(10001);
  // 10002 carries tag 5 once, which covers one of the two occurrences asked.
  EXPECT_THAT(room.GetActivateTags(), ElementsAre(5));
  EXPECT_FALSE(room.IsSkillActivate());
  data.boat().AddRoleToRoom(room, 10006);
  // 10006 brings tags 5 and 6; the 6 is counted among the crew's tags but is not asked, so it does
  // not show among the activating ones.
  EXPECT_THAT(room.GetBoatFormation().GetRoleTags(), ElementsAre(5, 5, 6));
  EXPECT_THAT(room.GetActivateTags(), ElementsAre(5, 5));
  EXPECT_TRUE(room.IsSkillActivate());

  data.boat().ClearAllRole();
  data.boat().AddRoleToRoom(room, 10001);  // tags 5|5
  EXPECT_TRUE(room.IsSkillActivate()) << "one member naming the tag twice";
  const auto effects = data.boat().GetRoomEffects();
  EXPECT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects.at(ESkillEffect::Hp), 50);
}

TEST_F(DataBoatRoomSkillTest, ALevelThreeRoomAsksTheSameTwoTagsAndLevelOneOrTheCaptainNone) {
  tv::DataBoatRoom& levelThree = RoomWith(4, 1, {10001});
  EXPECT_EQ(levelThree.level, 3);
  EXPECT_TRUE(levelThree.IsSkillActivate());
  EXPECT_TRUE(levelThree.IsMaxLevel());

  // The same room object is given its new level in place, so from here levelThree names a room of
  // level 1.
  data.boat().SetBoatLevel(1, tv::ERefresh::Yes);
  EXPECT_EQ(levelThree.level, 1);
  EXPECT_FALSE(levelThree.IsSkillActivate()) << "level 1 is never active";
  EXPECT_TRUE(levelThree.IsMatchTag(Member(10001)));
  crew.Own(10003);
  EXPECT_TRUE(levelThree.IsMatchTag(10003)) << "level 1 suits anyone";
  EXPECT_FALSE(levelThree.IsMatchTag(10009)) << "not owned";

  const tv::DataBoatRoom& captain = *data.boat().GetCaptainRoom();
  EXPECT_EQ(captain.GetBoatRoomSkillConfig(), nullptr);
  EXPECT_FALSE(captain.IsSkillActivate());
  EXPECT_TRUE(captain.IsMatchTag(10003));

  data.boat().SetBoatLevel(3, tv::ERefresh::Yes);
  const tv::DataBoatRoom& second = *data.boat().GetBoatRoom(2);  // room 2 asks [5, 6]
  ASSERT_EQ(second.level, 2);
  EXPECT_TRUE(second.IsMatchTag(10001)) << "the row's first tag, 5";
  // 10003 carries 6, the second tag of the row, and that is not enough to suit the room.
  EXPECT_FALSE(second.IsMatchTag(10003));
}

TEST_F(DataBoatRoomSkillTest, ARowMissingOrShorterThanTheLevelAsksNothingAndIsLoggedOnce) {
  // The table now holds one row, with one tag for room 1; level 2 needs two, and room 2 finds no
  // row at all.
  world.Fill(data.tables->boatRoomSkillList, "roomId\troleType\teffect\n1\t5\t2,50\n");
  tv::DataBoatRoom& room = RoomWith(2, 1, {10001, 10002});
  // Cleared after the set-up, so the lines counted below come from the repeated queries alone.
  log().Clear();
  for (int i = 0; i < 3; ++i) {
    EXPECT_THAT(room.GetActivateTags(), IsEmpty());
    EXPECT_FALSE(room.IsSkillActivate());
    EXPECT_TRUE(room.IsMatchTag(10001)) << "nothing asked: anyone suits";
  }
  const tv::DataBoatRoom& missing = *data.boat().GetBoatRoom(2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(missing.GetBoatRoomSkillConfig(), nullptr);
  EXPECT_THAT(log().Texts(engine::LogLevel::Warning),
              ElementsAre("boat_room_skill row 1 lists fewer tags than level 2: no room skill",
                          "ship room 2 has no boat_room_skill row: no room skill"));
}

TEST_F(DataBoatRoomSkillTest, TheTotalsScaleTheCrewsOwnSumsByTheirPassivesAndAddTheFlatBonuses) {
  RoomWith(2, 1, {10006});
  // Passive HP 10 on 1,005: 100.5, rounded away from zero.
  EXPECT_THAT(Totals(), ElementsAre(std::pair{ESkillEffect::Attack, 50}, std::pair{ESkillEffect::Hp, 1106}));

  data.boat().AddRoleToRoom(*data.boat().GetBoatRoom(1),
                            crew.Own(10001).Id);  // room 1 active: HP +50, not scaled
  // Taking the flat 50 off 2,256 leaves 2,206 for the scaled crew sum; the room's bonus joins
  // after the rounding.
  EXPECT_THAT(Totals(), ElementsAre(std::pair{ESkillEffect::Attack, 150}, std::pair{ESkillEffect::Hp, 2256}));

  // The bond pair switches both passives on; a passive other than attack and HP stands as it is.
  for (const int32_t roleId : {10007, 10008})
    data.boat().AddRole(crew.Own(roleId), tv::ESeatFormation::Inside);
  EXPECT_THAT(Totals(),
              ElementsAre(std::pair{ESkillEffect::Attack, 180}, std::pair{ESkillEffect::Hp, 2476},
                          std::pair{ESkillEffect::CritRate, 5}, std::pair{ESkillEffect::AntiCritRate, 6}));

  // The reference points at the map the record reuses, so the next call changes what it shows. A
  // caller that needs the earlier totals has to copy them first.
  const auto& first = data.boat().dataTeamEffect.GetEffects(data.boat());
  data.boat().RemoveRole(10007);
  const auto& second = data.boat().dataTeamEffect.GetEffects(data.boat());
  EXPECT_EQ(&first, &second) << "one map, refilled";
  EXPECT_FALSE(first.contains(ESkillEffect::CritRate));
}

TEST_F(DataBoatRoomSkillTest, TwoImmunitySourcesGiveOneFlagAndWithoutCrewNoRoomAddsAnything) {
  world.Fill(data.tables->boatRoomSkillList, "roomId\troleType\teffect\n1\t5|5\t17,4\n2\t5|6\t17,9\n");
  OwnAndLoad({10001, 10002, 10003});
  data.boat().SetBoatLevel(3, tv::ERefresh::Yes);  // rooms 1 and 2 at level 2
  // Attack and HP are listed even at 0, while a room without crew adds no entry.
  EXPECT_THAT(Totals(), ElementsAre(std::pair{ESkillEffect::Attack, 0}, std::pair{ESkillEffect::Hp, 0}));
  data.boat().AddRoleToRoom(*data.boat().GetBoatRoom(1), 10001);
  data.boat().AddRoleToRoom(*data.boat().GetBoatRoom(2), 10002);
  data.boat().AddRoleToRoom(*data.boat().GetBoatRoom(2), 10003);
  ASSERT_TRUE(data.boat().GetBoatRoom(1)->IsSkillActivate());
  ASSERT_TRUE(data.boat().GetBoatRoom(2)->IsSkillActivate());
  // The two rows carry 4 and 9, yet the total is the flag 1, not 13.
  EXPECT_EQ(data.boat().GetTeamEffects().at(ESkillEffect::Immune), 1);
}

// The passive product of step 9 and the crew's sums run past 32 bits here.
TEST_F(DataBoatRoomSkillTest, TotalsAreWorkedOutInSixtyFourBitsAndHeldToTheIntRange) {
  world.Fill(
      data.tables->roleList,
      data_test::Table({"roleId\troleName\tlistLabel\tbasicAttackValue\tbasicHPValue\tlistSkill\tquality",
                        "10001\ta\t5\t1\t1000000000\t2001\t5", "10002\tb\t5\t1\t1000000000\t2001\t4",
                        "10003\tc\t5\t1\t1500000000\t\t3"}));
  // Position 0 is the captain's room, which has no skill, so no flat bonus blurs the sums.
  RoomWith(2, 0, {10001});
  const int32_t hp = Member(10001).GetHPValue();  // about 1e9
  // The expected tenth is taken in floating point, so the test does not overflow either: about 1e9
  // plus 1e8 still fits an int.
  EXPECT_EQ(data.boat().GetTeamEffects().at(ESkillEffect::Hp), hp + tv::Util::DoubleToInt(hp / 10.0))
      << "the product hp × 10 is beyond 32 bits";
  data.boat().AddRole(crew.Own(10002), tv::ESeatFormation::Inside);
  // 2e9 raised by 20% is 2.4e9, above the limit of 2,147,483,647.
  EXPECT_EQ(data.boat().GetTeamEffects().at(ESkillEffect::Hp), std::numeric_limits<int32_t>::max())
      << "about 2e9 at 20%";
  data.boat().RemoveRole(10002);
  data.boat().AddRole(crew.Own(10003), tv::ESeatFormation::Inside);
  // Here the plain sum, 1e9 + 1.5e9, is past the limit before a passive is applied.
  EXPECT_EQ(data.boat().GetTeamEffects().at(ESkillEffect::Hp), std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace ship_test
