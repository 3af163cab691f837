// The game's analytics reports against the recording SDK: each event's keys in order with "new_user"
// last, the player properties that follow it, and the records' reporter that the inventory and the
// roster reach through the runtime.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "crew/DataCenterRole.h"
#include "data/ConfigAdventure.h"
#include "data/ConfigPort.h"
#include "data/ConfigShop.h"
#include "data/PlayerPrefsUtil.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/PlatformTestSupport.h"
#include "framework/EnumText.h"
#include "platform/AnalyticsTools.h"
#include "ship/DataCenterBoat.h"
#include "tests/data/DataParts.h"

namespace {

using engine::SdkCall;
using Calls = std::vector<std::string>;
using tv::AnalyticsTools;
using tv::PropSource;

// Fixture that joins a player's data, small item and role tables, the reporter and a recording
// SDK. The tests change the records or call a report, then compare Take() with a list of expected
// calls in exact order.
class AnalyticsReportsTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);

  AnalyticsReportsTest() {
    env_.Set("TESSILY_SDK_LOG", nullptr);
    // The two chests share type 18 and are counted together as boxes, while item 1003 of type 3 is
    // counted under its own id. The grant test needs both kinds.
    data.tables->propList.LoadContent(
        "propId\tpropName\tquality\ttype\n"
        "1003\t船长经验\t1\t3\n"
        "6001\t木宝箱\t1\t18\n"
        "6002\t铁宝箱\t2\t18\n"
        "5\t航海日志\t1\t3\n",
        runtime());
    // One role of quality 3 and two of quality 4. Role 10003 is in the table but is never put in
    // the roster, so a total that counted table rows would give 3 instead of 2.
    data.tables->roleList.LoadContent(
        "roleId\troleName\tquality\n10001\tAnne\t3\n10002\tBess\t4\n10003\tCora\t4\n", runtime());
    // The inventory finds the reporter through the runtime, so it must be installed before a test
    // grants anything. The SDK object is created as well, because the reports send nothing without
    // one.
    runtime().SetService<tv::IAnalyticsTools>(std::make_shared<tv::AnalyticsToolsService>(runtime()));
    sdk_ = &engine::AnalyticsSdk::Create(runtime());
    log().Clear();
  }

  // The SDK calls since the last look, each as its name and arguments.
  Calls Take() {
    Calls calls;
    for (const SdkCall& call : sdk_->Calls()) calls.push_back(call.name + " " + call.arguments);
    // Clearing after each look is what lets every expectation list only the calls of its own step.
    sdk_->ClearCalls();
    return calls;
  }
  // Takes the properties as bare JSON members, without braces; an empty text gives an empty
  // object. The app id is empty because this fixture creates the SDK directly and never starts it
  // with an id.
  static std::string Event(const std::string& name, const std::string& properties) {
    return R"(track {"name":")" + name + R"(","properties":{)" + properties + R"(},"app_id":""})";
  }
  // The time is read while the expectation is built, not when the event was sent, so the match
  // needs the world's clock to stand still during a test.
  std::string LastGameTime() {
    return R"(user_set {"properties":{"last_game_time":)" + std::to_string(data.Now()) + "}}";
  }
  static std::string UserSet(const std::string& properties) {
    return "user_set {\"properties\":{" + properties + "}}";
  }
  static std::string UserAdd(const std::string& properties) {
    return "user_add {\"properties\":{" + properties + "}}";
  }
  // Puts a role in the roster and, if asked, moves it into the formation. The hero totals count
  // both kinds, the formation count only the seated ones.
  void Seat(int32_t roleId, bool seated) {
    tv::BaseRole& role = data.dataCenter->m_dataCenterRole->dicRoles[roleId];
    role.Init(roleId);
    if (seated) role.roleState.SetRoleState(tv::ERoleState::formation);
  }

  platform_test::ScopedEnv env_;
  engine::AnalyticsSdk* sdk_ = nullptr;
};

