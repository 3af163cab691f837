/*
 * Drives a purchase as a chain of server and store answers, with nothing blocking in between: the
 * static fields carry the product, order number and callback from one step to the next. s_bPaying
 * is the gate. StartPay and RunResumeQueue set it, and order, receipt and poll answers that arrive
 * while it is clear are dropped. The endings clear it before they call RunResumeQueue, which lets
 * the next held store purchase enter the chain at the receipt step, without a new order. GrantPaid
 * turns a paid answer into rewards.
 */
#include "platform/PayManager.h"

#include <charconv>
#include <exception>
#include <limits>
#include <utility>

#include "data/Config.h"
#include "data/DataCenter.h"
#include "data/JsonReader.h"
#include "data/PlayerDataSupport.h"
#include "data/PlayerPrefsUtil.h"
#include "data/PlayerRecords.h"
#include "data/WorldParamName.h"
#include "engine/core/Runtime.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "framework/OrderedMap.h"
#include "framework/UtilString.h"
#include "framework/UtilTime.h"
#include "framework/UtilityText.h"
#include "net/HttpMsgId.h"
#include "net/HttpMsgReq.h"
#include "platform/AnalyticsTools.h"
#include "platform/AttributionTools.h"
#include "platform/KRV_PurchaseManager.h"
#include "platform/ThirdSDK.h"
#include "platform/UIBindAccountTipWindow.h"
#include "platform/UICheckInfullWaitWindow.h"
#include "progression/GiftManager.h"
#include "progression/ShopManager.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"

