/*
 * Checks the player's profile record: its saved text, experience, currency, appearance, login
 * days, battle counters, month card and purchase records. The tests change the data centre's own
 * user record and then look at its fields, the save version, which rises with each save, and the
 * events it sent. Events are queued, so Events() has to run a framework update to deliver them,
 * and it empties the log, so that each check sees only what happened since the last one. Time
 * moves by advancing the monotonic clock, which the server clock follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataCenterUser.h"
#include "data/RecordFields.h"
#include "engine/core/Object.h"
#include "framework/GlobalObject.h"
#include "tests/data/DataParts.h"

namespace {

using data_test::kDay;
using tv::DataCenterUser;
using tv::DataInfullDetail;
using tv::EGameSaveType;

class DataCenterUserTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);

  int64_t Version() { return saves.manager()->GetGameSaveDataVersion(EGameSaveType::DataCenter_User); }
};

TEST_F(DataCenterUserTest, AFreshProfileSavesEveryFieldInOrder) {
  data.user().Save();
  EXPECT_EQ(
      saves.Stored(EGameSaveType::DataCenter_User),
      R"({"language":1,"languageCode":"CHN","m_iLevel":1,"m_iExp":0,"m_iSex":0,"m_sName":null,)"
      R"("m_sSignature":null,"m_iHeadFrame":0,"m_iHead":0,"m_iGold":0,"m_iDiamond":0,"m_loginDays":0,)"
      R"("m_lastLoginTime":0,"m_dayFirstLogin":false,"m_checkinDays":0,"m_lastCheckinTime":0,)"
      R"("m_monthCardExpireTime":0,"m_monthCardRewardGetTime":0,"m_dicBattleCountV2":{},)"
      R"("m_dicBattleWinCountV2":{},"m_dicObtain":{},"m_dicConsume":{},"enableAndroidLocalPush":false})");
  EXPECT_EQ(data.user().GetAgentId(), 100001);
  EXPECT_EQ(data.user().GetLoginType(), 0);
  EXPECT_EQ(DataCenterUser::GetDefaultFrame(), "player_img_avatar_frame");
  EXPECT_EQ(data.user().GetDefaultHead(), "player_img_avatar_female");
  data.user().m_iSex = 1;
  EXPECT_EQ(data.user().GetDefaultHead(), "player_img_avatar_male");
}

TEST_F(DataCenterUserTest, LoadReplacesSavedFieldsOnlyAndRaisesLevelZero) {
  saves.manager()->SaveLocalData(
      EGameSaveType::DataCenter_User,
      R"({"m_iLevel":0,"m_sName":"船长","m_iGold":7,"m_dicBattleCountV2":{"2_5":1,"0":3},)"
      R"("enableAndroidLocalPush":false})");
  data.user().SetUserToken("token");
  data.user().SetRegDate(55);
  data.user().enableAndroidLocalPush = true;
  // The saved text has no m_iDiamond, so this 9 must fall back to 0 on loading, whereas the token,
  // registration date and user id are not part of the save and survive it.
  data.user().m_iDiamond = 9;
  data.user().Load();
  EXPECT_EQ(data.user().m_iLevel, 1);
  EXPECT_EQ(data.user().m_sName, "船长");
  EXPECT_EQ(data.user().GetGold(), 7);
  EXPECT_EQ(data.user().GetDiamond(), 0);
  EXPECT_FALSE(data.user().enableAndroidLocalPush);
  // The dictionary keeps the order of the text; sorting by key would put "0" first.
  EXPECT_EQ(data.user().m_dicBattleCountV2.begin()->first, "2_5");
  EXPECT_EQ(data.user().GetUserId(), 1234);
  EXPECT_EQ(data.user().GetUserToken(), "token");
  EXPECT_EQ(data.user().GetRegDate(), 55);
}

TEST_F(DataCenterUserTest, TheProfileRoundTripsThroughTheGenericSave) {
  data.user().m_sName = "Anne";
  data.user().m_iHead = 10001;
  // Battle counts do not save by themselves; the currency calls further down write the whole
  // profile, so the stored text includes them.
  data.user().AddBattleCount(3, 2, 1);
  data.user().AddBattleCount(1, 0, 0);
  data.user().AddGold(40);
  data.user().AddDiamond(-5);
  const std::string saved = saves.Stored(EGameSaveType::DataCenter_User);
  DataCenterUser loaded;
  loaded.Load();
  EXPECT_EQ(tv::RecordJson::ToJson(loaded), saved);
}

TEST_F(DataCenterUserTest, ExperienceMovesThroughTheCumulativeTable) {
  // Gains are added to the cumulative total and the level is found again from it. Level 1 with 90
  // plus 250 makes 340, past 300, so level 3, where experience is held at 0. Reaching 100 exactly
  // gives level 2 with 0. Level 2 with 50 is 150 in total; minus 100 leaves 50, which is level 1
  // again.
  struct Case {
    int32_t level, exp, gain;
    int32_t newLevel, newExp;
    bool levelUp;
  };
  // Cumulative 100, 300, 600 for levels 1, 2, 3 (the top).
  const Case cases[] = {
      {1, 90, 250, 3, 0, true},   {1, 90, 5, 1, 95, false},   {1, 90, 10, 2, 0, true},
      {2, 50, -100, 1, 50, true}, {2, 0, 199, 2, 199, false},
  };
  for (const Case& c : cases) {
    data.user().m_iLevel = c.level;
    data.user().m_iExp = c.exp;
    // The recorder counts across cases, so it has to start from 0 in each.
    data.analytics->levelUps = 0;
    data.user().AddExp(c.gain);
    EXPECT_EQ(data.user().m_iLevel, c.newLevel) << c.level << "+" << c.gain;
    EXPECT_EQ(data.user().m_iExp, c.newExp) << c.level << "+" << c.gain;
    EXPECT_EQ(data.analytics->levelUps, c.levelUp ? 1 : 0) << c.level << "+" << c.gain;
    EXPECT_EQ(data.Events(),
              std::vector<std::string>{"UserExp(" + std::to_string(c.newExp) + "," + std::to_string(c.level) +
                                       "," + std::to_string(c.newLevel) + ")@user"});
  }
  EXPECT_EQ(Version(), 5);
}

TEST_F(DataCenterUserTest, TheTopLevelTakesNoExperience) {
  data.user().m_iLevel = 3;
  data.user().AddExp(50);
  EXPECT_EQ(data.user().m_iExp, 0);
  EXPECT_EQ(Version(), 0);
  EXPECT_TRUE(data.Events().empty());

  // Setting the level directly saves and sends the event but reports nothing to analytics. The
  // total is the 100 needed to leave level 1 plus 40.
  data.user().SetLevelAndExp(2, 40);
  EXPECT_EQ(data.Events(), std::vector<std::string>{"UserExp(40,3,2)@user"});
  EXPECT_EQ(data.analytics->levelUps, 0);
  EXPECT_EQ(data.user().GetTotalExp(), 140);
  EXPECT_EQ(Version(), 1);
}

TEST_F(DataCenterUserTest, CurrencyHistoryAndEventsCarryTheAppliedChange) {
  data.user().m_iGold = 50;
  // Only 50 can be taken, so the consume history and the event carry -50 as the change, not the
  // -80 asked for.
  data.user().AddGold(-80);
  EXPECT_EQ(data.user().GetGold(), 0);
  EXPECT_EQ(data.user().GetHistoryConsume(1), 50);
  EXPECT_EQ(data.Events(), std::vector<std::string>{"Prop(1,0,-50,0,0)@user"});

  // The sum would overflow int32_t, so the balance stops at 2'147'483'647 and the applied change
  // is 47.
  data.user().m_iDiamond = 2'147'483'600;
  data.user().AddDiamond(100);
  EXPECT_EQ(data.user().GetDiamond(), 2'147'483'647);
  EXPECT_EQ(data.user().GetHistoryObtain(2), 47);
  EXPECT_EQ(data.Events(), std::vector<std::string>{"Prop(2,0,47,2147483647,0)@user"});
  // A zero change creates no history entry but still saves, which makes the third version.
  data.user().AddGold(0);
  EXPECT_TRUE(data.user().m_dicObtain.find(1) == data.user().m_dicObtain.end());
  EXPECT_EQ(Version(), 3);

  // The history has its own lower cap: 1'999'999'990 + 20 stops at 2'000'000'000.
  data.user().m_dicObtain[1] = 1'999'999'990;
  data.user().AddGold(20);
  EXPECT_EQ(data.user().GetHistoryObtain(1), 2'000'000'000);
}

TEST_F(DataCenterUserTest, AppearanceSettersSaveAndAnnounce) {
  // Head and frame are already 0, and setting an unchanged value neither saves nor announces, even
  // with the flag on.
  data.user().SetHead(0, true);
  data.user().SetHeadFrame(0, true);
  EXPECT_EQ(Version(), 0);
  EXPECT_TRUE(data.Events().empty());

  data.user().SetHead(10001, true);
  data.user().SetHeadFrame(13001, false);
  data.user().SetSex(1, false);
  // Unlike the head, an unchanged sex is saved and announced again. The flag controls only the
  // event: six calls give six saves but three events.
  data.user().SetSex(1, true);
  data.user().SetName("Anne", false);
  data.user().SetSignature(std::nullopt, true);
  EXPECT_EQ(Version(), 6);
  EXPECT_EQ(data.Events(), (std::vector<std::string>{"BaseInfo@user", "BaseInfo@user", "BaseInfo@user"}));
  EXPECT_EQ(data.user().m_iHead, 10001);
  EXPECT_EQ(data.user().m_iHeadFrame, 13001);
  EXPECT_EQ(data.user().m_sName, "Anne");
}

TEST_F(DataCenterUserTest, NamesAreCheckedInUtf16UnitsAndMustBeUtf8) {
  struct Case {
    const char* name;
    bool ok;
  };
  // The limit is 10 UTF-16 units. A Chinese character takes one and an emoji two, so five emoji
  // just fit and one more letter makes 11. The malformed names hold a byte UTF-8 never uses, a
  // cut-off sequence and an overlong form.
  for (const Case c :
       {Case{"", false}, Case{"abcdefghij", true}, Case{"abcdefghijk", false},
        Case{"船长船长船长船长船长", true}, Case{"船长船长船长船长船长船", false}, Case{"😀😀😀😀😀", true},
        Case{"😀😀😀😀😀a", false}, Case{"a b", false}, Case{" ", false},
        // Bytes that are not UTF-8 are refused however short: the name would not read back as typed.
        Case{"Old\xFFSalt", false}, Case{"ab\xE8\x88", false}, Case{"\xC0\xAF", false}})
    EXPECT_EQ(DataCenterUser::CheckName(c.name), c.ok) << c.name;
  EXPECT_FALSE(DataCenterUser::IsSpecialChar("$%"));
}

TEST_F(DataCenterUserTest, LoginDaysCountUtcDays) {
  data.user().UpdateLoginDate();
  EXPECT_EQ(data.user().m_loginDays, 1);
  EXPECT_TRUE(data.user().m_dayFirstLogin);
  data.user().CheckAndFireDailyFirstLogin();
  EXPECT_EQ(data.Events(), std::vector<std::string>{"DailyFirstLogin@user"});

  // From 12:00 this reaches 23:00, still the same day; the further hour below lands exactly on
  // midnight, which already belongs to the next day.
  world.monotonic().Advance(11 * 3600);
  data.user().UpdateLoginDate();
  EXPECT_EQ(data.user().m_loginDays, 1);
  EXPECT_FALSE(data.user().m_dayFirstLogin);
  data.user().CheckAndFireDailyFirstLogin();
  EXPECT_TRUE(data.Events().empty());

  world.monotonic().Advance(3600);
  data.user().UpdateLoginDate();
  EXPECT_EQ(data.user().m_loginDays, 2);
  EXPECT_EQ(data.user().m_lastLoginTime, data.Now());
  EXPECT_EQ(Version(), 3);
}

// Starts 30 seconds before midnight with the first login already counted, so m_loginDays is 1 and
// a change to 2 can only come from CheckOnlineLogin. The set-up's events are drained so that they
// do not mix with those of the test.
class DataCenterUserOnlineTest : public DataCenterUserTest {
 protected:
  void SetUp() override {
    engine::Object* object = runtime().CreateObject("Boot");
    boot_ = object->AddComponent<tv::GlobalObject>();
    boot_->isSendGameTime = true;
    saves.SetServerTime(kDay + 86400 - 30);
    data.user().UpdateLoginDate();
    data.Events();
  }
  // Frames of 0.25 s with the task module's call, until the server clock reaches `until`.
  void PlayUntil(int32_t until) {
    while (data.Now() < until) {
      Frames(1, 0.25);
      data.user().CheckOnlineLogin();
      // The second call in the same frame must not count the day again.
      data.user().CheckOnlineLogin();
      if (data.user().m_loginDays == 2 && firstLoginAt_ == 0) firstLoginAt_ = data.Now();
    }
  }

  tv::GlobalObject* boot_ = nullptr;
  int32_t firstLoginAt_ = 0;
};

TEST_F(DataCenterUserOnlineTest, PlayingAcrossMidnightCountsANewDayWithinASecond) {
  const int32_t midnight = kDay + 86400;
  // Playing on for five seconds after midnight would expose a day counted twice or a repeated
  // event.
  PlayUntil(midnight + 5);
  EXPECT_EQ(data.user().m_loginDays, 2);
  EXPECT_GE(firstLoginAt_, midnight);
  EXPECT_LE(firstLoginAt_, midnight + 1);
  EXPECT_EQ(data.events.Take(), std::vector<std::string>{"DailyFirstLogin@user"});
}

TEST_F(DataCenterUserOnlineTest, NothingWithoutPlayTimeOrAUser) {
  boot_->isSendGameTime = false;
  PlayUntil(kDay + 86400 + 5);
  boot_->isSendGameTime = true;
  // The user id is cleared before another frame runs, so play time and a valid user are never both
  // present after midnight.
  data.user().SetUserId(0);
  PlayUntil(kDay + 86400 + 10);
  EXPECT_EQ(data.user().m_loginDays, 1);
  EXPECT_TRUE(data.events.Take().empty());
}

TEST_F(DataCenterUserTest, BattleCountersCountSubTypeTypeAndAll) {
  data.user().AddBattleCount(2, 5, 1);
  data.user().AddBattleCount(2, 0, 0);
  // Type 0 shares the key "0" with the count of all battles, so this call raises it by two: 1 + 1
  // + 2 = 4 battles and 1 + 2 = 3 wins.
  data.user().AddBattleCount(0, 0, 1);
  using Counters = std::vector<std::pair<std::string, int32_t>>;
  EXPECT_EQ(Counters(data.user().m_dicBattleCountV2.begin(), data.user().m_dicBattleCountV2.end()),
            (Counters{{"2_5", 1}, {"2", 2}, {"0", 4}}));
  EXPECT_EQ(Counters(data.user().m_dicBattleWinCountV2.begin(), data.user().m_dicBattleWinCountV2.end()),
            (Counters{{"2_5", 1}, {"2", 1}, {"0", 3}}));
  EXPECT_EQ(data.user().GetBattleCount(2, 5), 1);
  EXPECT_EQ(data.user().GetBattleCount(2, 0), 2);
  EXPECT_EQ(data.user().GetBattleWinCount(2, 5), 1);
  EXPECT_EQ(data.user().GetBattleCount(4, 1), 0);
  EXPECT_EQ(Version(), 0);
}

TEST_F(DataCenterUserTest, MonthCardVipAndLifeDaysFollowTheServerDay) {
  const int32_t now = data.Now();
  EXPECT_FALSE(data.user().IsVip());
  data.user().m_monthCardExpireTime = now + 1;
  EXPECT_TRUE(data.user().IsVip());
  EXPECT_TRUE(data.user().MonthCardRewardCanGet());
  // A claim at the very start of today counts as today's claim.
  data.user().m_monthCardRewardGetTime = kDay;
  EXPECT_FALSE(data.user().MonthCardRewardCanGet());
  EXPECT_EQ(data.user().GetLifeDay(), 1);
  data.user().SetRegDate(kDay + 100);
  EXPECT_EQ(data.user().GetLifeDay(), 1);
  // Moves exactly to the next midnight. Life days follow calendar days, so it is day 2 although
  // fewer than 24 hours have passed since registration.
  world.monotonic().Advance(kDay + 86400 - now);
  EXPECT_FALSE(data.user().IsVip());
  EXPECT_TRUE(data.user().MonthCardRewardCanGet());
  EXPECT_EQ(data.user().GetLifeDay(), 2);
}

TEST_F(DataCenterUserTest, PurchaseRecordsKeepTheFirstOfAPayId) {
  data.user().SetListInfullDetail(std::nullopt);
  data.user().SetListInfullDetail(
      std::vector<DataInfullDetail>{{101, 2, 5, 0}, {102, 1, 6, 1}, {101, 9, 9, 1}});
  ASSERT_EQ(data.user().GetListInfullDetail().size(), 2u);
  EXPECT_EQ(data.user().GetDataInfullDetail(101)->buyCount, 2);
  EXPECT_EQ(data.user().GetDataInfullDetail(103), nullptr);

  // A known id goes from 2 purchases to 3 and takes the double flag and the current time; an
  // unknown id gets a new record with a count of 1.
  data.user().AddPayIdBuyCount(101, true);
  data.user().AddPayIdBuyCount(103, false);
  const DataInfullDetail* known = data.user().GetDataInfullDetail(101);
  EXPECT_EQ(known->buyCount, 3);
  EXPECT_EQ(known->hasDouble, 1);
  EXPECT_EQ(known->buyDate, data.Now());
  const DataInfullDetail* fresh = data.user().GetDataInfullDetail(103);
  EXPECT_EQ(fresh->itemId, 103);
  EXPECT_EQ(fresh->buyCount, 1);
  EXPECT_EQ(fresh->hasDouble, 0);
  EXPECT_EQ(Version(), 0);
}

TEST_F(DataCenterUserTest, TheDataCentreHoldsAnEmptyDeviceRecord) {
  const tv::DataCenterPhone& phone = data.dataCenter->m_dataCenterPhone;
  EXPECT_EQ(phone.versionCode, 0);
  EXPECT_EQ(phone.model + phone.uuid + phone.platform + phone.idfv, "");
  EXPECT_FALSE(data.dataCenter->m_bSendHeartBeat);
  EXPECT_NE(data.dataCenter->m_dataCenterProp, nullptr);
}

}  // namespace
