// One port building: production and collection, the hourly output and quick production, the daily
// diamond count, the upgrade's conditions, build, finish price and entry, the dispatched crew with the
// active effect, and the battle additions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "PortFixture.h"
#include "data/ConfigNeighbours.h"
#include "engine/media/AudioManager.h"
#include "port/UIPortBuildingDispathRole.h"
#include "ship/UIPortBuildingDispatchTopPanel.h"

namespace port_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using tv::EPortBuilding;
using C = tv::EPortBuildingShortCondition;

// Equal to outputCycle of the level 1 and 2 rows of Bank and Bakery, so kStart + n * kCycle lies
// exactly n production cycles after the clocks start. One hour holds 60 of them.
constexpr int64_t kCycle = 60000;

// GoogleTest builds a new fixture object for each test, so rows edited, levels set and crew
// dispatched in one test don't reach the next.
class PortBuildingTest : public PortTest {
 protected:
  tv::PortBuilding& bank() { return Building(EPortBuilding::Bank); }
  tv::PortBuilding& bakery() { return Building(EPortBuilding::Bakery); }
  // A copy of the building's row changed by `edit`, made the building's row.
  template <class Edit>
  void EditRow(tv::PortBuilding& building, Edit edit) {
    // Works on a copy because m_config points at a shared row. Editing that row in place would
    // also change what later lookups by id return. The building must already have a row, since it
    // is dereferenced here.
    auto row = std::make_shared<tv::ConfigPortBuilding>(*building.m_config);
    edit(*row);
    building.m_config = row;
  }
  // std::get throws std::bad_variant_access on an item of another alternative, so pass in lists
  // that hold building rows, such as the one under C::Pre.
  std::vector<int32_t> RowIds(const std::vector<tv::PortBuilding::ShortItem>& items) {
    std::vector<int32_t> ids;
    for (const auto& item : items) ids.push_back(std::get<tv::PortBuilding::RowPtr>(item)->buildingId);
    return ids;
  }
  // Keeps the iteration order of the conditions, so an ElementsAre on the result checks their
  // order as well as their presence.
  std::vector<C> Kinds(const tv::PortBuilding::ShortConditions& shorts) {
    std::vector<C> kinds;
    for (const auto& [kind, items] : shorts) kinds.push_back(kind);
    return kinds;
  }
  // The cues played since the last call. Reading clears the records of other audio calls too, so a
  // bare call serves to drop what earlier steps played.
  std::vector<std::string> Sounds() {
    std::vector<std::string> cues;
    for (const engine::AudioRecord& record : runtime().Service<engine::AudioManager>().Records())
      if (record.call == engine::AudioCall::PlaySound) cues.push_back(record.cue);
    runtime().Service<engine::AudioManager>().ClearRecords();
    return cues;
  }
};

