#pragma once
// One store purchase as the plug-in reports it. OriginalJson is the receipt the server checks;
// DeveloperPayload is the game's server order number. Token and receipt are never written to a log.
#include <cstdint>
#include <string>

#include "platform/BillingResponseCodes.h"

namespace tv {

struct GooglePurchaseTemplate {
  std::string OrderId;
  std::string PackageName;
  std::string SKU;
  std::string DeveloperPayload;
  std::string Signature;
  std::string Token;
  int64_t Time = 0;  // purchase time as the store sends it
  std::string OriginalJson;
  GooglePurchaseState State = GooglePurchaseState::UNSPECIFIED_STATE;

  bool operator==(const GooglePurchaseTemplate&) const = default;
};

}  // namespace tv
