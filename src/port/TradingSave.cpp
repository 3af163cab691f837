/*
 * Turns the trading post module's state into one JSON object and back again. ToJson nests three
 * texts in that object: the offer array built by GoodsText and the two purchase histories, so
 * loading parses each of them a second time. Save passes the result, or the writer's error, to the
 * base class. Load resets the module first and then fills it in place, because the offers are
 * appended to whatever list is there. The reading helpers pass over a bad value and go on, so one
 * damaged member does not cost the rest.
 */
#include "port/TradingSave.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string_view>

#include "data/HistoryJson.h"
#include "data/JsonWriter.h"
#include "data/ProgressRecordSupport.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "port/TradingManager.h"

namespace tv {
namespace {

// The writer and the reader share these keys. Changing a spelling makes stored data under the old
// key unreadable, and the value then stays as the reset left it.
constexpr std::string_view kGoodsList = "goodsList";
constexpr std::string_view kLastFreeRefreshTime = "lastFreeRefreshTime";
constexpr std::string_view kDiamondRefreshCount = "diamondRefreshCount";
constexpr std::string_view kDiamondRefreshLastTime = "diamondRefreshLastTime";
constexpr std::string_view kHistoryBuyTimes = "dicHistoryBuyTimes";
constexpr std::string_view kHistoryBuyAmount = "dicHistoryBuyAmount";
constexpr std::string_view kDiscountPer = "m_discountPer";

// The integer members of an offer, in stored order; the factor follows them.
constexpr std::pair<std::string_view, int32_t TradingGoods::*> kGoodsInts[] = {
    {"m_propId", &TradingGoods::m_propId},      {"m_propNum", &TradingGoods::m_propNum},
    {"m_quality", &TradingGoods::m_quality},    {"m_buyMaxTimes", &TradingGoods::m_buyMaxTimes},
    {"m_buyTimes", &TradingGoods::m_buyTimes},  {"m_sellCurrency", &TradingGoods::m_sellCurrency},
    {"m_sellPrice", &TradingGoods::m_sellPrice}};

void LogStored(const std::string& what) {
  Log::Error("Trading: " + what);
}

// A null offer is left out instead of written as null, so the stored positions can be lower than
// those in the list. An empty list gives "[]".
std::string GoodsText(const TradingManager::GoodsList& list) {
  JsonWriter out;
  out.StartArray();
  for (const std::shared_ptr<TradingGoods>& goods : list) {
    if (!goods) continue;
    out.StartObject();
    for (const auto& [name, member] : kGoodsInts) {
      out.Key(name);
      out.Int((*goods).*member);
    }
    // Written apart from the loop because the table holds pointers to int32_t members only, and
    // the factor is a float.
    out.Key(kDiscountPer);
    out.Float(goods->m_discountPer);
    out.EndObject();
  }
  out.EndArray();
  return out.Take().value_or("[]");
}

// The index serves only the log line. The offer is returned even when members are missing, so the
// caller always gets an object.
std::shared_ptr<TradingGoods> ReadGoods(const JsonValue& json, size_t index) {
  auto goods = std::make_shared<TradingGoods>();
  bool complete = json.Find(kDiscountPer).has_value();
  for (const auto& [name, member] : kGoodsInts) {
    // The lookup stops after the first missing member, but ReadInt below still runs for each one,
    // so the members that are present are read. One line is logged per offer, however many are
    // missing.
    complete = complete && json.Find(name).has_value();
    progress_records::ReadInt(json, name, (*goods).*member);
  }
  if (!complete) LogStored("offer " + std::to_string(index) + " of \"goodsList\" lacks members; they read 0");
  // Set first, so a missing or unusable factor ends as 0 whatever the new object started with.
  goods->m_discountPer = 0;
  if (const std::optional<JsonValue> factor = json.Find(kDiscountPer)) {
    const std::optional<double> number = factor->Number();
    // The range is checked before the cast, since converting a double beyond float's range is
    // undefined. A stored 0.8 passes; 1e39 exceeds the largest float, about 3.4e38, and is logged.
    if (number && std::isfinite(*number) && std::abs(*number) <= std::numeric_limits<float>::max())
      goods->m_discountPer = static_cast<float>(*number);
    else
      LogStored("an offer's \"m_discountPer\" is no float; it reads 0");
  }
  return goods;
}

void ReadGoodsList(const JsonValue& root, TradingManager::GoodsList& list) {
  const std::optional<JsonValue> member = root.Find(kGoodsList);
  // An absent key is accepted silently and leaves the list as it was; only a key that is present
  // but unusable is logged.
  if (!member) return;
  const std::optional<std::string_view> text = member->String();
  const std::optional<JsonDocument> document = text ? JsonDocument::Parse(*text) : std::nullopt;
  if (!document || !document->Root().IsArray())
    return LogStored("\"goodsList\" holds no offers; there are none");
  const JsonValue array = document->Root();
  // Skipping an element shortens the list, while the log names the stored position: [{…}, 5, {…}]
  // yields two offers and reports offer 1.
  for (size_t i = 0; i < array.Size(); ++i) {
    const JsonValue element = array.Element(i);
    if (!element.IsObject()) {
      LogStored("offer " + std::to_string(i) + " of \"goodsList\" is no object; it is skipped");
      continue;
    }
    list.push_back(ReadGoods(element, i));
  }
}

}  // namespace

std::optional<std::string> TradingSave::ToJson(std::string* error) {
  const std::shared_ptr<TradingManager> trading = FrameworkEntry::GetModule<TradingManager>();
  JsonWriter out;
  out.StartObject();
  out.Key(kGoodsList);
  // The array goes in as a string value, not as a nested array; ReadGoodsList expects exactly that
  // and rejects a bare array.
  out.String(GoodsText(trading->m_goodsList));
  out.Key(kLastFreeRefreshTime);
  out.Int(trading->m_lastFreeRefreshTime);
  out.Key(kDiamondRefreshCount);
  out.Int(trading->m_diamondRefreshCount);
  out.Key(kDiamondRefreshLastTime);
  out.Int(trading->m_diamondRefreshLastTime);
  out.Key(kHistoryBuyTimes);
  out.String(history_json::ToText(trading->m_dicHistoryBuyTimes));
  out.Key(kHistoryBuyAmount);
  out.String(history_json::ToText(trading->m_dicHistoryBuyAmount));
  out.EndObject();
  if (!out.Ok() && error) *error = out.Error();
  return out.Take();
}

void TradingSave::Save() {
  std::string error;
  const std::optional<std::string> json = ToJson(&error);
  SaveWritten(json, error);
}

void TradingSave::Load() {
  const std::shared_ptr<TradingManager> trading = FrameworkEntry::GetModule<TradingManager>();
  // Must come before the reading: ReadGoodsList only appends, so a second load would otherwise
  // double the offers, and keys absent from the text would keep their earlier values.
  trading->Reset();
  LoadJson([&trading](const JsonValue& root) {
    ReadGoodsList(root, trading->m_goodsList);
    progress_records::ReadInt(root, kLastFreeRefreshTime, trading->m_lastFreeRefreshTime);
    progress_records::ReadInt(root, kDiamondRefreshCount, trading->m_diamondRefreshCount);
    progress_records::ReadInt(root, kDiamondRefreshLastTime, trading->m_diamondRefreshLastTime);
    history_json::Read(root, kHistoryBuyTimes, "Trading", trading->m_dicHistoryBuyTimes);
    history_json::Read(root, kHistoryBuyAmount, "Trading", trading->m_dicHistoryBuyAmount);
  });
}

}  // namespace tv