TEST_F(PortBuildingTest, WholeCyclesProduceAndAFullStoreKeepsItsClockUntilItIsCollected) {
  // The extra 500 ms are less than a cycle. The bakery's clock moves by whole cycles to kStart +
  // 600,000 and so keeps this remainder for the next cycle.
  AtMs(kStart + 10 * kCycle + 500);
  bakery().Update();
  bank().Update();
  EXPECT_FLOAT_EQ(bakery().m_outputCount, 15);
  EXPECT_EQ(bakery().m_outputLastTime, kStart + 10 * kCycle) << "ten cycles on";
  // Ten cycles at 1.5 would give 15, but the store holds 12, which eight cycles already fill. The
  // Output event reports the 12 added, not the 15 produced.
  EXPECT_FLOAT_EQ(bank().m_outputCount, 12) << "stops at the store's capacity";
  EXPECT_EQ(bank().m_outputLastTime, kStart) << "a full store's clock waits";
  EXPECT_THAT(PortEvents(), ElementsAre("Output(4,15)", "Output(5,12)"));
  AtMs(kStart + 30 * kCycle);
  // The store is already full, so nothing is added and no Output event goes out, although twenty
  // more cycles have passed.
  bank().Update();
  EXPECT_THAT(PortEvents(), IsEmpty());

  Sounds();
  bank().GetOutputReward();
  EXPECT_FLOAT_EQ(bank().m_outputCount, 0);
  // A full store restarts its clock at the collection. Left at kStart, the clock would let the
  // next Update credit the thirty waiting cycles at once and refill the store.
  EXPECT_EQ(bank().m_outputLastTime, kStart + 30 * kCycle) << "restarted at the collection";
  EXPECT_EQ(bank().m_outputLastGetTime, kStart + 30 * kCycle);
  EXPECT_EQ(data.user().GetGold(), 12);
  EXPECT_EQ(port().GetOutputHistoryAmount(1), 12);
  EXPECT_THAT(PortEvents(), ElementsAre("GetOutput(5,12,3)"));
  EXPECT_THAT(Sounds(), ElementsAre("ui_port_gold"));
  // Looks for the start of the bank's entry, keyed by its type 5, in the stored record. It shows
  // that the collection was saved with the new clock and the emptied store.
  EXPECT_NE(StoredPort().find(R"("5":{"id":501,"upgradeEndTime":0,"outputLastTime":)" +
                              std::to_string(kStart + 30 * kCycle) + R"(,"outputCount":0,)"),
            std::string::npos)
      << StoredPort();

  // 7.6 pays out 7 units of item 3 and leaves 0.6. EXPECT_NEAR is needed because 7.6f - 7 isn't
  // exactly 0.6f.
  bakery().m_outputCount = 7.6f;
  bakery().GetOutputReward();
  EXPECT_NEAR(bakery().m_outputCount, 0.6f, 1e-5) << "the fraction stays";
  // The time is now kStart + 30 cycles, but 7.6 of 100 is no full store. Moving the clock here
  // would lose the twenty cycles not yet credited by an Update.
  EXPECT_EQ(bakery().m_outputLastTime, kStart + 10 * kCycle) << "a store below capacity keeps its clock";
  EXPECT_THAT(Sounds(), ElementsAre("ui_port_food"));
  EXPECT_EQ(data.props().GetPropCount(3), 7);
  const int64_t version = PortVersion();
  // The 0.6 left has a whole part of 0, so the call ends without a save, which the unchanged
  // version shows.
  bakery().GetOutputReward();
  EXPECT_EQ(PortVersion(), version) << "less than one unit: nothing";
}

TEST_F(PortBuildingTest, ARowWithoutACycleProducesNothingAndItsHourIsZero) {
  // The cycle length divides the elapsed time, so a row with 0 has to be caught before the
  // division.
  EditRow(bakery(), [](tv::ConfigPortBuilding& row) { row.outputCycle = 0; });
  AtMs(kStart + 100 * kCycle);
  bakery().Update();
  EXPECT_FLOAT_EQ(bakery().m_outputCount, 0);
  EXPECT_EQ(tv::PortManager::GetHourOutput(*bakery().m_config), 0);
  // A negative cycle counts as no production too, rather than giving a negative hourly output.
  EXPECT_EQ(tv::PortManager::GetHourOutput(-60000, 1.5f), 0);
  EXPECT_EQ(tv::PortManager::GetHourOutput(60000, 0), 0);
  // 3,600,000 / 60,000 = 60 cycles an hour, times 1.5 gives 90.
  EXPECT_EQ(tv::PortManager::GetHourOutput(60000, 1.5f), 90);
}

TEST_F(PortBuildingTest, QuickProductionGrantsHoursOfTheTruncatedHourlyOutputAndLeavesTheStore) {
  EditRow(bank(), [](tv::ConfigPortBuilding& row) {
    // 3,600,000 / 7,000 is 514.28..., chosen so that truncating before or after the multiplication
    // by hours gives different totals.
    row.outputCycle = 7000;  // 514.28... an hour
    row.outputCount = 1;
  });
  crew.Give(10, 1);
  bank().m_outputCount = 3;
  // Spends one of item 10 for four hours of output. The hour is truncated first: 514 * 4 = 2056,
  // while 514.28... * 4 would truncate to 2057.
  bank().PayOutputReward(10, 1, 4);
  EXPECT_EQ(data.props().GetPropCount(10), 0);
  EXPECT_EQ(data.user().GetGold(), 2056) << "514 × 4, not 2057";
  // The 3 units in the store and the production clock are untouched, so quick production neither
  // collects nor delays the normal output.
  EXPECT_FLOAT_EQ(bank().m_outputCount, 3);
  EXPECT_EQ(bank().m_outputLastTime, kStart);
  // The last number is the event's propSource, not the four hours paid for. An ordinary collection
  // reports 3 there.
  EXPECT_THAT(PortEvents(), ElementsAre("GetOutput(5,2056,4)"));
  EXPECT_EQ(port().GetOutputHistoryTimes(0), 1);
}

