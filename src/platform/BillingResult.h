#pragma once
// The result of a billing call as the plug-in reports it: the store's response code (0 = success), its
// message and, for purchase answers, the purchase.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/GooglePurchaseTemplate.h"

namespace tv {

class BillingResult {
 public:
  BillingResult(int32_t response, std::string message) : Response(response), Message(std::move(message)) {}
  BillingResult(int32_t response, std::string message, GooglePurchaseTemplate purchase)
      : _purchase(std::move(purchase)), Response(response), Message(std::move(message)) {}

  // May be none.
  const std::optional<GooglePurchaseTemplate>& Purchase() const { return _purchase; }
  bool IsSuccess() const { return Response == 0; }
  bool IsFailure() const { return Response != 0; }

  std::optional<GooglePurchaseTemplate> _purchase;
  int32_t Response;
  std::string Message;
};

}  // namespace tv
