#pragma once
// The real-money purchase flow, one purchase at a time. Only what the answer routing calls exists yet,
// each operation forwarding to its settable handler (an empty handler: nothing happens); the purchase
// flow's own work fills them in.
#include <cstdint>
#include <functional>
#include <string_view>

#include "net/HttpMsgDefs.h"
#include "platform/GooglePurchaseTemplate.h"

namespace tv {

class ConfigInfull;

class PayManager {
 public:
  PayManager() = delete;

  // A purchase is running.
  static inline bool s_bPaying = false;
  // Pay id of the running purchase.
  static inline int32_t s_curItemId = 0;

  // Ends the running purchase as failed, with the prompt text (empty: none).
  static void OnPayFailed(std::string_view prompt) {
    if (s_onPayFailedHandler) s_onPayFailedHandler(prompt);
  }
  // Ends the running purchase as failed without a prompt (the player cancelled in the store).
  static void HandleFailResult() {
    if (s_handleFailResultHandler) s_handleFailResultHandler();
  }
  // A store purchase still held from an earlier run or pass (paid, with an order number, and a product
  // row), to be settled with the server as a new receipt.
  static void ResumeStorePurchase(const GooglePurchaseTemplate& purchase, const ConfigInfull& row) {
    if (s_resumeStorePurchaseHandler) s_resumeStorePurchaseHandler(purchase, row);
  }
  // The answer to the create-order message and its request.
  static void OnReceiveOrder(const CreateTridOrderResDef& answer, const CreateTridOrderReqDef* request) {
    if (s_onReceiveOrderHandler) s_onReceiveOrderHandler(answer, request);
  }
  // The answer to the receipt message and its request.
  static void OnDeduction(const SubmitGPReceiptResDef& answer, const SubmitGPReceiptReqDef* request) {
    if (s_onDeductionHandler) s_onDeductionHandler(answer, request);
  }
  // The answer to an order-state poll.
  static void OnCheckInfullSuccess(const CheckInfullResDef& answer) {
    if (s_onCheckInfullSuccessHandler) s_onCheckInfullSuccessHandler(answer);
  }
  // A purchase message (40971-40973) got no answer: the purchase ends as Fail, the spinner is cleared
  // and nothing is consumed.
  static void OnTransportFailed(int32_t msgType) {
    if (s_onTransportFailedHandler) s_onTransportFailedHandler(msgType);
  }

  static inline std::function<void(std::string_view)> s_onPayFailedHandler;
  static inline std::function<void()> s_handleFailResultHandler;
  static inline std::function<void(const GooglePurchaseTemplate&, const ConfigInfull&)>
      s_resumeStorePurchaseHandler;
  static inline std::function<void(const CreateTridOrderResDef&, const CreateTridOrderReqDef*)>
      s_onReceiveOrderHandler;
  static inline std::function<void(const SubmitGPReceiptResDef&, const SubmitGPReceiptReqDef*)>
      s_onDeductionHandler;
  static inline std::function<void(const CheckInfullResDef&)> s_onCheckInfullSuccessHandler;
  static inline std::function<void(int32_t)> s_onTransportFailedHandler;
};

}  // namespace tv