TEST_F(PortBuildingTest, DiamondQuickProductionsCountPerUtcDayWithTheMonthCardsExtra) {
  bank().m_diamondPayOutputTimes = 2;
  // This time is in seconds, unlike the millisecond production clock. One second before the day
  // starts is enough to make the two stored uses belong to yesterday.
  bank().m_diamondPayOutputLastTime = data_test::kDay - 1;  // yesterday
  EXPECT_EQ(bank().GetDiamondPayOutTimes(), 0);
  EXPECT_EQ(bank().GetRemainDiamondPayOutputTimes(), 3);
  // Starts from today's count of 0, so the stored 2 becomes 1 and not 3, and the time moves to
  // now.
  bank().AddDiamondPayOutTimes();
  EXPECT_EQ(bank().m_diamondPayOutputTimes, 1);
  EXPECT_EQ(bank().m_diamondPayOutputLastTime, data.Now());
  EXPECT_EQ(bank().GetRemainDiamondPayOutputTimes(), 2);
  // The card is valid for another 60 seconds and adds 3 uses to the daily 3. With one spent, 3 + 3
  // - 1 = 5 remain.
  data.user().m_monthCardExpireTime = data.Now() + 60;
  EXPECT_EQ(bank().GetRemainDiamondPayOutputTimes(), 5);
  EXPECT_EQ(bank().GetVipDiamondPayOutputTimes(), 3);
  EXPECT_EQ(Building(EPortBuilding::Museum).GetRemainDiamondPayOutputTimes(), 0) << "produces nothing";
  const int64_t version = PortVersion();
  bank().ResetDiamondPayOutTimes();
  EXPECT_EQ(bank().GetDiamondPayOutTimes(), 0);
  // The reset writes the port save exactly once.
  EXPECT_EQ(PortVersion(), version + 1);
}

