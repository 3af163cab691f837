/*
 * Keeps the purchase counters of limited packs and moves them, with the free box time, to and from
 * the shop record. Init must come before FromJson, because loading fills existing counters and
 * creates none. After that, lookups and purchases go through DataShop, which runs each counter's
 * day check first.
 */
#include "progression/DataShop.h"

#include <optional>
#include <string>

#include "data/ConfigTables.h"
#include "data/EGameSaveType.h"
#include "data/JsonWriter.h"
#include "data/ProgressRecordSupport.h"
#include "framework/UtilString.h"
#include "framework/UtilTime.h"
#include "sailing/SailingRecordText.h"

namespace tv {

namespace {

constexpr const char* kBoxFreeTime = "boxFreeTime";
constexpr const char* kLimitInfull = "limitInfull";
constexpr const char* kLastBuyTime = "lastBuyTime";
constexpr const char* kBuyCount = "buyCount";

}  // namespace

void DataLimitInfull::CheckValid() {
  if (lastBuyTime < UtilTime::GetDayZeroHourSecond(0)) ClearData();
}

// Stamps the current time so later checks on the same day keep the count. The stamp is therefore
// the time of the last reset, not of the last purchase.
void DataLimitInfull::ClearData() {
  buyCount = 0;
  lastBuyTime = UtilTime::GetServerTime();
}

void DataLimitInfull::AddBuyCount() {
  // Checked before counting: after 3 purchases yesterday, today's first gives 1, not 4.
  CheckValid();
  ++buyCount;
}

// Goes below zero when more was bought than the limit: a limit of 3 with 4 purchases gives -1.
int32_t DataLimitInfull::GetLeftBuyCount() const {
  return (configShopLimit ? configShopLimit->limit : 0) - buyCount;
}

void DataShop::Init() {
  dicLimitInfull.clear();
  const ConfigTables* tables = ConfigTables::Current();
  if (!tables) return;
  for (const auto& [payId, row] : tables->shopLimitList.dicShopLimits())
    dicLimitInfull.try_emplace(payId, DataLimitInfull(row));
}

// The pointer leads into dicLimitInfull, so it must not be kept across Init, which clears the map.
DataLimitInfull* DataShop::GetDataLimitInfull(int32_t payId) {
  const auto found = dicLimitInfull.find(payId);
  if (found == dicLimitInfull.end()) return nullptr;
  found->second.CheckValid();
  return &found->second;
}

bool DataShop::AddPayIdBuyCount(int32_t payId) {
  const auto found = dicLimitInfull.find(payId);
  if (found == dicLimitInfull.end()) return false;
  found->second.AddBuyCount();
  return true;
}

void DataShop::ToJson(JsonWriter& out) const {
  JsonWriter inner;
  inner.StartObject();
  for (const auto& [payId, record] : dicLimitInfull) {
    inner.Key(std::to_string(payId));
    inner.StartObject();
    inner.Key(kLastBuyTime);
    inner.Int(record.lastBuyTime);
    inner.Key(kBuyCount);
    inner.Int(record.buyCount);
    inner.EndObject();
  }
  inner.EndObject();
  out.StartObject();
  out.Key(kBoxFreeTime);
  out.Int(lastFreeBoxTime);
  out.Key(kLimitInfull);
  // The counters are stored as JSON text inside a string member, so FromJson has to parse them a
  // second time. A writer error stores an empty object instead.
  out.String(inner.Take().value_or("{}"));
  out.EndObject();
}

void DataShop::FromJson(const JsonValue& root) {
  progress_records::ReadInt(root, kBoxFreeTime, lastFreeBoxTime);
  const std::optional<JsonValue> member = root.Find(kLimitInfull);
  if (!member) return;
  const std::optional<JsonDocument> document =
      sailing_record::ParseNested(EGameSaveType::Shop, *member, kLimitInfull);
  if (!document) return;
  const JsonValue map = document->Root();
  if (!map.IsObject())
    return sailing_record::LogNested(EGameSaveType::Shop, kLimitInfull, "expected an object");
  for (size_t i = 0; i < map.MemberCount(); ++i) {
    const auto found = dicLimitInfull.find(UtilString::StrToInt(map.MemberName(i)));
    if (found == dicLimitInfull.end()) continue;
    const JsonValue stored = map.MemberValue(i);
    if (!stored.IsObject()) continue;
    progress_records::ReadInt(stored, kLastBuyTime, found->second.lastBuyTime);
    // No day check happens on loading; an old count stays until the counter is next fetched or
    // counted up.
    progress_records::ReadInt(stored, kBuyCount, found->second.buyCount);
  }
}

}  // namespace tv
