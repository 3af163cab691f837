#pragma once
// The shop's state: the free silver box's last claim and one daily counter per limited pack. A counter
// resets lazily: the first read or count on a new UTC day empties it and stamps the time, and that reset
// is stored only with the next save of the shop record.
#include <cstdint>
#include <memory>
#include <string>

#include "data/ConfigShop.h"
#include "data/JsonReader.h"
#include "framework/OrderedMap.h"

namespace tv {

class JsonWriter;

class DataLimitInfull {
 public:
  explicit DataLimitInfull(std::shared_ptr<const ConfigShopLimit> row) : configShopLimit(std::move(row)) {}

  // A counter last reset before today's 00:00 UTC starts again.
  void CheckValid();
  void ClearData();
  void AddBuyCount();
  // No day check of its own: callers fetch the record through DataShop::GetDataLimitInfull.
  int32_t GetLeftBuyCount() const;

  int32_t lastBuyTime = 0;
  int32_t buyCount = 0;
  std::shared_ptr<const ConfigShopLimit> configShopLimit;
};

class DataShop {
 public:
  // One fresh counter per limited-pack row, in table order.
  void Init();
  // The pay id's counter after its day check; null without a limited-pack row.
  DataLimitInfull* GetDataLimitInfull(int32_t payId);
  // False without a limited-pack row; otherwise the day check and one more purchase.
  bool AddPayIdBuyCount(int32_t payId);

  // {"boxFreeTime":…,"limitInfull":"<text>"}, the text an object of {"lastBuyTime":…,"buyCount":…} by
  // pay id, every pay id written, zeros included.
  void ToJson(JsonWriter& out) const;
  // Stored pay ids without a table row are dropped; rows without a stored entry keep zeros. An inner text
  // that does not parse is logged and leaves every counter as it is.
  void FromJson(const JsonValue& root);

  int32_t lastFreeBoxTime = 0;
  OrderedMap<int32_t, DataLimitInfull> dicLimitInfull;
};

}  // namespace tv