TEST_F(PortBuildingTest, TheConditionsOfTheNextRowComeInTheirOrderAndEveryShortPrerequisiteIsListed) {
  data.user().m_iLevel = 1;
  tv::PortBuilding::ShortConditions shorts = bank().GetShortCondition();
  // Gold and item 10 are short as well, but they don't show up here: the cost is checked apart
  // from these conditions, by HaveEnoughProp.
  EXPECT_THAT(Kinds(shorts), ElementsAre(C::Level, C::Pre));
  EXPECT_EQ(std::get<int32_t>(shorts.at(C::Level).front()), 3);
  EXPECT_THAT(RowIds(shorts.at(C::Pre)), ElementsAre(102));

  tv::PortBuilding& dock = Building(EPortBuilding::Shipyard);
  log().Clear();
  shorts = dock.GetShortCondition();
  // Row 202 names 999, 102, 502 and 998. A missing row doesn't stop the search, so the short
  // prerequisites on both sides of it are listed, and Error stands beside Pre.
  EXPECT_THAT(Kinds(shorts), ElementsAre(C::Pre, C::Error, C::Task, C::MainStage));
  EXPECT_THAT(RowIds(shorts.at(C::Pre)), ElementsAre(102, 502)) << "both short, in the row's order";
  EXPECT_THAT(shorts.at(C::Error), ElementsAre(tv::PortBuilding::ShortItem{std::string("未找到建筑配置999")}))
      << "the first missing row";
  EXPECT_EQ(std::get<std::shared_ptr<const tv::ConfigMainTask>>(shorts.at(C::Task).front())->taskId, 7002);
  EXPECT_EQ(std::get<std::shared_ptr<const tv::ConfigMainStage>>(shorts.at(C::MainStage).front())->id, 8002);
  // A repeated call adds no new warnings. The Error item names 999 alone, but 998 is logged too,
  // so the log is where to find the full set of missing rows.
  dock.GetShortCondition();
  EXPECT_THAT(log().Texts(engine::LogLevel::Warning), ElementsAre("未找到建筑配置999", "未找到建筑配置998"))
      << "each logged once";

  const int32_t taskIndex = data.tables->mainTaskList.GetConfig(7002)->index;
  // The completed index equals the task's own index, which already counts as done: the comparison
  // includes the task itself.
  runtime().Service<tv::ConfigNeighbours>().mainTaskCompleteIndex = [taskIndex] { return taskIndex; };
  tv::DataCenterMainStage& stages = *data.dataCenter->m_dataCenterMainStage;
  stages.SaveString(R"({"completeIndex":)" +
                    std::to_string(data.tables->mainStageList.GetConfig(8002)->index) + "}");
  // The stage progress is read from the stored text, so Load has to follow SaveString before the
  // condition is asked again.
  stages.Load();
  // Lobby now meets 102, but the bank is still at 501, below 502, so Pre stays short. The missing
  // rows keep Error in the list.
  Building(EPortBuilding::Lobby).SetLevel(data.tables->portBuildingList.GetConfig(102));
  EXPECT_THAT(Kinds(dock.GetShortCondition()), ElementsAre(C::Pre, C::Error));

  // Rows the conditions name but the tables lack: those conditions are not asked.
  dock.SetLevel(data.tables->portBuildingList.GetConfig(202));
  log().Clear();
  // Row 203 names task 7999 and stage 8999, neither of which exists. They don't block the upgrade
  // and aren't reported as Error; two warnings over both calls are the trace they leave.
  EXPECT_THAT(Kinds(dock.GetShortCondition()), IsEmpty());
  dock.GetShortCondition();
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 2u);

  // Row 203 has upgradeId 0, so there is no next row whose conditions could be asked.
  dock.SetLevel(data.tables->portBuildingList.GetConfig(203));
  shorts = dock.GetShortCondition();
  EXPECT_THAT(Kinds(shorts), ElementsAre(C::Max)) << "the top level: Max alone";
  EXPECT_THAT(shorts.at(C::Max), IsEmpty());
  EXPECT_FALSE(dock.CanUpgrade());
}

TEST_F(PortBuildingTest, AnUpgradeBuildsForItsTimeWithoutProducingAndIsEnteredWithAFreshClock) {
  data.user().m_iLevel = 3;
  // Together with player level 3 this meets every condition of row 502 except its cost of 100 gold
  // and two of item 10.
  Building(EPortBuilding::Lobby).SetLevel(data.tables->portBuildingList.GetConfig(102));
  EXPECT_TRUE(bank().GetShortCondition().empty());
  EXPECT_FALSE(bank().HaveEnoughProp());
  data.user().AddGold(100, tv::PropSource::None);
  EXPECT_FALSE(bank().CanUpgrade()) << "the items too";
  crew.Give(10, 2);
  EXPECT_TRUE(bank().CanUpgrade());
  // Delivers and drops the events queued so far, so the later check sees those of the upgrade
  // alone. Clearing the SDK calls likewise makes BuildLevelUp the first one.
  PortEvents();
  sdk_->ClearCalls();

  EXPECT_TRUE(bank().StartUpgrade(*bank().GetNextConfig()));
  EXPECT_EQ(bank().m_upgradeEndTime, kStart + 120000);
  // 600,000 ms have passed while the build takes 120,000, so it has been finished for eight
  // cycles. Those cycles yield nothing either, as the new level isn't entered yet.
  AtMs(kStart + 10 * kCycle);
  bank().Update();
  EXPECT_FLOAT_EQ(bank().m_outputCount, 0) << "no production while building, nor once built";
  EXPECT_TRUE(bank().EnterUpgrade());
  EXPECT_EQ(bank().m_config->buildingId, 502);
  EXPECT_EQ(bank().m_upgradeEndTime, 0);
  // The clock starts at the entry, not at the end of the build, so the wait before entering isn't
  // credited to the new level.
  EXPECT_EQ(bank().m_outputLastTime, kStart + 10 * kCycle);
  EXPECT_THAT(PortEvents(), ElementsAre("Upgrade(5,2)"));
  ASSERT_GE(sdk_->Calls().size(), 1u);
  EXPECT_NE(sdk_->Calls().front().arguments.find(R"("name":"BuildLevelUp","properties":{"build_id":502)"),
            std::string::npos);
  EXPECT_NE(StoredPort().find(R"({"id":502,)"), std::string::npos);
  EXPECT_FALSE(bank().EnterUpgrade()) << "no build under way";

  bank().StartUpgrade(*bank().GetNextConfig());  // 60,000 ms
  // Row 503 needs 60,000 ms and no time has passed, so an unfinished build can't be entered.
  EXPECT_FALSE(bank().EnterUpgrade());
  // The prices fit whole seconds first, then 5 diamonds for each minute begun: 61 s gives two
  // minutes and 10, 60.5 s truncates to 60 s and 5, and 999 ms to 0 s and 0.
  for (const auto& [left, price] :
       std::vector<std::pair<int64_t, int32_t>>{{61000, 10}, {60500, 5}, {999, 0}}) {
    bank().m_upgradeEndTime = kStart + 10 * kCycle + left;
    EXPECT_EQ(bank().GetUpgradeDiamondPrice(), price) << left;
  }
  // The loop leaves 999 ms at a price of 0, so this needs no diamonds. The build can then be
  // entered without moving the time.
  bank().PayDiamondUpgrade();
  EXPECT_TRUE(bank().EnterUpgrade());
  EXPECT_EQ(bank().m_config->level, 3);
}

