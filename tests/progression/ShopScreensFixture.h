#pragma once
// The shop screens over the sailing screens' world (SailingParts.h: shipped assets and UI root; boxes
// 6001 ordinary, 6002 special items, 6003 crew 10015, keys 12 and 13), the shop record loaded with
// nothing stored, and these rows:
//   crew boxes: silver (box 6002, no diamond price, a free box every 240 minutes), gold (box 6001, 100
//     diamonds); "first_shopBox" 6003;
//   limited packs: 201 (twice a day, rewards [1, 10] and [6002, 2], struck-through price of 202), 203
//     (once a day, one reward, struck-through price of 299, which has no product row);
//   diamond packs (the shop_double fixture): 101 [2, 60], first bonus [2, 60], no later bonus; 102
//     [2, 300], first bonus [2, 300], later bonus [2, 20];
//   products 101 $0.99, 102 $4.99, 201 $1.99, 202 $4.99, 203 $2.99.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkEntry.h"
#include "framework/UtilTime.h"
#include "platform/PayManager.h"
#include "progression/RegisterGiftTypes.h"
#include "progression/RegisterProgressionTypes.h"
#include "progression/ShopManager.h"
#include "progression/ShopSave.h"
#include "tests/sailing/SailingParts.h"
#include "tests/support/PurchaseSupport.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/ToastSupport.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"

namespace shop_screens_test {

using testing_support::Click;
using testing_support::Shown;
using testing_support::Tap;
using testing_support::TextOf;

inline constexpr int32_t kSilverKey = 12;
inline constexpr int32_t kGoldKey = 13;
inline constexpr int32_t kDiamond = 2;

class ShopScreensTest : public testing_support::WorldTest {
 protected:
  sailing_test::SailingScreens& screens = sailing_test::AddSailingScreens(world);
  sailing_test::Sailing& sail = screens.sailing;
  tv::Config& config = *sail.progress.config;

  ShopScreensTest() {
    tv::progression::RegisterProgressionTypes();
    tv::progression::RegisterGiftTypes();
    // clang-format off
    world.Fill(config.shopCrewList,
               {{{"goodsId", 1}, {"goodsType", 1}, {"boxId", 6002}, {"diamond", 0}, {"interval", 240}},
                {{"goodsId", 2}, {"goodsType", 2}, {"boxId", 6001}, {"diamond", 100}, {"interval", 0}}});
    world.Fill(config.shopLimitList,
               {{{"payId", 201}, {"reward", "1,10;6002,2"}, {"limit", 2}, {"originPayId", 202},
                 {"icon", "shop_limit_1"}, {"giftName", "限购礼包1"}},
                {{"payId", 203}, {"reward", "1,5"}, {"limit", 1}, {"originPayId", 299},
                 {"icon", "shop_limit_2"}, {"giftName", "限购礼包3"}}});
    world.Fill(config.shopDoubleList,
               {{{"payId", 101}, {"goodsType", 1}, {"reward", "2,60"}, {"firstExtraReward", "2,60"},
                 {"normalExtranReward", ""}, {"icon", "shop_diamond_1"}},
                {{"payId", 102}, {"goodsType", 1}, {"reward", "2,300"}, {"firstExtraReward", "2,300"},
                 {"normalExtranReward", "2,20"}, {"icon", "shop_diamond_2"}}});
    world.Fill(config.infullList,
               {{{"payId", 101}, {"awardType", 5}, {"USDPrice", 99}},
                {{"payId", 102}, {"awardType", 5}, {"USDPrice", 499}},
                {{"payId", 201}, {"awardType", 4}, {"USDPrice", 199}},
                {{"payId", 202}, {"awardType", 4}, {"USDPrice", 499}},
                {{"payId", 203}, {"awardType", 4}, {"USDPrice", 299}}});
    // clang-format on
    sail.progress.WorldParams({"first_shopBox\t6003"});
    tv::ShopSave::self.Load();
    log().Clear();
  }

  ~ShopScreensTest() override { ResetPurchase(); }

  tv::ShopManager& shop() { return *tv::FrameworkEntry::GetModule<tv::ShopManager>(); }
  int32_t Now() { return tv::UtilTime::GetServerTime(runtime()); }
  void SetNow(int64_t second) { sail.saves.SetServerTime(second); }
  // The player holds exactly `count` of the item.
  void Hold(int32_t propId, int32_t count) {
    const int32_t held = sail.Held(propId);
    if (held < count) sail.Give(propId, count - held);
    if (held > count) sail.data.props().DescProp(propId, held - count, 0, tv::PropSource::None);
  }
  // Delivers the queued events to the open screens.
  void Deliver() { tv::FrameworkEntry::Update(0, 0); }
  template <class W>
  W& Window() {
    W* window = tv::UI::instance->GetWindow<W>();
    EXPECT_NE(window, nullptr);
    return *window;
  }
  // The confirm window's message while it is open; "" when none is.
  std::string Alert() {
    auto* alert = tv::UI::instance->FindWindow<tv::UIAlertWindow>();
    return alert && alert->IsVisible() && alert->txtMsg ? alert->txtMsg->GetText() : "";
  }
  // Confirms the open dialog and lets it close, which runs its action.
  void ConfirmAlert() {
    auto* alert = tv::UI::instance->FindWindow<tv::UIAlertWindow>();
    ASSERT_NE(alert, nullptr);
    alert->OnClickConfirm();
    world.Frames(10);
  }
  // Ends the running purchase with the result through the purchase flow's kept callback, then clears
  // the flow's state.
  static void EndPurchase(tv::EPayResult result) { testing_support::EndRunningPurchase(result); }
  static void ResetPurchase() {
    tv::PayManager::s_payCallBack = {};
    tv::PayManager::s_bPaying = false;
    tv::PayManager::s_curItemId = 0;
  }
};

}  // namespace shop_screens_test
