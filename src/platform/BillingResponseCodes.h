/*
 * Names the numbers and texts used in store billing. Response codes are plain int32_t constants
 * and BillingResult stores the raw number, so a code without a name here still comes through. The
 * purchase state is a typed enum instead, so a number must be checked before it is cast, as
 * BillingCallbackText does.
 */
#pragma once
// The code tables of store billing: response codes (the store's 0 to 8 and the client side's -1000 to
// -1010), the features IsFeatureSupported asks about, purchase states and product kinds.
#include <cstdint>

namespace tv {

struct BillingResponseCodes {
  // BillingResult::IsSuccess compares with a literal 0, so this value must not change.
  static constexpr int32_t BILLING_RESPONSE_RESULT_OK = 0;
  static constexpr int32_t BILLING_RESPONSE_RESULT_USER_CANCELED = 1;
  static constexpr int32_t BILLING_RESPONSE_RESULT_BILLING_UNAVAILABLE = 3;
  static constexpr int32_t BILLING_RESPONSE_RESULT_ITEM_UNAVAILABLE = 4;
  static constexpr int32_t BILLING_RESPONSE_RESULT_DEVELOPER_ERROR = 5;
  static constexpr int32_t BILLING_RESPONSE_RESULT_ERROR = 6;
  static constexpr int32_t BILLING_RESPONSE_RESULT_ITEM_ALREADY_OWNED = 7;
  static constexpr int32_t BILLING_RESPONSE_RESULT_ITEM_NOT_OWNED = 8;
  static constexpr int32_t BILLING_HELPER_ERROR_BASE = -1000;
  static constexpr int32_t BILLING_HELPER_REMOTE_EXCEPTION = -1001;
  static constexpr int32_t BILLING_HELPER_BAD_RESPONSE = -1002;
  static constexpr int32_t BILLING_HELPER_VERIFICATION_FAILED = -1003;
  static constexpr int32_t BILLING_HELPER_SEND_INTENT_FAILED = -1004;
  // A cancel has two codes, 1 and -1005; a test for one misses the other.
  static constexpr int32_t BILLING_HELPER_USER_CANCELLED = -1005;
  static constexpr int32_t BILLING_HELPER_UNKNOWN_PURCHASE_RESPONSE = -1006;
  static constexpr int32_t BILLING_HELPER_MISSING_TOKEN = -1007;
  static constexpr int32_t BILLING_HELPER_UNKNOWN_ERROR = -1008;
  static constexpr int32_t BILLING_HELPER_SUBSCRIPTIONS_NOT_AVAILABLE = -1009;
  static constexpr int32_t BILLING_HELPER_INVALID_CONSUMPTION = -1010;
};

// The texts IsFeatureSupported takes.
struct BillingFeatureType {
  static constexpr const char* SUBSCRIPTIONS = "subscriptions";
  static constexpr const char* SUBSCRIPTIONS_UPDATE = "subscriptionsUpdate";
  static constexpr const char* PRICE_CHANGE_CONFIRMATION = "priceChangeConfirmation";
};

// ReadState casts 0 to 2 straight to these members, so a new one needs that range check widened,
// and renumbering would misread the plug-in's texts.
enum class GooglePurchaseState : int32_t { UNSPECIFIED_STATE = 0, PURCHASED = 1, PENDING = 2 };

enum class KRV_InAppType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

}  // namespace tv
