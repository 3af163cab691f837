#pragma once
// One store product: its price as the store formats it, in micros and currency, and its texts. A new
// template stands for a product the store has not described ("0.99 $", 990000 micros, "USD").
#include <cstdint>
#include <string>

#include "platform/BillingResponseCodes.h"

namespace tv {

class GoogleProductTemplate {
 public:
  static constexpr int64_t DEFAULT_PRICE_AMOUNT_MICROS = 990000;

  GoogleProductTemplate() = default;
  explicit GoogleProductTemplate(std::string sku) : SKU(std::move(sku)) {}

  std::string SKU;

  const std::string& OriginalJson() const { return _originalJson; }
  void SetOriginalJson(std::string value) { _originalJson = std::move(value); }
  const std::string& LocalizedPrice() const { return _localizedPrice; }
  void SetLocalizedPrice(std::string value) { _localizedPrice = std::move(value); }
  int64_t PriceAmountMicros() const { return _priceAmountMicros; }
  void SetPriceAmountMicros(int64_t value) { _priceAmountMicros = value; }
  const std::string& PriceCurrencyCode() const { return _priceCurrencyCode; }
  void SetPriceCurrencyCode(std::string value) { _priceCurrencyCode = std::move(value); }
  const std::string& Description() const { return _description; }
  void SetDescription(std::string value) { _description = std::move(value); }
  const std::string& Title() const { return _title; }
  void SetTitle(std::string value) { _title = std::move(value); }
  KRV_InAppType ProductType() const { return _productType; }
  void SetProductType(KRV_InAppType value) { _productType = value; }

  // The price in currency units, in single precision.
  float Price() const { return static_cast<float>(_priceAmountMicros) / 1000000.0f; }

  bool operator==(const GoogleProductTemplate&) const = default;

 private:
  std::string _originalJson;
  std::string _localizedPrice = "0.99 $";
  int64_t _priceAmountMicros = DEFAULT_PRICE_AMOUNT_MICROS;
  std::string _priceCurrencyCode = "USD";
  std::string _description;
  std::string _title = "New Product";
  KRV_InAppType _productType = KRV_InAppType::Consumable;
};

}  // namespace tv
