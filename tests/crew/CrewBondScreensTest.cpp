// The bond-skill order, the ship's crew queries the screens read, the tag counter, and the bond-skill and
// team-effect windows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crew/RoleCollectManager.h"
#include "crew/RoleCollectSave.h"
#include "crew/RoleSortCamparator.h"
#include "crew/UIBindingSkillWindow.h"
#include "crew/UIRoleCollectWindow.h"
#include "crew/UIRoleDetailWindow.h"
#include "data/RoleBindingSkill.h"
#include "framework/Util.h"
#include "ship/UITeamEffectWindow.h"
#include "tests/crew/CrewParts.h"

namespace crew_test {
namespace {

using crew_test::Click;
using crew_test::Shown;
using crew_test::TextOf;
using ::testing::ElementsAre;
using Skills = std::vector<std::shared_ptr<const tv::RoleBindingSkill>>;

// Names each skill by its owner's id. configRole is a weak link whose lock() gives null once the
// owner's row is gone, so the role list must still hold the rows when this is called.
std::vector<int32_t> Owners(const Skills& skills) {
  std::vector<int32_t> ids;
  for (const auto& skill : skills) ids.push_back(skill->configRole.lock()->roleId);
  return ids;
}

class CrewBondScreensTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  crew_test::CrewScreens& screens = crew_test::AddCrewScreens(world);