// Each inventory change gives four calls: the event, the last game time, the count now held and
// the amount gained or used. Item 1003 goes 0 + 8 = 8, then 8 - 5 = 3. The chests go 2, then 2 + 1
// = 3, then 3 - 1 = 2, added up over both ids.
TEST_F(AnalyticsReportsTest, GrantsAndSpendsReportTheChangeThenTheItemCounts) {
  data.props().AddProp(1003, 8, PropSource::Trading);
  // A spend is also reported as AddProp, with a negative add_num of -5, but the player property
  // consumeProp1003 grows by a positive 5.
  data.props().DescProp(1003, 5, 0, PropSource::Trading);
  data.props().AddProp(6001, 2, PropSource::Sailing);
  data.props().AddProp(6002, 1, PropSource::Sailing);
  data.props().DescProp(6001, 1, 0, PropSource::Sailing_OpenBox);
  EXPECT_EQ(
      Take(),
      (Calls{
          Event("AddProp",
                R"("item_id":1003,"item_name":"船长经验","add_num":8,"source":"Trading","new_user":0)"),
          LastGameTime(),
          UserSet(R"("curProp1003":8)"),
          UserAdd(R"("getProp1003":8)"),
          Event("AddProp",
                R"("item_id":1003,"item_name":"船长经验","add_num":-5,"source":"Trading","new_user":0)"),
          LastGameTime(),
          UserSet(R"("curProp1003":3)"),
          UserAdd(R"("consumeProp1003":5)"),
          Event("AddProp",
                R"("item_id":6001,"item_name":"木宝箱","add_num":2,"source":"Sailing","new_user":0)"),
          LastGameTime(),
          UserSet(R"("curBox":2)"),
          UserAdd(R"("getBox":2)"),
          Event("AddProp",
                R"("item_id":6002,"item_name":"铁宝箱","add_num":1,"source":"Sailing","new_user":0)"),
          LastGameTime(),
          UserSet(R"("curBox":3)"),
          UserAdd(R"("getBox":1)"),
          Event(
              "AddProp",
              R"("item_id":6001,"item_name":"木宝箱","add_num":-1,"source":"Sailing_OpenBox","new_user":0)"),
          LastGameTime(),
          UserSet(R"("curBox":2)"),
          UserAdd(R"("consumeBox":1)")}));

  // No item-table row: the event only.
  AnalyticsTools::SendAddProp(runtime(), 2, "钻石", 30, PropSource::Infull);
  EXPECT_EQ(Take(),
            (Calls{Event("AddProp",
                         R"("item_id":2,"item_name":"钻石","add_num":30,"source":"Infull","new_user":0)"),
                   LastGameTime()}));
}

// The totals come from the roster and not from the number of reports: both roles are seated or
// added first, so the very first report already says 2.
TEST_F(AnalyticsReportsTest, CrewReportsCarryTheNameTextAndTheRosterTotals) {
  Seat(10001, true);
  Seat(10002, false);
  // Called through the interface, the way the records do it; these methods take no runtime, since
  // the service was given one when it was made.
  tv::IAnalyticsTools& reporter = *runtime().FindService<tv::IAnalyticsTools>();
  // Quality 4 adds the "total__ssr_hero" count, here 1, in front of the overall total. The quality
  // 3 report after it sends only "total_hero".
  reporter.SendAddCrew(10002, "人物", 4, PropSource::Init);
  reporter.SendAddCrew(10001, "人物", 3, PropSource::CrewBox_Gold);
  EXPECT_EQ(Take(), (Calls{Event("AddCrew", R"("item_id":10002,"item_num":"人物","add_num":1,"quality":4,)"
                                            R"("source":"Init","new_user":0)"),
                           LastGameTime(), UserSet(R"("total__ssr_hero":1,"total_hero":2)"),
                           Event("AddCrew", R"("item_id":10001,"item_num":"人物","add_num":1,"quality":3,)"
                                            R"("source":"CrewBox_Gold","new_user":0)"),
                           LastGameTime(), UserSet(R"("total_hero":2)")}));

  AnalyticsTools::UserSetFormationCount(runtime());
  EXPECT_EQ(Take(), (Calls{UserSet(R"("cur_formation":1)")}));
  // With the only seated role set free the count is 0, and then no call is made at all, rather
  // than one that sends 0.
  data.dataCenter->m_dataCenterRole->dicRoles[10001].roleState.SetRoleState(tv::ERoleState::free);
  AnalyticsTools::UserSetFormationCount(runtime());
  EXPECT_TRUE(Take().empty()) << "nobody seated";
}

