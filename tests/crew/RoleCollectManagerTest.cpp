/*
 * Checks how sets of crew members turn into progress, claimable state, activated skills and
 * red-dot counts. The fixture loads the sets from the tables through RoleCollectSave; tests then
 * own members and read the manager. The badge tests also call Login, whose Init and CheckAll give
 * the badges their first counts. After that a badge moves when an event is fired and the next
 * FrameworkEntry::Update delivers it, so a test that looks before the update sees the old count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crew/RegisterRoleCollectTypes.h"
#include "crew/RoleCollectManager.h"
#include "crew/RoleCollectSave.h"
#include "tests/crew/CrewParts.h"
#include "tests/data/DataParts.h"
#include "ui/RedDotComponent.h"
#include "ui/RegisterRedDotTypes.h"

namespace crew_test {
namespace {

class RoleCollectManagerTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);

  RoleCollectManagerTest() {
    tv::ui::RegisterRedDotTypes();
    tv::crew::RegisterRoleCollectTypes();
    redDots_ = runtime().CreateObject("RedDot")->AddComponent<tv::RedDotComponent>();
    // The record fills the module from the tables; nothing is stored yet.
    tv::RoleCollectSave::self.Load();
  }

  std::shared_ptr<tv::RoleCollectManager> manager() {
    return tv::FrameworkEntry::GetModule<tv::RoleCollectManager>();
  }
  // Dereferences the lookup, so the id must be in the loaded table; GetRoleCollect gives null for
  // one that is not.
  tv::DataRoleCollect& Collect(int32_t collectId) { return *manager()->GetRoleCollect(collectId); }
  // What the login does after the records loaded: the module's Init, then every check once.
  void Login() {
    manager()->Init();
    redDots_->CheckAll();
  }
  // Needs Login first, since the set's node comes from the checks registered there.
  int32_t Badge(int32_t collectId) {
    return redDots_->GetNode("Crew/CrewCollect/Collect_" + std::to_string(collectId))->GetCount();
  }
  // "Crew/CrewCollect" and "Crew", reached from a set's badge.
  std::pair<int32_t, int32_t> Parents(int32_t collectId) {
    const auto collect =
        redDots_->GetNode("Crew/CrewCollect/Collect_" + std::to_string(collectId))->mParentNode;
    return {collect->GetCount(), collect->mParentNode->GetCount()};
  }
  // Fire queues the event and Update delivers it, so the handlers have run by the time this
  // returns.
  void FireRoleEvent(int32_t roleId, tv::RoleInfoEventType type) {
    tv::EventComponent::instance->Fire(&data.roster(), tv::RoleInfoChangeEventArgs::Create(roleId, type, {}));
    tv::FrameworkEntry::Update(0, 0);
  }

  tv::RedDotComponent* redDots_ = nullptr;
};

TEST_F(RoleCollectManagerTest, ProgressCountsOwnedListingsAndClaimNeedsAllOfThem) {
  EXPECT_EQ(Collect(501).GetTarget(), 3);
  EXPECT_EQ(Collect(501).GetProgress(), 0);
  crew.Own(10001);
  crew.Own(10002);
  EXPECT_EQ(Collect(501).GetProgress(), 2);
  EXPECT_FALSE(Collect(501).IsFinish());
  EXPECT_FALSE(Collect(501).CanClaim());
  crew.Own(10003);
  EXPECT_TRUE(Collect(501).IsFinish());
  EXPECT_TRUE(Collect(501).CanClaim());
  EXPECT_FALSE(Collect(501).IsGet());
  // Sets the flag directly, without going through a claim: a claimed set stays finished and just
  // stops being claimable.
  Collect(501).m_iIsGet = 1;
  EXPECT_TRUE(Collect(501).IsGet());
  EXPECT_FALSE(Collect(501).CanClaim());
  EXPECT_TRUE(Collect(501).IsFinish());

  // An id listed twice counts twice.
  world.Fill(data.tables->roleCollectList,
             data_test::Table({"collectId\tcollectName\troles\treward\tskillId\tdesc",
                               "601\tpair\t10002|10002\t1,10\t1002\t"}));
  tv::RoleCollectSave::self.Load();
  EXPECT_EQ(Collect(601).GetProgress(), 2);
  EXPECT_EQ(Collect(601).GetTarget(), 2);
  EXPECT_EQ(manager()->GetRoleCollect(501), nullptr);
}

TEST_F(RoleCollectManagerTest, ActivatedSkillsAreThoseOfCompleteSetsClaimedOrNot) {
  EXPECT_TRUE(manager()->GetActivateSkill().empty());
  crew.Own(10004);
  // Member 10004 alone completes set 502, whose skill is 1004, while 501 still lacks all three of
  // its members.
  EXPECT_EQ(manager()->GetActivateSkill(), (std::vector<int32_t>{1004}));
  for (const int32_t id : {10001, 10002, 10003}) crew.Own(id);
  Collect(501).m_iIsGet = 1;
  // 1003 comes first although its set was completed last, so the order follows the sets and not
  // the time of completion.
  EXPECT_EQ(manager()->GetActivateSkill(), (std::vector<int32_t>{1003, 1004}));
}

TEST_F(RoleCollectManagerTest, GainingTheLastMemberLightsTheSetAndItsParents) {
  crew.Own(10001);
  crew.Own(10002);
  Login();
  EXPECT_EQ(Badge(501), 0);
  EXPECT_EQ(Badge(502), 0);
  // Parent counts are compared with this baseline, so the test checks the change and not an
  // absolute total.
  const auto [collectBefore, crewBefore] = Parents(501);

  data.roster().AddRole(10003, tv::PropSource::RoleCollect);
  EXPECT_EQ(Badge(501), 0) << "heard at the next module update";
  tv::FrameworkEntry::Update(0, 0);
  EXPECT_EQ(Badge(501), 1);
  EXPECT_EQ(Parents(501), std::make_pair(collectBefore + 1, crewBefore + 1));

  // Only a gain moves the badges.
  crew.Own(10004);
  // Set 502 is already complete here, yet a level-up leaves its badge at 0; the ADD_ROLE event
  // below makes it count.
  FireRoleEvent(10004, tv::RoleInfoEventType::LEVEL_UP);
  EXPECT_EQ(Badge(502), 0);
  FireRoleEvent(10004, tv::RoleInfoEventType::ADD_ROLE);
  EXPECT_EQ(Badge(502), 1);
  EXPECT_EQ(Parents(502).first, collectBefore + 2);

  // A claim drops its own set's badge only.
  Collect(501).m_iIsGet = 1;
  // The claimed flag must be in place before Update delivers this event, as the recomputed badge
  // depends on it: 501 falls from 1 to 0.
  tv::EventComponent::instance->Fire(&Collect(501), tv::RoleCollectEventArgs::Create(501));
  tv::FrameworkEntry::Update(0, 0);
  EXPECT_EQ(Badge(501), 0);
  EXPECT_EQ(Badge(502), 1);
  EXPECT_EQ(Parents(501).first, collectBefore + 1);
}

TEST_F(RoleCollectManagerTest, ACompleteSetCountsAtLoginAndInitKeepsTheFirstChecks) {
  for (const int32_t id : {10001, 10002, 10003}) crew.Own(id);
  Login();
  EXPECT_EQ(Badge(501), 1);
  EXPECT_EQ(Badge(502), 0);
  manager()->Init();  // again: no second check, no second subscription
  crew.Own(10004);
  FireRoleEvent(10004, tv::RoleInfoEventType::ADD_ROLE);
  EXPECT_EQ(Badge(502), 1);
  // One from 501, counted at login, and one from 502, counted after the event.
  EXPECT_EQ(Parents(502).first, 2);
}

TEST_F(RoleCollectManagerTest, ShutdownDropsTheSubscriptions) {
  Login();
  // Holding the pointer keeps the module object alive after its removal, so the silence below
  // comes from the dropped subscriptions and not from its destruction.
  const auto kept = manager();
  tv::FrameworkEntry::RemoveModule(engine::TypeRegistry::Global().Find("RoleCollectManager"));
  for (const int32_t id : {10001, 10002, 10003}) crew.Own(id);
  FireRoleEvent(10003, tv::RoleInfoEventType::ADD_ROLE);
  EXPECT_EQ(Badge(501), 0);
  EXPECT_EQ(tv::EventComponent::instance->Count(tv::RoleCollectEventArgs::EventId), 0);
}

TEST_F(RoleCollectManagerTest, AnEventForACrewIdWithoutABadgeIsHarmless) {
  Login();
  FireRoleEvent(19999, tv::RoleInfoEventType::ADD_ROLE);
  EXPECT_EQ(Badge(501), 0);
  EXPECT_EQ(Badge(502), 0);
}

}  // namespace
}  // namespace crew_test