TEST_F(PortBuildingTest, DispatchedCrewRaiseOutputAndStoreAndAllSeatsAtTheLevelSwitchTheActiveEffectOn) {
  tv::BaseRole& captain = crew.Own(10001);  // tags 5 and 6
  tv::BaseRole& cook = crew.Own(10002);
  tv::BaseRole& gunner = crew.Own(10004);  // tag 6 only
  captain.roleLevel = 12;
  cook.roleLevel = 9;
  // The bank takes crew with tag 5. A refused member stays free and raises no Dispatch event,
  // which is why two events, not three, follow below.
  bank().AddRole(gunner, true);
  EXPECT_TRUE(bank().roleList.empty()) << "without the tag";
  EXPECT_TRUE(gunner.roleState.IsInState(tv::ERoleState::free));
  bank().AddRole(captain, true);
  bank().AddRole(cook, false);
  EXPECT_THAT(PortEvents(), ElementsAre("Dispatch", "Dispatch"));
  EXPECT_TRUE(cook.roleState.IsInState(tv::ERoleState::port));
  EXPECT_TRUE(bank().IsRoleMax());
  EXPECT_FALSE(bank().IsActiveEffect()) << "levels 12 and 9";
  // 1.5 + 2 * 0.5 = 2.5 a cycle, and 12 + 2 * 4 = 20 for the store. The seat bonuses apply whether
  // or not the active effect is on.
  EXPECT_FLOAT_EQ(bank().GetOutputSpeed(), 2.5f);
  EXPECT_EQ(bank().GetOutputMax(), 20);
  // The required level 10 is inclusive and holds for each seat. The effect then adds 1 to the
  // speed, 3 to the store and 100 to battle effect 8, beside the row's own 10 on effect 1.
  cook.roleLevel = 10;
  EXPECT_TRUE(bank().IsActiveEffect()) << "levels 12 and 10";
  EXPECT_FLOAT_EQ(bank().GetOutputSpeed(), 3.5f);
  EXPECT_EQ(bank().GetOutputMax(), 23);
  tv::OrderedMap<int32_t, int64_t> addition;
  bank().GetBattleAddition(addition);
  EXPECT_EQ(addition.at(1), 10);
  EXPECT_EQ(addition.at(8), 100);

  bank().RemoveRole(cook, true);
  EXPECT_TRUE(cook.roleState.IsInState(tv::ERoleState::free));
  // The captain alone is at level 12, but with a seat empty the active effect gives nothing.
  EXPECT_EQ(bank().GetActiveValue(1), 0);
  bank().RemoveAllRoles();
  EXPECT_TRUE(captain.roleState.IsInState(tv::ERoleState::free));
  EXPECT_FLOAT_EQ(bank().GetOutputSpeed(), 1.5f);
}

