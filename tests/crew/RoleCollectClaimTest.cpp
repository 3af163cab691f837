/*
 * Follows the claim of a crew-set reward from the owned members through to everything it sets off:
 * the grant, the save, the claim event and the reward windows. The fixture fills two sets, loads
 * the claim record and listens for the event, while a recorder notes windows as text. Events and
 * windows are handed over on reading, so a second read shows only what is new.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "crew/RegisterRoleCollectTypes.h"
#include "crew/RoleCollectManager.h"
#include "crew/RoleCollectSave.h"
#include "tests/crew/CrewParts.h"
#include "tests/data/RewardWindowsSupport.h"

namespace crew_test {
namespace {

using Lines = std::vector<std::string>;

class RoleCollectClaimTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);

  RoleCollectClaimTest() {
    tv::crew::RegisterRoleCollectTypes();
    // Set 501 rewards a crew member not owned yet, set 502 one that its owner already has.
    world.Fill(data.tables->roleCollectList,
               data_test::Table({"collectId\tcollectName\troles\treward\tskillId\tdesc",
                                 "501\t海盗团\t10001|10002|10003\t10004,1;1,100\t1003\t",
                                 "502\t炮手\t10004\t10001,2;1,50\t1004\t"}));
    // The claim record is a static that outlives a single test, so it is loaded again here, once
    // the set table is filled.
    tv::RoleCollectSave::self.Load();
    reward_windows_test::RewardWindowsRecorder::BootWindowManager(runtime(), data_test::SourceDir());
    Frames(1);
    tv::EventComponent::instance->Subscribe(
        tv::RoleCollectEventArgs::EventId,
        engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>::FromFunction(
            [this](const std::any& sender, const std::shared_ptr<tv::GameEventArgs>& e) {
              const auto* claimed = dynamic_cast<const tv::RoleCollectEventArgs*>(e.get());
              ASSERT_NE(claimed, nullptr);
              // The sender must be the very set object the manager holds for this id, not a copy,
              // so the pointers are compared.
              EXPECT_EQ(std::any_cast<tv::DataRoleCollect*>(sender), &Collect(claimed->collectId));
              claims_.push_back(claimed->collectId);
            }),
        false);
    log().Clear();
  }

  tv::DataRoleCollect& Collect(int32_t collectId) {
    return *tv::FrameworkEntry::GetModule<tv::RoleCollectManager>()->GetRoleCollect(collectId);
  }
  // Runs an update first, so that an event held until then reaches the subscriber, and empties the
  // list on the way out.
  std::vector<int32_t> Claims() {
    tv::FrameworkEntry::Update(0, 0);
    return std::exchange(claims_, {});
  }
  // The version goes up with a save, so it tells how many were made: 0 before a claim, 1 after.
  int64_t Saved() { return saves.manager()->GetGameSaveDataVersion(tv::EGameSaveType::RoleCollect); }

  reward_windows_test::RewardWindowsRecorder windows_;
  std::vector<int32_t> claims_;
};

TEST_F(RoleCollectClaimTest, AClaimGrantsRevealsFliesSavesAndAnnouncesOnce) {
  crew.Own(10001);
  crew.Own(10002);
  crew.Own(10003);
  ASSERT_TRUE(Collect(501).CanClaim());
  const int32_t gold = data.user().GetGold();

  Collect(501).CalimReward();
  EXPECT_TRUE(Collect(501).IsGet());
  EXPECT_TRUE(data.roster().HaveRole(10004));
  ASSERT_FALSE(data.analytics->crews.empty());
  EXPECT_EQ(data.analytics->crews.back().propId, 10004);
  EXPECT_EQ(data.analytics->crews.back().source, tv::PropSource::RoleCollect);
  EXPECT_EQ(data.user().GetGold(), gold + 100);
  EXPECT_EQ(Saved(), 1);
  EXPECT_NE(saves.Stored(tv::EGameSaveType::RoleCollect).find(R"("501":{"isGet":1})"), std::string::npos);
  EXPECT_EQ(Claims(), std::vector<int32_t>{501});
  // The reveal of the new member comes first and alone; the flying rewards wait until it is
  // closed.
  EXPECT_EQ(windows_.Take(), Lines{"Reveal [10004]"});
  ASSERT_TRUE(windows_.CloseReveal());
  EXPECT_EQ(windows_.Take(), Lines{"Fly [10004,1|1,100] 0 (0,0)"});

  // A second claim must leave no trace at all: no gold, no save, no event and no window.
  Collect(501).CalimReward();
  EXPECT_EQ(data.user().GetGold(), gold + 100);
  EXPECT_EQ(Saved(), 1);
  EXPECT_TRUE(Claims().empty());
  EXPECT_TRUE(windows_.Take().empty());
}

TEST_F(RoleCollectClaimTest, ARewardMemberAlreadyOwnedArrivesAsFragmentsWithoutAReveal) {
  crew.Own(10004);
  crew.Own(10001);
  Collect(502).CalimReward();
  // Both copies of 10001 turn into fragments, since the member is owned, and the window shows what
  // really arrived, 20001 and not 10001.
  EXPECT_EQ(data.props().GetPropCount(20001), 2);
  EXPECT_EQ(windows_.Take(), Lines{"Fly [20001,2|1,50] 0 (0,0)"});
}

TEST_F(RoleCollectClaimTest, AnIncompleteSetClaimsNothing) {
  crew.Own(10001);
  // Only one of the three members is owned, so the claim itself has to refuse, without the caller
  // asking CanClaim first.
  Collect(501).CalimReward();
  EXPECT_FALSE(Collect(501).IsGet());
  EXPECT_FALSE(data.roster().HaveRole(10004));
  EXPECT_EQ(Saved(), 0);
  EXPECT_TRUE(Claims().empty());
  EXPECT_TRUE(windows_.Take().empty());
}

}  // namespace
}  // namespace crew_test
