/*
 * Follows crew badges from the rule that computes them to the nodes that show them. A badge is 1
 * for an owned member that is new, or that is seated on the ship and can be improved, and the crew
 * tab above sums its members. Login loads the roster, which registers the checks and event
 * handlers, and CheckAll then fills in the first counts. Later changes reach a badge through a
 * delivered event or a direct ChangeRedPoint call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crew/RedDotCrew.h"
#include "crew/RoleRedDotManager.h"
#include "data/PlayerPrefsUtil.h"
#include "tests/crew/CrewParts.h"
#include "ui/RedDotComponent.h"
#include "ui/RegisterRedDotTypes.h"

namespace crew_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records each count a node reports, so a test can tell a reported change from a silent call.
struct CountListener {
  void OnCount(int32_t count) { counts.push_back(count); }
  std::vector<int32_t> counts;
};

class RoleRedDotManagerTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);

  RoleRedDotManagerTest() {
    tv::ui::RegisterRedDotTypes();
    redDots_ = runtime().CreateObject("RedDot")->AddComponent<tv::RedDotComponent>();
  }

  // The login: the roster loads (nothing stored), registering the checks and the handlers, then every
  // check is asked once.
  void Login() {
    data.roster().Load();
    redDots_->CheckAll();
  }
  // Null until a check is registered for the path, so Badge and CrewTab need Login or AddCheck
  // first.
  std::shared_ptr<tv::RedDotNode> Node(int32_t roleId) {
    return redDots_->GetNode(tv::RoleRedDotManager::GetPath(roleId));
  }
  int32_t Badge(int32_t roleId) { return Node(roleId)->GetCount(); }
  int32_t CrewTab(int32_t roleId) { return Node(roleId)->mParentNode->GetCount(); }
  // A member that is neither new nor improvable by skills.
  tv::BaseRole& OwnSeen(int32_t roleId) {
    tv::BaseRole& role = crew.Own(roleId);
    // A skill point left over would make a seated member improvable even without gold.
    role.roleSkillPoint = 0;
    // With the new flag off, it takes a seat together with an affordable improvement to light the
    // badge.
    tv::PlayerPrefsUtil::SetBool(tv::PlayerPrefsUtil::RoleNewRedPoint, roleId, false);
    return role;
  }
  void Deliver(std::shared_ptr<tv::GameEventArgs> e) {
    tv::EventComponent::instance->Fire(nullptr, std::move(e));
    tv::FrameworkEntry::Update(0, 0);
  }

  tv::RedDotComponent* redDots_ = nullptr;
};

TEST_F(RoleRedDotManagerTest, BadgeValueOfACrewMember) {
  EXPECT_EQ(tv::RoleRedDotManager::CheckSailingRoleRedDot(10002), 0) << "not owned";
  data.roster().AddRole(10002, tv::PropSource::None);
  EXPECT_EQ(tv::RoleRedDotManager::CheckSailingRoleRedDot(10002), 1) << "new, not seated";

  tv::BaseRole& role = OwnSeen(10003);
  data.user().m_iGold = 100;
  ASSERT_TRUE(role.HaveRedPoint());
  EXPECT_EQ(tv::RoleRedDotManager::CheckSailingRoleRedDot(10003), 0) << "improvable but not seated";
  crew.Seat({10003});
  EXPECT_EQ(tv::RoleRedDotManager::CheckSailingRoleRedDot(10003), 1);
  data.user().m_iGold = 0;
  EXPECT_EQ(tv::RoleRedDotManager::CheckSailingRoleRedDot(10003), 0);
}

TEST_F(RoleRedDotManagerTest, LoadRegistersOneCheckPerCrewRowKeepingTheFirstAndLoginCounts) {
  // Registered before the roster loads, so Load finds this path taken and must leave the check in
  // place.
  redDots_->AddCheck(tv::RoleRedDotManager::GetPath(10004), tv::RedDotCrew::Create(10001));
  OwnSeen(10004);
  tv::PlayerPrefsUtil::SetBool(tv::PlayerPrefsUtil::RoleNewRedPoint, 10001, true);
  crew.Own(10001);
  Login();
  for (const int32_t roleId : {10001, 10002, 10003, 10004}) EXPECT_NE(Node(roleId), nullptr) << roleId;
  EXPECT_EQ(Badge(10001), 1);
  EXPECT_EQ(Badge(10002), 0);
  EXPECT_EQ(Badge(10004), 1) << "its path kept the first check, which counts 10001";
  // The 1 of 10001 plus the 1 under 10004's path; 10004 itself is owned, seen and not seated, so
  // its own check would have given 0.
  EXPECT_EQ(CrewTab(10001), 2);
}

TEST_F(RoleRedDotManagerTest, ANewMemberLightsAtOnceAndClearingItsFlagPutsItOut) {
  Login();
  data.roster().AddRole(10002, tv::PropSource::None);
  crew.CrewEvents();
  EXPECT_EQ(Badge(10002), 1);
  EXPECT_EQ(CrewTab(10002), 1);

  tv::PlayerPrefsUtil::SetBool(tv::PlayerPrefsUtil::RoleNewRedPoint, 10002, false);
  CountListener listener;
  // Added while the badge is at 1: the first ChangeRedPoint takes it to 0 and reports that, the
  // second finds 0 again and reports nothing.
  Node(10002)->mChangeCallback.Add(engine::Bind<&CountListener::OnCount>(&listener));
  tv::RoleRedDotManager::ChangeRedPoint(10002);
  tv::RoleRedDotManager::ChangeRedPoint(10002);
  EXPECT_THAT(listener.counts, ElementsAre(0))
      << "its skill point does not count off the ship; an unchanged value calls nobody";
  EXPECT_EQ(CrewTab(10002), 0);
}

TEST_F(RoleRedDotManagerTest, GoldForASeatedLevelUpLightsItAndUnseatingPutsItOut) {
  OwnSeen(10003);
  crew.Seat({10003});
  Login();
  ASSERT_EQ(Badge(10003), 0);

  data.user().AddGold(100);
  crew.CrewEvents();
  EXPECT_EQ(Badge(10003), 1);
  EXPECT_EQ(CrewTab(10003), 1);

  data.boat().RemoveRole(10003);
  // The member has left the ship before this arrives, so the refresh it prompts finds no seat,
  // though the gold still suffices.
  Deliver(tv::BoatRoomChangeEventArgs::Create(0, {10003}, {}));
  EXPECT_EQ(Badge(10003), 0);
  EXPECT_EQ(CrewTab(10003), 0);
}

TEST_F(RoleRedDotManagerTest, OnlyEventsThatCanChangeABadgeRefreshThem) {
  struct Case {
    const char* what;
    std::shared_ptr<tv::GameEventArgs> event;
    bool refreshes;
  };
  using T = tv::RoleInfoEventType;
  // Each row pairs an event with whether it must refresh the badge of seated member 10003. A
  // fragment of another member counts too, so the filter goes by the kind of item and not by its
  // owner. Captain level 1 to 2 leaves the cap alone, while 2 to 3 raises it.
  const std::vector<Case> cases{
      {"diamonds", tv::PropChangeEventArgs::Create(2, 0, 5, 5, 0), false},
      {"an item of another type", tv::PropChangeEventArgs::Create(5, 0, 1, 1, 3), false},
      {"a crew-growth item", tv::PropChangeEventArgs::Create(1101, 0, 1, 1, 11), true},
      {"gold", tv::PropChangeEventArgs::Create(1, 0, 1, 1, 0), true},
      {"universal star-up items", tv::PropChangeEventArgs::Create(10, 0, 1, 1, 5), true},
      {"a fragment of another member", tv::PropChangeEventArgs::Create(20002, 0, 1, 1, 4), true},
      {"a ship room change", tv::BoatRoomChangeEventArgs::Create(1, {}, {10003}), true},
      {"a captain level-up inside one cap", tv::UserExpEventArgs::Create(0, 1, 2), false},
      {"a captain level-up raising the cap", tv::UserExpEventArgs::Create(0, 2, 3), true},
      {"a state change", tv::RoleInfoChangeEventArgs::Create(10003, T::CHANGE_STATE, {}), false},
      {"a skill change of the member", tv::RoleInfoChangeEventArgs::Create(10003, T::SKILL_UP, {}), true},
      {"a change of a member without a badge", tv::RoleInfoChangeEventArgs::Create(15000, T::LEVEL_UP, {}),
       false},
  };
  OwnSeen(10003);
  crew.Seat({10003});
  Login();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Affordable now, but nothing told the badge yet.
    data.user().m_iGold = 100;
    Deliver(c.event);
    EXPECT_EQ(Badge(10003), c.refreshes ? 1 : 0);
    // Returns the badge to 0 for the next row, so a 1 there cannot be left over from this one.
    data.user().m_iGold = 0;
    tv::RoleRedDotManager::ChangeRedPoint(10003);
  }
}

TEST_F(RoleRedDotManagerTest, UnregisteredOrDestroyedManagersHearNothing) {
  OwnSeen(10003);
  crew.Seat({10003});
  Login();
  // The handlers are gone before the gold arrives, so the badge keeps its login count although the
  // member is now improvable.
  data.roster().roleRedotManager.UnRegisterEvent();
  data.user().AddGold(100);
  crew.CrewEvents();
  EXPECT_EQ(Badge(10003), 0);

  // An account change replaces a roster that is still subscribed.
  data.roster().roleRedotManager.RegisterEvent();
  // No UnRegisterEvent call comes before the swap, so the subscription has to end together with
  // the replaced roster.
  data.dataCenter->SetRoleRecord(std::make_shared<tv::DataCenterRole>());
  data.user().AddGold(100);
  crew.CrewEvents();
  EXPECT_EQ(Badge(10003), 0);
}

TEST_F(RoleRedDotManagerTest, ChangeRedPointOfAPathWithoutANodeDoesNothing) {
  data.roster().AddRole(10002, tv::PropSource::None);
  // No Login ran, so no node exists; the member is new and would count 1, but the call must not
  // create a node.
  tv::RoleRedDotManager::ChangeRedPoint(10002);
  tv::RoleRedDotManager::ChangeRedPoint(15000);
  EXPECT_EQ(Node(10002), nullptr);
}

TEST_F(RoleRedDotManagerTest, FragmentIdsLieAbove20000UpTo29999) {
  // Both edges are tried: 20000 is out, 20001 and 29999 are in, 30000 is out.
  for (const auto& [propId, fragment] : std::vector<std::pair<int32_t, bool>>{
           {20000, false}, {20001, true}, {29999, true}, {30000, false}, {10, false}})
    EXPECT_EQ(tv::RoleRedDotManager::IsFragment(propId), fragment) << propId;
}

}  // namespace
}  // namespace crew_test