  CrewBondScreensTest() {
    // Four owners of one bond skill each: 10011 (quality 1) needs 10012, which is seated; the others need
    // 10019, which never is. 10013 and 10014 are twins but for power.
    world.Fill(data.tables->skillList,
               data_test::Table({"skillId\tskillName\ticonName\tmaxLevel\tcondition\tfightingCapacity",
                                 "2001\t同伴\tskill1001\t3\t1;10012\t1,0",
                                 "2002\t远亲\tskill1002\t3\t1;10019\t1,0"}));
    // The constructor body runs after the members are built, so the tables are there to be filled.
    // Power here is attack plus HP: 20 for 10012 and 10013, 100 for 10014.
    world.Fill(
        data.tables->roleList,
        data_test::Table({"roleId\troleName\tbasicAttackValue\tbasicHPValue\tlistSkill\tquality\tmodelName",
                          "10011\ta\t10\t10\t2001\t1\tcaptain", "10012\tb\t10\t10\t2002\t3\tcook",
                          "10013\tc\t10\t10\t2002\t3\tsailor", "10014\td\t50\t50\t2002\t3\tgunner",
                          "10015\te\t10\t99989\t\t2\tpirate", "10016\tf\t1\t0\t\t2\tsnow"}));
  }
  // Joins the roles' skills in the order asked for, sharing the table's own objects. Each id must
  // have a row, since the lookup result is used unchecked.
  Skills SkillsOf(std::initializer_list<int32_t> roleIds) {
    Skills skills;
    for (const int32_t id : roleIds) {
      const auto& own = data.tables->roleList.GetRoleById(id)->GetBindingSkills();
      skills.insert(skills.end(), own.begin(), own.end());
    }
    return skills;
  }
};

TEST_F(CrewBondScreensTest, BondSkillsPutActiveFirstThenOwnerQualityPowerAndId) {
  for (const int32_t id : {10011, 10012, 10013, 10014}) crew.Own(id);
  crew.Seat({10012, 10013, 10014, 10011});
  const Skills skills = SkillsOf({10013, 10011, 10014, 10012});
  // Only 10011's partner is seated: it leads although its quality is the lowest.
  EXPECT_THAT(Owners(tv::BindingSkillCamparator().Sort(skills)), ElementsAre(10011, 10014, 10012, 10013));
  EXPECT_THAT(Owners(skills), ElementsAre(10013, 10011, 10014, 10012)) << "the sort works on a copy";
  // A negative result puts the first argument ahead; skills[1] is the active one of 10011.
  EXPECT_LT(tv::BindingSkillCamparator().Compare(*skills[1], *skills[0]), 0);
  EXPECT_EQ(tv::BindingSkillCamparator().Compare(*skills[0], *skills[0]), 0);
  // Against given seats nobody is active; the same objects come back.
  const Skills sorted = tv::BindingSkillCamparator(std::vector<int32_t>{}).Sort(skills);
  EXPECT_THAT(Owners(sorted), ElementsAre(10014, 10012, 10013, 10011));
  EXPECT_EQ(sorted[3].get(), skills[1].get());
}

TEST_F(CrewBondScreensTest, AnOwnerNotOwnedIsInactiveAndWithoutPower) {
  crew.Own(10013);
  crew.Seat({10012, 10013, 10014, 10011});
  const Skills skills = SkillsOf({10011, 10014, 10013});
  EXPECT_EQ(skills[0]->GetProgress(), 0) << "partner seated, owner not owned";
  // 10013 is owned, so it has power; 10014 (stronger when owned) is not.
  EXPECT_THAT(Owners(tv::BindingSkillCamparator().Sort(skills)), ElementsAre(10013, 10014, 10011));
}

TEST_F(CrewBondScreensTest, TheShipAnswersSeatsTagsBondSkillsTotalsAndItsDot) {
  crew.Seat({10012, 19999, 10011});
  // The count is of seated ids, 19999 included. GetBindingSKills below needs a row for each and so
  // returns two skills, in seat order.
  EXPECT_EQ(data.boat().GetRolesCount(), 3);
  const Skills skills = data.boat().GetBindingSKills();
  EXPECT_THAT(Owners(skills), ElementsAre(10012, 10011)) << "a seated id without a row is skipped";
  // The pointers are equal: the ship hands out the table's skills and not copies.
  EXPECT_EQ(skills[1].get(), data.tables->roleList.GetRoleById(10011)->GetBindingSkills()[0].get());
  data.boat().dicRoleLabelCount[5] = 2;
  EXPECT_EQ(data.boat().GetLableCount(5), 2);
  // A tag without an entry counts as 0.
  EXPECT_EQ(data.boat().GetLableCount(6), 0);

  auto effects = data.boat().GetTeamEffects();
  EXPECT_EQ(effects.size(), 2u);
  // The seated members are not owned, so their attack and HP do not enter the totals, which are
  // present with value 0.
  EXPECT_EQ(effects[tv::ESkillEffect::Attack], 0);
  EXPECT_EQ(effects[tv::ESkillEffect::Hp], 0);
  EXPECT_FALSE(data.boat().HaveFormationRedDot()) << "no crew member is free";
  crew.Own(10013);
  EXPECT_TRUE(data.boat().HaveFormationRedDot()) << "a free member and a free seat";
}

TEST_F(CrewBondScreensTest, TheTeamEffectWindowShowsTheShipAndRebuildsOnEveryShow) {
  // A fatal check inside Boot ends only Boot itself. This wrapper stops the test as well, before
  // it uses windows that were not made.
  ASSERT_NO_FATAL_FAILURE(screens.Boot());
  world.Fill(data.tables->roleTagList, data_test::Table({"tagId\ttagName\tshowColor\ticon", "5\t海盗\t1\t",
                                                         "6\t厨艺\t2\t", "7\t空\t3\t"}));
  // 10015 fights with a passive damage bonus of 15.
  world.Fill(data.tables->skillList,
             data_test::Table(
                 {"skillId\tskillName\tskillType\teffectId1\teff1Attr\tuseRate\tmaxLevel\tfightingCapacity",
                  "2003\t奋战\t2\t8\t1,15\t1,100\t3\t1,0"}));
  world.Fill(
      data.tables->roleList,
      data_test::Table({"roleId\troleName\tbasicAttackValue\tbasicHPValue\tlistSkill\tquality\tmodelName",
                        "10015\te\t10\t99989\t2003\t2\tpirate", "10016\tf\t1\t0\t\t2\tsnow"}));
  crew.Own(10015);  // power 99999
  crew.Own(10016);  // power 1
  crew.Seat({10015});
  // Level 4 seats ten: the captain's and three in each of three rooms.
  world.Fill(data.tables->boatList, data_test::Table({"boatLevel\troomLevel", "4\t3,3,3"}));
  data.boat().m_iBoatLevel = 4;
  data.boat().dicRoleLabelCount[5] = 1;
  auto* window = tv::UI::instance->ShowWindow<tv::UITeamEffectWindow>();  // as the power panel opens it
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(TextOf(window->txtBoatLevel), "4");
  EXPECT_EQ(TextOf(window->txtRoleCount), "1/10");
  EXPECT_EQ(TextOf(window->txtHp), "99989");
  EXPECT_EQ(TextOf(window->txtAttack), "10");
  EXPECT_EQ(TextOf(window->txtAddDamage), "15%");
  for (const auto* text : {&window->txtCritRate, &window->txtAntiCritRate, &window->txtHit, &window->txtAvd,
                           &window->txtCritValue, &window->txtMinusDamage})
    EXPECT_EQ(TextOf(*text), "0%");
  // HP 99989 plus attack 10; skill 2003 adds nothing to the power at level 1.
  EXPECT_EQ(TextOf(window->txtPower), "99999");
  // The background has a different width on each side of the step from 99999 to 100000: 540 here,
  // and 500 once 10016 brings its power of 1.
  EXPECT_FLOAT_EQ(window->imgPowerBg->SizeDelta().x, 540);
  ASSERT_EQ(window->lableItems.size(), 3u);
  EXPECT_EQ(TextOf(window->lableItems[0]->txtCount), "1");
  // A tag with members is shown in white, and one with a count of 0 in the duller colour checked
  // below.
  EXPECT_EQ(window->lableItems[0]->txtCount->GetColor(), tv::Util::HexToColor("ffffff"));
  EXPECT_EQ(TextOf(window->lableItems[1]->txtCount), "0");
  EXPECT_EQ(window->lableItems[1]->txtCount->GetColor(), tv::Util::HexToColor("8B7164"));
  EXPECT_EQ(window->lableItems[2]->configRoleTag->tagId, 7);

  int backs = 0;
  // This show hands over a back action. It has to outlast the plain Show() further down, because
  // the close button is expected to run it exactly once.
  window->ShowWindow([&backs] { ++backs; });
  EXPECT_EQ(window->lableItems.size(), 3u) << "the counters are made once";
  // Seat adds to the seats taken, so two of ten are filled and the power is 99999 + 1. The open
  // window is not expected to follow by itself; Show() reads the ship again.
  crew.Seat({10016});
  data.boat().dicRoleLabelCount[6] = 2;
  window->Show();
  EXPECT_EQ(TextOf(window->txtRoleCount), "2/10");
  EXPECT_EQ(TextOf(window->txtPower), "100000");
  EXPECT_FLOAT_EQ(window->imgPowerBg->SizeDelta().x, 500);
  EXPECT_EQ(TextOf(window->lableItems[1]->txtCount), "2");
  Click(window->btnClose);
  EXPECT_EQ(backs, 1);
  // Lets the closing run its course before visibility is checked.
  Frames(30);
  EXPECT_FALSE(window->IsVisible());
}

class BondWindowTest : public CrewBondScreensTest {
 protected:
  // self is one static object shared by all tests, so it is loaded anew for each. The base class
  // has built the saves and tables by then.
  BondWindowTest() { tv::RoleCollectSave::self.Load(); }
};

TEST_F(BondWindowTest, ListsTheSeatedBondSkillsInOrderWithTheirProgress) {
  ASSERT_NO_FATAL_FAILURE(screens.Boot());
  for (const int32_t id : {10011, 10012, 10013}) crew.Own(id).roleLevel = 7;
  crew.Seat({10013, 10012, 10014, 10011});
  auto* window = tv::UI::instance->GetWindow<tv::UIBindingSkillWindow>();
  ASSERT_NE(window, nullptr);
  window->ShowWindow({});
  ASSERT_EQ(window->items.size(), 4u);
  std::vector<int32_t> owners;
  for (const auto& item : window->items) owners.push_back(item->bindingSkill->configRole.lock()->roleId);
  // 10011 leads because its partner 10012 is seated. 10012 and 10013 are equal up to the id,
  // although 10013 was seated first. 10014 is not owned, so its power counts as 0 and it comes
  // last.
  EXPECT_THAT(owners, ElementsAre(10011, 10012, 10013, 10014));
  const tv::UIBindingSkillItem& active = *window->items[0];
  EXPECT_EQ(TextOf(active.txtProgress), "1/1");
  EXPECT_EQ(active.txtProgress->GetColor(), (engine::Color{0xDF / 255.0f, 0xB5 / 255.0f, 0x56 / 255.0f, 1}));
  EXPECT_TRUE(Shown(active.objActive));
  EXPECT_EQ(TextOf(active.txtRoleLevel), "Lv.7");
  EXPECT_EQ(TextOf(active.txtSkillLevel), "Lv.1");
  EXPECT_EQ(TextOf(active.txtSkillName), "同伴");
  EXPECT_TRUE(Shown(active.objLine));
  const tv::UIBindingSkillItem& unowned = *window->items[3];
  EXPECT_EQ(TextOf(unowned.txtProgress), "0/1");
  // An owner the player does not have is still listed, with level 1 in place of a record's level.
  EXPECT_EQ(TextOf(unowned.txtRoleLevel), "Lv.1");
  EXPECT_EQ(unowned.txtProgress->GetColor(), tv::Util::HexToColor("FF263A"));
  EXPECT_FALSE(Shown(unowned.objActive));
  EXPECT_FALSE(Shown(unowned.objLine)) << "the last entry has no separator";

  // Fewer skills on the next show: the extra entry hides.
  data.boat().RemoveRole(10013);
  // 10012 is also the partner of 10011. The skill of 10011 stays listed after this, because the
  // list goes by seated owners, whether their skill is active or not.
  data.boat().RemoveRole(10012);
  data.boat().RemoveRole(10014);
  window->Show();
  EXPECT_TRUE(window->items[0]->GetObject().IsActiveSelf());
  EXPECT_FALSE(window->items[1]->GetObject().IsActiveSelf());
}

TEST_F(BondWindowTest, TheOwnerAndTheActivatePartComeBackToTheBondWindow) {
  ASSERT_NO_FATAL_FAILURE(screens.Boot());
  crew.Own(10011);
  crew.Seat({10011, 10012});
  int closes = 0;
  auto* window = tv::UI::instance->GetWindow<tv::UIBindingSkillWindow>();
  window->ShowWindow([&closes] { ++closes; });
  Frames(30);
  // Opening the owner hides this window, and the detail window's back button shows it again.
  // Neither step may run the action given to ShowWindow.
  Click(window->items[0]->btnOwner);
  Frames(30);
  EXPECT_FALSE(window->IsVisible());
  auto* detail = tv::UI::instance->FindWindow<tv::UIRoleDetailWindow>();
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->IsVisible());
  EXPECT_EQ(detail->config->roleId, 10011);
  Click(detail->btnBack);
  Frames(30);
  EXPECT_FALSE(detail->IsVisible());
  EXPECT_TRUE(window->IsVisible());
  EXPECT_EQ(closes, 0) << "the window's own back action is kept for its close button";

  // 2001 belongs to set 601: the collection window opens on it and comes back here.
  world.Fill(data.tables->roleCollectList,
             data_test::Table({"collectId\tcollectName\troles\treward\tskillId\tdesc",
                               "601\t同伴\t10011|10012\t1,10\t2001\t"}));
  // The sets were loaded by the fixture before 601 was in the table, so they have to be loaded
  // again before the button can lead to it.
  tv::RoleCollectSave::self.Load();
  Click(window->items[0]->btnActivate);
  Frames(30);
  auto* collect = tv::UI::instance->FindWindow<tv::UIRoleCollectWindow>();
  ASSERT_NE(collect, nullptr);
  EXPECT_TRUE(collect->IsVisible());
  EXPECT_FALSE(window->IsVisible());
  // Calling an empty callback would throw, so it is checked first. The test then runs it directly
  // instead of going through a button.
  ASSERT_TRUE(collect->backCallBack);
  collect->backCallBack();
  EXPECT_TRUE(window->IsVisible());
  Click(window->btnClose);
  // One call after two round trips shows that neither detour ran the action or replaced it.
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace crew_test
