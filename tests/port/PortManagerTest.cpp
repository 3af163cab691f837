// The port module: production only once started, the output history, the buildings' levels and crew,
// the port's red dot with its debug lines, the port map on entering and leaving, and the additions the
// ship's totals take from the port.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PortFixture.h"
#include "data/PlayerPrefsUtil.h"
#include "engine/assets/AssetStore.h"
#include "engine/media/AudioManager.h"
#include "framework/Register.h"
#include "framework/UtilityAssembly.h"
#include "progression/FunctionManager.h"
#include "ship/DataCenterBoat.h"

namespace port_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using tv::EPortBuilding;

// Drives the port module through port() and its buildings, and reads back what it leaves in its
// fields, the log, the player prefs and the audio records. Production moves only when the test
// sets the clock and then runs a FrameworkEntry update, so a test chooses both the time that has
// passed and the frame that credits it. Logs and audio records pile up between steps, so a test
// clears them before the step whose output it wants to see alone.
class PortManagerTest : public PortTest {
 protected:
  // Turns the audio calls recorded since the last clear into short texts in their order, keeping
  // only category stops and music starts. It empties the records on the way out, so each call
  // reports only what happened after the one before.
  std::vector<std::string> Music() {
    std::vector<std::string> calls;
    engine::AudioManager& audio = runtime().Service<engine::AudioManager>();
    for (const engine::AudioRecord& record : audio.Records()) {
      if (record.call == engine::AudioCall::StopCategory) calls.push_back("stop " + record.category);
      if (record.call == engine::AudioCall::PlayMusic) calls.push_back("play " + record.cue);
    }
    audio.ClearRecords();
    return calls;
  }
};

TEST_F(PortManagerTest, NoBuildingProducesUntilInitHasRun) {
  // The clock goes an hour ahead before the first updates. A count of 0 therefore means that
  // production is held back, not that none was due.
  AtMs(kStart + 60 * 60000);
  for (int i = 0; i < 3; ++i) tv::FrameworkEntry::Update(0.1f, 0.1f);
  EXPECT_FLOAT_EQ(Building(EPortBuilding::Bakery).m_outputCount, 0);
  port().Init();
  tv::FrameworkEntry::Update(0.1f, 0.1f);
  // One update after Init credits the whole hour at once: 90 loaves over 60 minutes, or 1.5 a
  // minute.
  EXPECT_FLOAT_EQ(Building(EPortBuilding::Bakery).m_outputCount, 90);
  EXPECT_FLOAT_EQ(Building(EPortBuilding::Bank).m_outputCount, 12);
  tv::PortSave::self.Load();
  EXPECT_FALSE(port().m_init) << "a load stops production until the next Init";
}