// Runs one table over the single reports. The records set up first matter, because several reports
// take only an id or nothing and read the rest from the player's data.
TEST_F(AnalyticsReportsTest, EachEventSendsItsKeysAndItsPlayerProperties) {
  tv::ConfigPortBuilding bakery;
  bakery.buildingId = 4003;
  // The building type's name becomes part of the property key, "Bakery_lv", and the level is its
  // value; the event itself carries only the building id.
  bakery.type = static_cast<int32_t>(tv::EPortBuilding::Bakery);
  bakery.level = 3;
  tv::ConfigDungeon dungeon;
  dungeon.id = 20002;
  // The type ends up in the key as well: type 2 gives "dungeon_progress_2".
  dungeon.type = 2;
  data.dataCenter->m_dataCenterDungeon->CompleteDungeon(20001);
  data.dataCenter->m_dataCenterDungeon->CompleteDungeon(20002);
  data.dataCenter->m_dataCenterTrials->Complete(4, {});
  // The total of 11 stars goes to the player property, while the Trials event carries the 3 stars
  // passed for that one run.
  data.dataCenter->m_dataCenterTrials->SetTotalStar(11);
  tv::ConfigInfull product;
  product.payId = 801;
  product.USDPrice = 499;
  // The level reports have no level argument, so the 7 here and the boat level 5 below are what
  // they must pick up.
  data.user().m_iLevel = 7;
  data.dataCenter->m_dataCenterBoat->m_iBoatLevel = 5;

  // Holds a report as a callable, so that it runs inside the loop, together with the calls
  // expected after it.
  struct Case {
    const char* name;
    std::function<void()> report;
    Calls after;  // after the event's own last_game_time
    std::string properties;
  };
  // The result decides whether progress follows: Dungeon with 1 and Trials with 1 also set player
  // properties, while Dungeon with 2 and Trials with 0 send the event alone. TradingGoods reports
  // the price after the discount, 150 * 0.8 = 120. The callables hold references to the locals
  // above and must run before this test returns.
  const Case cases[] = {
      {"OpenBox",
       [&] { AnalyticsTools::SendOpenBox(runtime(), 6001, tv::ToText(tv::EBoxOpenSource::ShopCrew)); },
       {},
       R"("item_id":6001,"openType":"ShopCrew")"},
      {"BuildLevelUp",
       [&] { AnalyticsTools::SendBuildLevelUp(runtime(), bakery); },
       {UserSet(R"("Bakery_lv":3)")},
       R"("build_id":4003)"},
      {"Dungeon",
       [&] { AnalyticsTools::SendDungeon(runtime(), dungeon, 1); },
       {UserSet(R"("dungeon_progress_2":20002)")},
       R"("dungeon_id":20002,"result":1)"},
      {"Dungeon",
       [&] { AnalyticsTools::SendDungeon(runtime(), dungeon, 2); },
       {},
       R"("dungeon_id":20002,"result":2)"},
      {"BoatLevelUp",
       [&] { AnalyticsTools::SendBoatLevelUp(runtime()); },
       {UserSet(R"("boat_lv":5)")},
       R"("boat_lv":5)"},
      {"UserLevelUp",
       [&] { AnalyticsTools::SendUserLevelUp(runtime()); },
       {UserSet(R"("cur_lv":7)")},
       R"("lv":7)"},
      {"CompleteGuide", [&] { AnalyticsTools::SendCompleteGuide(runtime(), 105); }, {}, R"("guide_id":105)"},
      {"CompleteMainStage",
       [&] { AnalyticsTools::SendCompleteMainStage(runtime(), 12); },
       {UserSet(R"("cur_main_state":12)")},
       R"("stage_id":12)"},
      {"ChallengeMainStage",
       [&] { AnalyticsTools::SendChallengeMainStage(runtime(), 13, 2); },
       {},
       R"("stage_id":13,"result":2)"},
      {"CompleteMainTask",
       [&] { AnalyticsTools::SendCompleteMainTask(runtime(), 3004); },
       {UserSet(R"("cur_main_task":3004)")},
       R"("task_id":3004)"},
      {"StartInfull",
       [&] { AnalyticsTools::SendStartInfull(runtime(), product); },
       {},
       R"("payId":801,"price":499)"},
      {"InfullSuccess",
       [&] { AnalyticsTools::SendInfullSuccess(runtime(), product, "C-77"); },
       {},
       R"("payId":801,"price":499,"centerOrder":"C-77")"},
      {"TradingGoods",
       [&] { AnalyticsTools::SendTradingGoods(runtime(), 1003, 2, 1, 150, 0.8f); },
       {},
       R"("propId":1003,"propNum":2,"priceType":1,"priceNum":120,"discount":0.8)"},
      {"Trials",
       [&] { AnalyticsTools::SendTrials(runtime(), 4, 1, 3); },
       {UserSet(R"("trials_complete_index":4,"trials_total_star":11)")},
       R"("trials_id":4,"result":1,"star":3)"},
      {"Trials",
       [&] { AnalyticsTools::SendTrials(runtime(), 5, 0, 0); },
       {},
       R"("trials_id":5,"result":0,"star":0)"},
      {"GameTime",
       [&] { AnalyticsTools::SendGameTime(runtime(), 12.5f); },
       {UserAdd(R"("game_time":12.5)")},
       R"("game_time":12.5)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.report();
    // "new_user" is joined on with a leading comma, so each row needs at least one property of its
    // own; the events without any are checked after the loop.
    Calls expected{Event(c.name, c.properties + R"(,"new_user":0)"), LastGameTime()};
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(Take(), expected);
  }

  // The bare ones carry nothing, not even "new_user".
  AnalyticsTools::SendCreateAccount(runtime());
  AnalyticsTools::SendStartGame(runtime());
  AnalyticsTools::SendTest(runtime());
  EXPECT_EQ(Take(), (Calls{Event("CreateAccount", ""), LastGameTime(), Event("StartGame", ""), LastGameTime(),
                           Event("Test", ""), LastGameTime()}));
}

// The same report goes to a second service under another event name, "MainStage", and with every
// value as text: stage 12 becomes "12".
TEST_F(AnalyticsReportsTest, ACompletedMainStageAlsoReachesTheAttributionService) {
  engine::AttributionSdk& attribution = engine::AttributionSdk::Create(runtime());
  // The device id is read from the phone record and sent as "uid", next to the player's own id as
  // "user_id".
  data.dataCenter->m_dataCenterPhone.uuid = "device-7";
  runtime().FindService<tv::IAnalyticsTools>()->SendCompleteMainStage(12);
  // Asserted, not just expected, because the next check reads the first element.
  ASSERT_EQ(attribution.Calls().size(), 1u);
  EXPECT_EQ(attribution.Calls()[0].arguments,
            R"({"name":"MainStage","properties":{"lv":"12","uid":"device-7","user_id":"1234"}})");
}

// Nothing here sets the flag by hand: asking for the uid while none is stored is enough to turn
// "new_user" from 0, as in the tests above, to 1.
TEST_F(AnalyticsReportsTest, AFreshAnalyticsUserIdMarksEveryLaterEventAsFromANewUser) {
  const std::string uid = tv::PlayerPrefsUtil::GetUid();
  ASSERT_FALSE(uid.empty());
  AnalyticsTools::SendCompleteGuide(runtime(), 1);
  const Calls calls = Take();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0], Event("CompleteGuide", R"("guide_id":1,"new_user":1)"));
}

}  // namespace