namespace tv {
namespace {

// The login type that CheckBindTip invites to bind; accounts with another type are left alone.
constexpr int32_t kGuestLogin = 5;
// Receipt answers that end the purchase without a prompt.
constexpr int32_t kReceiptQuietCodes[] = {125, 126};
constexpr int32_t kDaySeconds = 86400;

using Extras = OrderedMap<std::string, std::string>;

// Null without loaded tables or without a row. The pointer is not owned: use it only while the
// tables still hold the row.
const ConfigInfull* Row(int32_t payId) {
  const ConfigTables* tables = ConfigTables::Current();
  return tables ? tables->infullList.GetInfullConfigById(payId).get() : nullptr;
}

void LogNoRow(int32_t payId) {
  Log::Error("未找到计费点" + std::to_string(payId));
}

std::string SystemError(int32_t code) {
  return Utility::Text::Format(PayManager::kSystemError, code);
}

// The store knows the product by googlePlayItemId, not by pay id. Without a ThirdSDK this only
// logs, and the caller carries on with its grant or failure.
void Consume(const ConfigInfull& row) {
  if (ThirdSDK::instance)
    ThirdSDK::instance->ConsumeInventory(row.googlePlayItemId);
  else
    Log::Error("PayManager: no ThirdSDK to consume " + row.googlePlayItemId);
}

// The whole text as a decimal integer.
std::optional<int32_t> ToInt(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12a" is refused because parsing stops before the "a", and "3000000000" because it does not
  // fit 32 bits.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// A missing key and an unreadable number both give nullopt; a caller that must tell them apart
// checks for the key first.
std::optional<int32_t> ExtraInt(const Extras& extras, std::string_view key) {
  const auto found = extras.find(std::string(key));
  return found == extras.end() ? std::nullopt : ToInt(found->second);
}

// The order's extra parameters: a JSON object of texts; anything else is one warning and none.
std::optional<Extras> ParseItemExtend(const OptText& text) {
  const std::optional<JsonDocument> document = text ? JsonDocument::Parse(*text) : std::nullopt;
  if (document && document->Root().IsObject()) {
    const JsonValue root = document->Root();
    Extras extras;
    for (size_t i = 0; i < root.MemberCount(); ++i) {
      const std::optional<std::string_view> value = root.MemberValue(i).String();
      // A value that is not text stops the loop, which leaves the map smaller than the object and
      // so fails the size check below.
      if (!value) break;
      extras.insert_or_assign(std::string(root.MemberName(i)), std::string(*value));
    }
    // An empty object passes with 0 == 0 and returns an empty map, which GrantPaid treats
    // differently from nullopt. Two members with the same name collapse into one entry and fail
    // the check.
    if (extras.size() == root.MemberCount()) return extras;
  }
  Log::Warning("充值附加参数无法读取，按空处理");
  return std::nullopt;
}

// Turns an absent list into an empty one, so that GrantPaid can push rows without checking first.
IntRows RowsOf(const IntRows& rows) {
  return rows ? rows : IntRows(std::vector<IntArray>{});
}

// The target must already hold a list, which RowsOf ensures; absent source rows add nothing.
void Append(IntRows& to, const IntRows& rows) {
  if (!rows) return;
  for (const IntArray& row : *rows) to->push_back(row);
}

// 00:00 UTC of the start's UTC day, kMonthCardDays later, held to the stored 32-bit seconds.
int32_t MonthCardExpiry(int32_t start) {
  const int64_t startSeconds = start;
  int64_t day = startSeconds / kDaySeconds;
  // Division rounds toward zero, so a negative start needs one day less to land on the start of
  // its own day: -1 gives day -1, not 0.
  if (startSeconds % kDaySeconds < 0) --day;
  // For start 1700000000 the day is 19675, and (19675 + 30) * 86400 = 1702512000. The product is
  // computed in 64 bits so that it can be capped below instead of overflowing.
  const int64_t expiry = (day + PayManager::kMonthCardDays) * kDaySeconds;
  return static_cast<int32_t>(std::min<int64_t>(expiry, std::numeric_limits<int32_t>::max()));
}

int32_t WorldInt(std::string_view name, int32_t fallback) {
  return Config::instance ? Config::instance->wordParamDic.GetParamValue(name, fallback) : fallback;
}

}  // namespace

// ---------------------------------------------------------------- start and order

void PayManager::StartPay(int32_t itemId, PayCallBack callBack, std::optional<std::string> infullScene,
                          const TextMap& extendParame, engine::Vector3 flyPos, int32_t PropId,
                          int32_t expireTime, bool showFlyAnimation) {
  if (s_bPaying) {
    Log::Warning("正在充值中");
    return;
  }
  // Kept for OnReceiveOrder, which chooses between the store's subscribe and purchase calls by it.
  s_bIsSubscription = IsSubscription(itemId);
  int32_t infullType = s_bIsSubscription ? kOrderSubscription : kOrderInApp;
  if (PlatformAPI::IsIOS) infullType = s_bIsSubscription ? kOrderIosSubscription : kOrderIosInApp;
  s_bShowFlyAniamtion = showFlyAnimation;
  s_curItemId = itemId;
  s_flyStartPos = flyPos;
  s_payCallBack = std::move(callBack);
  // Set before the order is sent, because OnReceiveOrder ignores an answer that finds no running
  // purchase.
  s_bPaying = true;
  s_bPayQuery = false;
  Log::Info("itemId:" + std::to_string(itemId));
  HttpMsgReq::SendCreateTridOrderReq(itemId, infullScene.value_or(""), extendParame, infullType, PropId,
                                     expireTime);
  // A missing row only skips the report here; OnReceiveOrder looks the row up again and ends the
  // purchase if it is still missing.
  if (const ConfigInfull* row = Row(itemId))
    AnalyticsTools::SendStartInfull(engine::Runtime::Current(), *row);
  else
    Log::Warning("未找到计费点" + std::to_string(itemId) + "，充值开始不上报");
}

bool PayManager::IsSubscription(int32_t payId) {
  const ConfigInfull* row = Row(payId);
  return row && row->IsSubscription();
}

void PayManager::OnReceiveOrder(const CreateTridOrderResDef& answer,
                                const CreateTridOrderReqDef* /*request*/) {
  if (!s_bPaying) {
    Log::Warning("PayManager: an order answer without a running purchase is ignored");
    return;
  }
  if (answer.code != 0) return OnPayFailed(kCreateOrderFailed);
  // This number goes to the store as the payload. ResumeStorePurchase later compares payloads with
  // it to recognise the running order's purchase.
  s_sOrderNumber = answer.centerOrderNo.value_or("");
  const ConfigInfull* row = Row(s_curItemId);
  if (!row) {
    LogNoRow(s_curItemId);
    return OnPayFailed(kCreateOrderFailed);
  }
  try {
    KRV_PurchaseClient& client = KRV_PurchaseManager::Client(engine::Runtime::Current());
    if (s_bIsSubscription)
      client.Subscribe(row->googlePlayItemId, s_sOrderNumber);
    else
      client.Purchase(row->googlePlayItemId, s_sOrderNumber);
  } catch (const std::exception& error) {
    // A throwing store call must still end the purchase; otherwise s_bPaying would stay set and
    // StartPay would refuse further purchases.
    Log::Error(std::string("google pay Exception:") + error.what());
    OnPayFailed(kStoreCallFailed);
  }
}

void PayManager::OnDeduction(const SubmitGPReceiptResDef& answer, const SubmitGPReceiptReqDef* request) {
  if (!s_bPaying) {
    Log::Warning("PayManager: a receipt answer without a running purchase is ignored");
    return;
  }
  // An answer without an order number keeps the one already known, and a null request counts as no
  // continued subscription.
  if (answer.code == 0)
    return StartQuery(answer.centerOrderNo.value_or(s_sOrderNumber),
                      request && request->continueSubscription);
  Log::Error("#ERR# 接口验证谷歌支付失败  " + s_sOrderNumber + "|" + answer.errorMsg.value_or(""));
  // These codes still report Fail, but at once, since an empty prompt makes OnPayFailed skip the
  // alert.
  for (const int32_t quiet : kReceiptQuietCodes)
    if (answer.code == quiet) return OnPayFailed("");
  OnPayFailed(SystemError(answer.code));
}

// ---------------------------------------------------------------- poll

void PayManager::StartQuery(std::string orderNumber, bool continueSubscription) {
  s_sOrderNumber = std::move(orderNumber);
  s_bContinueSubscription = continueSubscription;
  ShowWaitWindow();
  // SendCheckInfullReq counts before it sends, so the cycle must start from 0 to get its full
  // number of requests.
  s_iCounter = 0;
  SendCheckInfullReq();
  s_bPayQuery = true;
}

void PayManager::SendCheckInfullReq() {
  if (!s_bPaying) return;
  ++s_iCounter;
  // With s_iTotalCount at 20, calls 1 to 20 send a request and call 21 opens the prompt instead.
  if (s_iCounter <= s_iTotalCount) {
    HttpMsgReq::SendCheckInfullReq(s_sOrderNumber);
    return;
  }
  s_iCounter = 0;
  HideWaitWindow();
  // s_bPaying stays set while the prompt is open, so no other purchase can start until the player
  // chooses.
  UIAlertWindow::Open(
      kPollTimedOut, [] { TryAgain(); }, [] { CancelCheck(); });
}

// Continues with the same order number. The counter was reset when the cycle ran out, so the retry
// gets a full new cycle.
void PayManager::TryAgain() {
  ShowWaitWindow();
  SendCheckInfullReq();
  s_bPayQuery = true;
}

void PayManager::CancelCheck() {
  UIAlertWindow::Open(kPollCancelled, {}, {});
  // Must be cleared before RunResumeQueue, which returns at once while a purchase is marked as
  // running.
  s_bPaying = false;
  s_bPayQuery = false;
  s_iCounter = 0;
  RunResumeQueue();
}

void PayManager::OnCheckInfullSuccess(const CheckInfullResDef& answer) {
  if (!s_bPaying) {
    Log::Warning("PayManager: an order-state answer without a running purchase is ignored");
    return;
  }
  s_bPayQuery = false;
  // Ends without consuming the store purchase, unlike the failed state further down.
  if (answer.code != 0) {
    Log::Warning("支付轮询回应失败  " + answer.errorMsg.value_or(""));
    HideWaitWindow();
    return OnPayFailed(SystemError(answer.code));
  }
  if (answer.iInfullState == 0) {
    ShowWaitWindow();
    if (UI::instance)
      if (UICheckInfullWaitWindow* wait = UI::instance->FindWindow<UICheckInfullWaitWindow>()) {
        // The window may be gone when the timer fires, so the callback asks the reference again
        // instead of using the raw pointer. The timer belongs to the window, which is why
        // OnTransportFailed cancels the window's invokes.
        const engine::Ref<UICheckInfullWaitWindow> kept(wait);
        wait->Invoke(
            UICheckInfullWaitWindow::kSendInvoke,
            [kept] {
              if (UICheckInfullWaitWindow* window = kept.Get()) window->SendCheckInfullReq();
            },
            kPollSeconds);
      }
    return;
  }
  s_iCounter = 0;
  // From here on the product named by the answer counts, so the subscription flag and the row are
  // looked up again for it; GrantPaid takes its pay id from this field.
  s_curItemId = answer.itemId;
  s_bIsSubscription = IsSubscription(s_curItemId);
  const ConfigInfull* row = Row(s_curItemId);
  // Without a row there is no store id to consume, so the purchase can only be ended, here without
  // an alert.
  if (!row) {
    LogNoRow(s_curItemId);
    HideWaitWindow();
    return OnPayFailed("");
  }
  if (answer.iInfullState == 1) {
    HideWaitWindow();
    // Cleared before the grant, so the success callback that GrantPaid runs can already start
    // another purchase.
    s_bPaying = false;
    Consume(*row);
    GrantPaid(answer, *row);
    engine::Runtime& runtime = engine::Runtime::Current();
    AttributionTools::SendPurchase(runtime, *row);
    AnalyticsTools::SendInfullSuccess(runtime, *row, s_sOrderNumber);
    // Comes last because it may overwrite s_curItemId and s_sOrderNumber, which the grant and the
    // reports above still read. It does nothing if the callback has started a new purchase.
    RunResumeQueue();
    return;
  }
  // Reached for states other than 0 and 1. A subscription ends without an alert, so its caller
  // hears Fail at once.
  Log::Warning("轮询结果 充值失败");
  HideWaitWindow();
  Consume(*row);
  OnPayFailed(s_bIsSubscription ? "" : SystemError(answer.code));
}

void PayManager::GrantPaid(const CheckInfullResDef& answer, const ConfigInfull& row) {
  DataCenterUser* user = records::User();
  // The total must grow for goods to be given: with 30 stored, an answer of 30 grants nothing and
  // one of 36 does. This keeps a repeated answer from granting twice.
  if (!user || answer.iTotalInfullNum <= user->GetTotalInfullNum()) {
    Log::Warning("充值异常，玩家总充值金额无变化" + std::to_string(answer.iTotalInfullNum));
    return;
  }
  user->SetTotalInfullNum(answer.iTotalInfullNum);
  const std::shared_ptr<ShopManager> shop = FrameworkEntry::GetModule<ShopManager>();
  // Read before AddPayIdBuyCount below, so this purchase's own count cannot affect whether it is
  // the first.
  const bool isDouble = shop->IsFirstBuy(answer.itemId);
  // Kept beside the plain map so that the end-time warning below can tell unreadable parameters,
  // already logged, from readable ones that lack the time.
  const std::optional<Extras> readExtras = ParseItemExtend(answer.itemExtend);
  const Extras extras = readExtras.value_or(Extras{});
  // Used without a null check: the caller's row came from these same tables, so they are loaded.
  const ConfigTables* tables = ConfigTables::Current();

  IntRows rewards = RowsOf(std::nullopt);
  PropSource source = PropSource::Infull;
  const int32_t payId = s_curItemId;
  switch (row.awardType) {
    case 1:
      rewards = RowsOf(UtilString::SplitStrToIntArr2(row.awardContent, ";", ","));
      break;
    case 4:
      source = PropSource::Infull_LimitBuyGift;
      if (const auto limit = tables->shopLimitList.GetShopLimit(payId))
        Append(rewards, limit->reward);
      else
        Log::Error("ConfigShopLimit has no row for pay id " + std::to_string(payId));
      break;
    case 5:
      source = PropSource::Infull_Diamond;
      if (const auto diamond = tables->shopDoubleList.GetConfig(payId);
          diamond && diamond->reward && diamond->reward->size() >= 2) {
        // A copy, because the bonus is added to the entry and the table's own row must stay
        // unchanged.
        std::vector<int32_t> entry = *diamond->reward;
        const IntArray& extra = isDouble ? diamond->firstExtraReward : diamond->normalExtranReward;
        // Only the amounts are added; the extra's first number is not used. A reward of {2, 60}
        // with a normal extra of {2, 6} becomes {2, 66}, and with a first-buy extra of {2, 60} it
        // becomes {2, 120}.
        if (extra && extra->size() >= 2) entry[1] = player_data::ClampedSum(entry[1], (*extra)[1]);
        rewards->push_back(entry);
      } else {
        Log::Error("ConfigShopDouble has no reward for pay id " + std::to_string(payId));
      }
      break;
    case 6:
    case 7:
    case 8: {
      source = row.awardType == 6   ? PropSource::Infull_NewGift
               : row.awardType == 7 ? PropSource::Infull_LimitTimeGift
                                    : PropSource::Infull_TriggerGift;
      // Without the role key there are no fragments and no warning. With it, an unreadable id or
      // count, or an unknown role, costs only the fragments; the gift's table rewards are still
      // appended below.
      if (row.awardType == 8 && extras.contains(InfullConstant::TRIGGER_GIFT_ROLE_ID)) {
        const std::optional<int32_t> roleId = ExtraInt(extras, InfullConstant::TRIGGER_GIFT_ROLE_ID);
        const std::optional<int32_t> count = ExtraInt(extras, InfullConstant::TRIGGER_GIFT_DEBRIS_COUNT);
        const auto role = roleId ? tables->roleList.GetRoleById(*roleId) : nullptr;
        if (role && count)
          rewards->push_back(std::vector<int32_t>{role->GetFragmentPropId(), *count});
        else
          Log::Warning("触发礼包碎片参数无法读取，碎片不发放");
      }
      if (const auto gift = tables->giftList.GetGift(payId))
        Append(rewards, gift->reward);
      else
        Log::Error("ConfigGift has no row for pay id " + std::to_string(payId));
      break;
    }
    default:
      // Other award types add no rows here; the month card gets its reward from the block below,
      // whatever its type.
      break;
  }
  if (payId == kMonthCardPayId) {
    // A running card is extended from its present expiry, so remaining days are kept: 1702512000
    // becomes 1705104000, 30 days later. An expired or first card counts from server time.
    const int32_t start = user->IsVip() ? user->m_monthCardExpireTime : UtilTime::GetServerTime();
    user->m_monthCardExpireTime = MonthCardExpiry(start);
    user->m_monthCardRewardGetTime = 0;
    user->Save();
    source = PropSource::Infull_TriggerGift;
    // Replaces what the switch collected. With the fallback amount the text is "2,500".
    rewards = UtilString::SplitStrToIntArr2(
        "2," + std::to_string(
                   WorldInt(WorldParamName::month_card_disposable_diamond, kDefaultMonthCardDiamonds)),
        ";", ",");
  }
  if (row.awardType == 8) {
    if (const std::optional<int32_t> endTime = ExtraInt(extras, InfullConstant::TRIGGER_GIFT_END_TIME))
      FrameworkEntry::GetModule<GiftManager>()->BuyTriggerGift(*endTime);
    else if (readExtras)
      Log::Warning("触发礼包结束时间无法读取");
  }
  // With rewards to show, the bind invitation is passed along as their callback; otherwise it is
  // made right away.
  if (rewards && !rewards->empty() && DataCenter::instance)
    DataCenter::instance->AddRewardsAndShow(rewards, source, 0, true, [] { CheckBindTip(); });
  else
    CheckBindTip();
  // Counted before the success callback, so the caller already finds this purchase included.
  shop->AddPayIdBuyCount(s_curItemId, isDouble);
  SuccessCallBack();
}

// ---------------------------------------------------------------- endings

void PayManager::ReportFail(const PayCallBack& callBack) {
  if (callBack) callBack(EPayResult::Fail);
}

void PayManager::OnPayFailed(std::string_view prompt) {
  s_bPaying = false;
  if (prompt.empty()) {
    ReportFail(s_payCallBack);
  } else {
    // The alert keeps its own copy. While it is open, RunResumeQueue below may clear s_payCallBack
    // or a new StartPay may replace it, and Fail must still reach the caller of this purchase.
    const PayCallBack callBack = s_payCallBack;
    UIAlertWindow::Open(
        std::string(prompt), [callBack] { ReportFail(callBack); }, [callBack] { ReportFail(callBack); });
  }
  RunResumeQueue();
}

void PayManager::HandleFailResult() {
  s_bPaying = false;
  ReportFail(s_payCallBack);
  RunResumeQueue();
}

void PayManager::SuccessCallBack() {
  // Emptied before the call, so a callback that starts a new purchase can store its own callback
  // without losing it afterwards.
  const PayCallBack callBack = std::exchange(s_payCallBack, nullptr);
  if (callBack) callBack(EPayResult::Success);
}

void PayManager::CheckBindTip() {
  const DataCenterUser* user = records::User();
  if (!user || user->GetLoginType() != kGuestLogin) return;
  const int32_t shown = PlayerPrefsUtil::GetInt(PlayerPrefsUtil::BindAccountTip);
  if (shown > 1) return;
  // Counts 0 and 1 lead to an invitation and 2 stops them. The count rises even when there is no
  // UI to show the window.
  PlayerPrefsUtil::SetInt(PlayerPrefsUtil::BindAccountTip, shown + 1);
  if (UI::instance) UI::instance->ShowWindow<UIBindAccountTipWindow>();
}

void PayManager::OnTransportFailed(int32_t msgType) {
  if (!s_bPaying) return;
  // Failures of other messages leave the running purchase alone.
  if (msgType != HttpMsgId::HANDLE_CHECK_INFULL && msgType != HttpMsgId::HANDLE_CREATE_ORDER &&
      msgType != HttpMsgId::HANDLE_SUBMIT_GP_RECEIPT)
    return;
  // A poll left on the timer could otherwise fire after RunResumeQueue has marked the next
  // purchase as running.
  if (UI::instance)
    if (UICheckInfullWaitWindow* wait = UI::instance->FindWindow<UICheckInfullWaitWindow>())
      wait->CancelInvokes();
  HideWaitWindow();
  s_bPaying = false;
  s_bPayQuery = false;
  s_iCounter = 0;
  ReportFail(s_payCallBack);
  RunResumeQueue();
}

// ---------------------------------------------------------------- held store purchases

void PayManager::ResumeStorePurchase(const GooglePurchaseTemplate& purchase, const ConfigInfull& row) {
  // The running order's purchase is already being handled; queuing it would submit its receipt a
  // second time.
  if (s_bPaying && purchase.DeveloperPayload == s_sOrderNumber) return;
  // The order number identifies a purchase, so one that is reported again while it waits is queued
  // once.
  for (const HeldPurchase& held : s_resumeQueue)
    if (held.purchase.DeveloperPayload == purchase.DeveloperPayload) return;
  // Stores the pay id rather than the row, so the queue holds no pointer into the tables.
  s_resumeQueue.push_back({purchase, row.payId});
  RunResumeQueue();
}

void PayManager::RunResumeQueue() {
  if (s_bPaying || s_resumeQueue.empty()) return;
  // Taken out before pop_front destroys the element, and kept locally for the request below.
  const HeldPurchase held = std::move(s_resumeQueue.front());
  s_resumeQueue.pop_front();
  s_bPaying = true;
  s_bPayQuery = false;
  s_curItemId = held.payId;
  s_bIsSubscription = IsSubscription(held.payId);
  s_sOrderNumber = held.purchase.DeveloperPayload;
  // No caller waits for a resumed purchase. Clearing the callback keeps the previous purchase's
  // caller from receiving this one's result.
  s_payCallBack = nullptr;
  Log::Info("重新提交未完成的充值 itemId:" + std::to_string(held.payId) + " 订单号:" + s_sOrderNumber);
  HttpMsgReq::SendSubmitGPReceiptReq(held.purchase.OriginalJson, held.purchase.Signature, s_sOrderNumber,
                                     s_bIsSubscription, false, held.payId);
}

// ---------------------------------------------------------------- wait window

void PayManager::ShowWaitWindow() {
  if (UI::instance) UI::instance->ShowWindow<UICheckInfullWaitWindow>();
}

void PayManager::HideWaitWindow() {
  if (UI::instance) UI::instance->HideWindow<UICheckInfullWaitWindow>();
}

}  // namespace tv
