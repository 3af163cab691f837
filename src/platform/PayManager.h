#pragma once
// The real-money purchase flow, one purchase at a time: the server order (40972), the store charge with the
// order number as developer payload, the receipt check (40973), the order-state poll (40971, up to
// s_iTotalCount requests per cycle, 1 s apart, the wait window up meanwhile) and, once the order is paid
// and the player's total top-up has grown, the grant of the goods by the product's award type. Every
// failure ends the purchase (s_bPaying cleared) and reports Fail to the caller's callback, after the alert
// has closed when there is one; a paid order always consumes the store purchase first.
//
// Store purchases still held by the store (ResumeStorePurchase, fed at each lobby entry) are queued and
// re-submitted one at a time while no purchase runs, as purchases without a callback.
//
// The static state lives for the whole run; an account change does not reset it. No purchase token or
// receipt text reaches the log. Main loop only.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "net/HttpMsgDefs.h"
#include "platform/GooglePurchaseTemplate.h"

namespace tv {

class ConfigInfull;

enum class EPayResult : int32_t { Fail = 0, Success = 1 };

// The keys of the extra order parameters of triggered gifts, sent with the order and returned in
// CheckInfullResDef::itemExtend.
struct InfullConstant {
  // Crew id of the offered crew member.
  static constexpr const char* TRIGGER_GIFT_ROLE_ID = "tgri";
  // Number of that crew member's fragments.
  static constexpr const char* TRIGGER_GIFT_DEBRIS_COUNT = "tgdc";
  // The offer's end time in server seconds.
  static constexpr const char* TRIGGER_GIFT_END_TIME = "tget";
};

class PayManager {
 public:
  PayManager() = delete;

  using PayCallBack = std::function<void(EPayResult)>;

  // Order kinds sent with the order.
  static constexpr int32_t kOrderInApp = 51;
  static constexpr int32_t kOrderSubscription = 54;
  static constexpr int32_t kOrderIosInApp = 14;
  static constexpr int32_t kOrderIosSubscription = 65;
  // The month-card product.
  static constexpr int32_t kMonthCardPayId = 801;
  static constexpr int32_t kMonthCardDays = 30;
  static constexpr int32_t kDefaultMonthCardDiamonds = 500;
  static constexpr double kPollSeconds = 1.0;

  static constexpr const char* kCreateOrderFailed = "Create order failed!";
  static constexpr const char* kStoreCallFailed = "^text_google_update_content";
  static constexpr const char* kSystemError = "System error,code={0}";
  static constexpr const char* kPollTimedOut = "充值查询超时，是否重试？";
  static constexpr const char* kPollCancelled = "充值失败！";

  // --- static state, in order
  // Pay id of the running purchase; replaced by the pay id an order-state answer returns.
  static inline int32_t s_curItemId = 0;
  // A purchase is running; StartPay refuses while it is set.
  static inline bool s_bPaying = false;
  static inline bool s_bPayQuery = false;
  static inline int32_t s_iTotalCount = 20;
  static inline int32_t s_iCounter = 0;
  static inline std::string s_sOrderNumber;
  static inline bool s_bIsSubscription = false;
  static inline bool s_bContinueSubscription = false;
  static inline engine::Vector3 s_flyStartPos{};
  static inline PayCallBack s_payCallBack;
  static inline bool s_bShowFlyAniamtion = true;

  // --- the flow
  // Refused with the warning "正在充值中" while a purchase runs (the new callback is never called);
  // otherwise keeps the caller's data, marks the purchase running and sends the order.
  static void StartPay(int32_t itemId, PayCallBack callBack,
                       std::optional<std::string> infullScene = std::nullopt,
                       const TextMap& extendParame = {}, engine::Vector3 flyPos = {}, int32_t PropId = 0,
                       int32_t expireTime = 0, bool showFlyAnimation = true);
  // The product row's subscription flag; false without a row.
  static bool IsSubscription(int32_t payId);
  // The order's answer: the store charge of the product's store id, or the end as failed.
  static void OnReceiveOrder(const CreateTridOrderResDef& answer, const CreateTridOrderReqDef* request);
  // The receipt check's answer: a poll cycle, or the end as failed.
  static void OnDeduction(const SubmitGPReceiptResDef& answer, const SubmitGPReceiptReqDef* request);
  static void StartQuery(std::string orderNumber, bool continueSubscription);
  // The next poll of the cycle, or the time-out prompt once the cycle is used up.
  static void SendCheckInfullReq();
  // A poll's answer: pending polls again 1 s later; paid consumes and grants; failed consumes and ends.
  static void OnCheckInfullSuccess(const CheckInfullResDef& answer);
  static void TryAgain();
  static void CancelCheck();
  // Ends the running purchase as failed: with a prompt, Fail when the alert has closed; without, at once.
  static void OnPayFailed(std::string_view prompt);
  // Ends the running purchase as failed without a prompt (the player cancelled in the store).
  static void HandleFailResult();
  // Success to the callback, which is then forgotten.
  static void SuccessCallBack();
  // Invites a guest to bind after a granted purchase, at most twice per account.
  static void CheckBindTip();
  // A purchase message (40971-40973) got no answer while a purchase runs: the wait window and its pending
  // poll go, the state is cleared and Fail is reported at once. Nothing is consumed, so a store purchase
  // stays held for re-submission.
  static void OnTransportFailed(int32_t msgType);
  // A store purchase still held (paid, with an order number and a product row): queued, and submitted
  // as a purchase without callback when no purchase runs. The running order's purchase is ignored.
  static void ResumeStorePurchase(const GooglePurchaseTemplate& purchase, const ConfigInfull& row);

  // Forgets the held purchases waiting for their turn: a fresh process's queue, for the tests that run
  // many purchase worlds in one process.
  static void ClearResumeQueue() { s_resumeQueue.clear(); }

 private:
  struct HeldPurchase {
    GooglePurchaseTemplate purchase;
    int32_t payId = 0;
  };

  static void ReportFail(const PayCallBack& callBack);
  // The paid branch of a poll answer, after the consume.
  static void GrantPaid(const CheckInfullResDef& answer, const ConfigInfull& row);
  // The next held purchase, when no purchase runs.
  static void RunResumeQueue();
  static void ShowWaitWindow();
  static void HideWaitWindow();

  static inline std::deque<HeldPurchase> s_resumeQueue;
};

}  // namespace tv