// A lowered seat count (or an edited save) leaves more crew than seats.
TEST_F(PortBuildingTest, ABuildingHoldingMoreCrewThanSeatsTakesNoMore) {
  for (const int32_t roleId : {10001, 10002, 10003}) crew.Own(roleId);
  bank().AddRole(Member(10001), true);
  bank().AddRole(Member(10002), true);
  // Lowered after both members are in, because the second AddRole would be refused with one seat.
  // Two of one must still count as full: a test for equality would let 10003 in.
  EditRow(bank(), [](tv::ConfigPortBuilding& row) { row.roleMax = 1; });
  EXPECT_TRUE(bank().IsRoleMax());
  bank().QuickAddRole();
  EXPECT_THAT(bank().roleList, ElementsAre(10001, 10002));
  EXPECT_TRUE(Member(10003).roleState.IsInState(tv::ERoleState::free));
}

TEST_F(PortBuildingTest, ADispatchSlotRecallsOnlyTheCrewAtItsOwnIndexWithASave) {
  for (const int32_t roleId : {10001, 10002}) crew.Own(roleId);
  bank().AddRole(Member(10001), true);
  bank().AddRole(Member(10002), true);
  auto* slot = runtime().CreateObject("Slot")->AddComponent<tv::UIPortBuildingDispathRole>();
  slot->portBuilding = port().m_buildingDic.at(static_cast<int32_t>(EPortBuilding::Bank));
  // Indexes start at 0, so with two members index 2 is the first one past the end of the list.
  slot->m_iIndex = 2;
  const int64_t version = PortVersion();
  slot->RemoveRole();
  EXPECT_THAT(bank().roleList, ElementsAre(10001, 10002)) << "an empty slot recalls nobody";
  slot->m_iIndex = 1;
  slot->RemoveRole();
  EXPECT_THAT(bank().roleList, ElementsAre(10001));
  EXPECT_TRUE(Member(10002).roleState.IsInState(tv::ERoleState::free));
  // The version was read before both recalls, so this shows a save but not how many there were.
  EXPECT_GT(PortVersion(), version);
}

TEST_F(PortBuildingTest, TheDispatchHeaderOffersTheBuildingsCrewMatchingFirstAndShowsItsOutputIcon) {
  for (const int32_t roleId : {10001, 10002, 10003, 10004}) crew.Own(roleId);
  engine::Object* object = runtime().CreateObject("Header");
  auto* header = object->AddComponent<tv::UIPortBuildingDispatchTopPanel>();
  header->imgMoney = engine::Ref<engine::Object>(runtime().CreateObject("Money", object));
  header->imgBread = engine::Ref<engine::Object>(runtime().CreateObject("Bread", object));
  // Hidden first, so that the active state checked after ShowPanel comes from that call.
  header->HidePanel();
  header->ShowPanel(port().m_buildingDic.at(static_cast<int32_t>(EPortBuilding::Museum)));
  EXPECT_TRUE(object->IsActiveSelf());
  // The museum has outputType 0, so no icon fits and neither is switched.
  EXPECT_TRUE(header->imgMoney->IsActiveSelf() && header->imgBread->IsActiveSelf()) << "left as they are";
  header->ShowPanel(port().m_buildingDic.at(static_cast<int32_t>(EPortBuilding::Bakery)));
  EXPECT_FALSE(header->imgMoney->IsActiveSelf());
  header->ShowPanel(port().m_buildingDic.at(static_cast<int32_t>(EPortBuilding::Bank)));
  EXPECT_EQ(header->GetPortBuilding().get(), &bank());
  EXPECT_TRUE(header->imgMoney->IsActiveSelf());
  EXPECT_FALSE(header->imgBread->IsActiveSelf());

  std::vector<tv::BaseRole*> all = {&Member(10004), &Member(10003), &Member(10002), &Member(10001)};
  // The expected order comes from the shared sort over the matching crew, so this test pins the
  // grouping and not the capacity order itself.
  const std::vector<tv::BaseRole*> matching = tv::DataCenterRole::GetSortedRoles(
      {&Member(10003), &Member(10002), &Member(10001)}, tv::ERoleSortType::Capacity);
  std::vector<tv::BaseRole*> expected = matching;
  expected.push_back(&Member(10004));
  EXPECT_EQ(header->GetSortedRoles(all, tv::ERoleSortType::Capacity), expected) << "10004 lacks tag 5";
  EXPECT_FALSE(header->IsRoleMatch(Member(10004)));
  EXPECT_FALSE(header->IsRecommendRole(Member(10001)));

  EXPECT_THAT(header->GetAvailableRoles(),
              ::testing::UnorderedElementsAre(&Member(10001), &Member(10002), &Member(10003)));
  header->FastFormation();
  EXPECT_EQ(bank().roleList.size(), 2u) << "the bank's two seats";
  // Three own tag 5 and two took seats, which leaves one.
  EXPECT_EQ(header->GetAvailableRoles().size(), 1u) << "the dispatched are not free";
  header->HidePanel();
  EXPECT_FALSE(object->IsActiveSelf());
}