// Each call adds to the item's amount and raises two counters, the item's own and the one under
// key 0, which counts the gains of all items. The amounts have no such total. The expected order
// is that of first insertion, so 0 stands between 1 and 3.
TEST_F(PortManagerTest, TheHistoryCountsEachItemAndAllGainsAndStopsAtTwoBillion) {
  port().AddOutputHistoryData(1, 150);
  port().AddOutputHistoryData(3, 20);
  EXPECT_THAT(crew_test::Entries(port().m_dicOutputAmount), ElementsAre(std::pair{1, 150}, std::pair{3, 20}));
  EXPECT_THAT(crew_test::Entries(port().m_dicOutputTimes),
              ElementsAre(std::pair{1, 1}, std::pair{0, 2}, std::pair{3, 1}));
  EXPECT_EQ(port().GetOutputHistoryTimes(0), 2);
  EXPECT_EQ(port().GetOutputHistoryAmount(7), 0);
  // 150 + 1,999,999,840 makes 1,999,999,990, and 50 more would pass the limit, so the amount stops
  // at 2,000,000,000. The capped call still counts as a gain, which makes three for item 1.
  port().AddOutputHistoryData(1, 1'999'999'840);
  port().AddOutputHistoryData(1, 50);
  EXPECT_EQ(port().GetOutputHistoryAmount(1), 2'000'000'000);
  EXPECT_EQ(port().GetOutputHistoryTimes(1), 3);
}

TEST_F(PortManagerTest, LevelsAddUpAndARecallFindsTheFirstBuildingHoldingTheMember) {
  EXPECT_EQ(port().GetBuildingTotalLevel(), 5);
  Building(EPortBuilding::Bakery).SetLevel(data.tables->portBuildingList.GetConfig(402));
  EXPECT_EQ(port().GetBuildingTotalLevel(), 6);
  tv::BaseRole& captain = crew.Own(10001);
  Building(EPortBuilding::Bakery).AddRole(captain, false);
  // Read after AddRole, so that the difference below is the recall's alone.
  const int64_t version = PortVersion();
  // RemoveRole is given only the crew member and has to find the building itself. It empties the
  // place, sets the member free and raises the version by exactly one.
  port().RemoveRole(captain);
  EXPECT_TRUE(Building(EPortBuilding::Bakery).roleList.empty());
  EXPECT_TRUE(captain.roleState.IsInState(tv::ERoleState::free));
  EXPECT_EQ(PortVersion(), version + 1);
}

TEST_F(PortManagerTest, TheRedDotAsksTheBuildingsThenTheShipAndLogsWhyWhileDebugging) {
  EXPECT_TRUE(port().HaveRedDot()) << "the bakery's next row asks nothing";
  EXPECT_THAT(log().Texts(engine::LogLevel::Error), IsEmpty());
  port().SetDebugLog(true);
  EXPECT_TRUE(tv::PlayerPrefsUtil::GetBool(tv::PlayerPrefsUtil::PortDebugLog));
  // Dropping the module throws away its fields, so the one used after the load can have its debug
  // switch only from the player prefs.
  tv::FrameworkEntry::RemoveModule(
      tv::Utility::Assembly::GetType(tv::FrameworkEntry::ModuleTypeName(tv::PortManager::kClassName)));
  tv::PortSave::self.Load();
  ASSERT_TRUE(port().m_debugLog) << "a new module reads the switch";
  EXPECT_TRUE(port().HaveRedDot());
  EXPECT_THAT(log().Texts(engine::LogLevel::Error), ElementsAre("城镇红点：面包房1级可升级"));

  log().Clear();
  // Both buildings move up to rows that give no reason for a dot. The answer false also logs
  // nothing, since the check after the ship's turn finds a single line.
  Building(EPortBuilding::Bakery).SetLevel(data.tables->portBuildingList.GetConfig(402));
  Building(EPortBuilding::Museum).SetLevel(data.tables->portBuildingList.GetConfig(602));
  EXPECT_FALSE(port().HaveRedDot());
  tv::Register<tv::FunctionManager>();
  // The ship's first row leads to a second with condition 0, so the ship is now the one reason for
  // the dot.
  world.Fill(data.tables->boatList, "boatLevel\troomLevel\tlevelUpCondition\n1\t1\t0\n2\t2\t0\n");
  data.boat().Load();
  EXPECT_TRUE(port().HaveRedDot()) << "the ship can level up";
  EXPECT_THAT(log().Texts(engine::LogLevel::Error), ElementsAre("城镇红点：船只可升级"));

  port().SetDebugLog(false);
  port().DebugLog("quiet");
  EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "quiet"));
}

TEST_F(PortManagerTest, TheFirstEntryMakesTheMapEveryEntryShowsItAndShutdownDestroysIt) {
  runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "tests" / "fixtures" / "port");
  // The result is dropped on purpose: the call clears what was recorded earlier, so the next one
  // holds only the sounds of entering.
  Music();
  port().Into();
  tv::PortMap* map = port().GetPortMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->GetObject().IsActiveSelf());
  EXPECT_THAT(Music(), ElementsAre("stop music", "play bgm_port"));
  port().Leave();
  // Leaving only hides the map. The object stays, which is why the second entry can show the same
  // pointer again.
  EXPECT_FALSE(map->GetObject().IsActiveSelf());
  EXPECT_THAT(Music(), ElementsAre("stop music", "play bgm_navigation"));
  port().Into();
  EXPECT_EQ(port().GetPortMap(), map) << "made once";
  EXPECT_TRUE(map->GetObject().IsActiveSelf());

  // The raw pointer can't tell whether its object still lives, but a Ref turns false once the
  // object is destroyed. It is taken before Shutdown, and a frame runs before it is asked.
  const engine::Ref<tv::PortMap> kept(map);
  port().Shutdown();
  Frames(1);
  EXPECT_FALSE(kept) << "destroyed";
  EXPECT_EQ(port().GetPortMap(), nullptr);
}

TEST_F(PortManagerTest, TheShipsTotalsTakeThePortsAdditionsAsFlatBonusesEvenWithoutCrew) {
  data.boat().Load();
  // No crew is owned here, so the attack of 10 can come only from the port. Reading with at() also
  // demands that Hp has an entry of 0, because a missing key would throw.
  const auto effects = data.boat().GetTeamEffects();
  EXPECT_EQ(effects.at(tv::ESkillEffect::Attack), 10) << "the bank's attack +10";
  EXPECT_EQ(effects.at(tv::ESkillEffect::Hp), 0);
}

}  // namespace
}  // namespace port_test
