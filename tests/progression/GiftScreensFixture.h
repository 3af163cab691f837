/*
 * Prepares a world in which the gift and month-card windows can be opened, bought from and
 * answered. The constructor registers the window and gift types and fills linked tables: a gift
 * names its products by payId and its rewards by crew or item id, and the crew rows name their
 * skills. Tests then change the player through Bought, act on the windows, and finish with
 * EndPurchase or Answer. The purchase and alert helpers work on whatever is running or shown at
 * that moment, so a window must have started it first.
 */
#pragma once
// The gift and month-card windows on their shipped templates, over the sailing screens' world: the gift
// rows (601 naming crew 10004, 602 with fragments of 10001 and a develop variant without any, 603 naming
// 10001 and then 10004, 701, 702), their product rows, crew 10001 and 10004 (10004's bond skill 3002 asks
// for 10001 and 10004 together), and the month card's daily diamonds 50 paid and 5 free.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/ConfigTables.h"
#include "data/DataCenterUser.h"
#include "framework/FrameworkEntry.h"
#include "platform/PayManager.h"
#include "progression/GiftManager.h"
#include "progression/RegisterGiftTypes.h"
#include "progression/RegisterProgressionTypes.h"
#include "tests/sailing/SailingParts.h"
#include "tests/support/DialogSupport.h"
#include "tests/support/PurchaseSupport.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/WindowListSupport.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"

namespace gift_test {

using testing_support::Click;
using testing_support::Shown;
using testing_support::TextOf;

// Seconds in a minute, for turning the gifts' minutes into server time.
inline constexpr int32_t kMinute = 60;

class GiftScreensTest : public testing_support::WorldTest {
 protected:
  // The three references are built from one another, so their order of declaration matters.
  sailing_test::SailingScreens& screens = sailing_test::AddSailingScreens(world);
  sailing_test::Sailing& sail = screens.sailing;
  tv::Config& config = *sail.progress.config;

  GiftScreensTest() {
    tv::progression::RegisterProgressionTypes();
    tv::progression::RegisterGiftTypes();
    // clang-format off
    world.Fill(config.giftList, {
        {{"payId", 601}, {"originPayId", 102}, {"parameters", "0"}, {"reward", "10004,1;1,5000;20001,5"}},
        {{"payId", 602}, {"originPayId", 103}, {"parameters", "60"}, {"reward", "20004,5;20001,10;1,100"}},
        {{"payId", 603}, {"originPayId", 103}, {"parameters", "120"}, {"reward", "10001,1;10004,1;2,10"}},
        {{"payId", 701}, {"originPayId", 103}, {"parameters", "60,10"}, {"reward", "10,5;1,30"}},
        {{"payId", 702}, {"originPayId", 102}, {"parameters", "60"}, {"reward", "6001,2;6002,1"}},
    });
    // Each gift has its own product and an originPayId pointing to a second one, both listed here:
    // 601 is priced 99 and its origin 102 is 199. Product 801 has no gift row.
    world.Fill(config.infullList, {
        {{"payId", 102}, {"awardType", 2}, {"USDPrice", 199}}, {{"payId", 103}, {"awardType", 2}, {"USDPrice", 999}},
        {{"payId", 601}, {"awardType", 6}, {"USDPrice", 99}}, {{"payId", 602}, {"awardType", 7}, {"USDPrice", 499}},
        {{"payId", 603}, {"awardType", 7}, {"USDPrice", 999}}, {{"payId", 701}, {"awardType", 8}, {"USDPrice", 499}},
        {{"payId", 702}, {"awardType", 8}, {"USDPrice", 299}}, {{"payId", 801}, {"awardType", 1}, {"USDPrice", 499}},
    });
    // 10001 and 10004 have skills to show; 10015 has none, which gives a crew member with an empty
    // skill list.
    world.Fill(config.roleList, {
        {{"roleId", 10001}, {"roleName", "胡子"}, {"quality", 3}, {"listSkill", "3001"}, {"modelName", "beard"}},
        {{"roleId", 10004}, {"roleName", "煤球"}, {"quality", 4}, {"listSkill", "3003;3002"}, {"modelName", "coal"}},
        {{"roleId", 10015}, {"roleName", "Cat"}, {"quality", 4}, {"modelName", "orange"}},
    });
    world.Fill(config.skillList, {
        {{"skillId", 3001}, {"skillName", "猛击"}, {"skillDesc", "造成伤害"}, {"iconName", "skill3001"}, {"maxLevel", 3}},
        {{"skillId", 3003}, {"skillName", "坚韧"}, {"skillDesc", "提高生命"}, {"iconName", "skill3003"}, {"maxLevel", 3}},
        {{"skillId", 3002}, {"skillName", "双星"}, {"skillDesc", "同船时攻击提升"}, {"iconName", "skill3002"},
         {"maxLevel", 5}, {"condition", "1;10001,10004"}},
    });
    // clang-format on
    sail.progress.WorldParams({"month_card_paid_diamond\t50", "month_card_free_diamond\t5"});
    // Messages from the set-up are dropped, so a test counts only its own.
    world.log().Clear();
  }

  tv::GiftManager& gifts() { return *tv::FrameworkEntry::GetModule<tv::GiftManager>(); }
  tv::DataCenterUser& user() { return sail.data.user(); }
  int32_t Now() { return tv::UtilTime::GetServerTime(runtime()); }
  // Enters a past purchase straight into the history, without a payment or its grant.
  void Bought(int32_t payId) { user().AddPayIdBuyCount(payId, false); }
  // Ends the purchase the window started as the flow would, after its grant, and forgets it.
  static void EndPurchase(tv::EPayResult result) { testing_support::EndRunningPurchase(result); }
  tv::UIAlertWindow* Alert() { return testing_support::ShownAlert(); }
  // The ten frames after the click give the alert and whatever follows from the answer time to run
  // before the test looks.
  void Answer(bool confirm) {
    testing_support::ClickAlert(confirm);
    world.Frames(10);
  }
};

}  // namespace gift_test