TEST_F(PortBuildingTest, OneTapDispatchTakesTheSortedFreeCrewUpToTheSeatsAndSavesOnce) {
  // Level down, quality up, power down, stars down. Tag 6 for the bakery.
  world.Fill(
      data.tables->roleList,
      data_test::Table({"roleId\troleName\tlistLabel\tbasicAttackValue\tbasicHPValue\tquality",
                        "10011\ta\t6\t0\t500\t3", "10012\tb\t6\t0\t120\t1", "10013\tc\t6\t0\t10\t5",
                        "10014\td\t6\t0\t300\t1", "10015\te\t6\t0\t100\t1", "10016\tf\t5\t0\t900\t1"}));
  for (const int32_t roleId : {10011, 10012, 10013, 10014, 10015, 10016}) crew.Own(roleId).roleLevel = 5;
  Member(10013).roleLevel = 7;
  Member(10015).roleStarLevel = 2;  // 120 as well
  ASSERT_EQ(Member(10015).GetPower(), Member(10012).GetPower());
  std::vector<int32_t> sorted;
  for (const tv::BaseRole* role : bakery().GetSortedRoles()) sorted.push_back(role->Id);
  // 10013 leads by level. At level 5, quality 1 comes before the 3 of 10011 in spite of its higher
  // power. 10014 wins by power, and stars settle the tie of 10015 and 10012. 10016 lacks tag 6.
  EXPECT_THAT(sorted, ElementsAre(10013, 10014, 10015, 10012, 10011));

  const int64_t version = PortVersion();
  bakery().QuickAddRoles();
  EXPECT_THAT(bakery().roleList, ElementsAre(10013, 10014, 10015));
  // Three members join in one save, not one save each.
  EXPECT_EQ(PortVersion(), version + 1);
  bakery().RemoveRole(Member(10014), false);
  // The recalled 10014 is again the first free member in the sorted order, ahead of 10012. It
  // joins at the end of the list, not in its old place.
  bakery().QuickAddRole();
  EXPECT_THAT(bakery().roleList, ElementsAre(10013, 10015, 10014));
}

// Two buildings each giving the whole int range of one effect.
TEST_F(PortBuildingTest, BattleAdditionsOfTheBuildingsAddUpInSixtyFourBitsAndStopAtTheIntLimit) {
  EXPECT_THAT(crew_test::Entries(port().GetBattleAddition()), ElementsAre(std::pair{1, 10}));
  const auto huge = [](tv::ConfigPortBuilding& row) {
    // Each entry is an effect id and its value. Two buildings give 2 * 2,147,483,647 =
    // 4,294,967,294, which overflows 32 bits, so the sum needs 64 bits before it is cut to the int
    // limit.
    row.battleAddition =
        std::vector<tv::IntArray>{std::vector<int32_t>{1, std::numeric_limits<int32_t>::max()}};
  };
  EditRow(bank(), huge);
  EditRow(Building(EPortBuilding::Museum), huge);
  EXPECT_THAT(crew_test::Entries(port().GetBattleAddition()),
              ElementsAre(std::pair{1, std::numeric_limits<int32_t>::max()}));
}

}  // namespace
}  // namespace port_test
