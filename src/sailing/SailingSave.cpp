/*
 * Writes the sailing module's lasting fields as one JSON object and reads them back into the live
 * SailingManager, keeping no copy of its own. Saving and loading both fetch the module from
 * FrameworkEntry and use it unchecked, so it must be registered first. Lists and count maps are
 * stored as JSON text inside string members, which loading therefore parses a second time. The
 * readers defined here treat each member separately: a missing or unreadable one leaves its field
 * as it was, and the rest still load.
 */
#include "sailing/SailingSave.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "data/JsonWriter.h"
#include "data/ProgressRecordSupport.h"
#include "framework/FrameworkEntry.h"
#include "framework/LenientNumber.h"
#include "framework/Log.h"
#include "framework/UtilTime.h"
#include "sailing/SailingManager.h"
#include "sailing/SailingRecordText.h"

namespace tv {

SailingSave SailingSave::self;

namespace {

using Counts = OrderedMap<int32_t, int32_t>;
using Pairs = std::vector<std::vector<int32_t>>;

// Keys of the stored object, in their order.
constexpr std::string_view kCurAreaId = "curAreaId";
constexpr std::string_view kCurBoxBet = "curBoxBet";
// The key differs from its field, lastCreateBoxTime. Renaming it to match would make Find miss the
// value in records already stored.
constexpr std::string_view kLastCreateBox = "lastCreateBox";
constexpr std::string_view kHaveNewLog = "haveNewLog";
constexpr std::string_view kListFirstBox = "listFirstBox";
constexpr std::string_view kCanCreateBox = "canCreateBox";
constexpr std::string_view kDicOpenBoxCount = "dicOpenBoxCount";
constexpr std::string_view kDicShopOpenBoxCount = "dicShopOpenBoxCount";

// Rows {1, 2} and {3, 4} become the text [[1,2],[3,4]]. Row length is not checked here or in
// ReadPairs, so code using the rows can't rely on two values.
std::string PairsText(const Pairs& pairs) {
  JsonWriter out;
  out.StartArray();
  for (const auto& pair : pairs) {
    out.StartArray();
    for (const int32_t value : pair) out.Int(value);
    out.EndArray();
  }
  out.EndArray();
  // If the writer fails, the member still holds text that ReadPairs can parse, as an empty list.
  return out.Take().value_or("[]");
}

// JSON member names are text, so the ids are written as strings: id 3 with count 5 gives {"3":5}.
// ReadCounts turns the names back into integers.
std::string CountsText(const Counts& counts) {
  JsonWriter out;
  out.StartObject();
  for (const auto& [key, count] : counts) {
    out.Key(std::to_string(key));
    out.Int(count);
  }
  out.EndObject();
  return out.Take().value_or("{}");
}

// Arrays and objects are refused first, so only a scalar's text reaches the lenient parser.
std::optional<int32_t> IntOf(const JsonValue& value) {
  if (value.IsArray() || value.IsObject()) return std::nullopt;
  return LenientNumber::ParseInt32(value.Text());
}

// A present number member sets the value; one that is no 32-bit integer is logged and leaves it.
void ReadPresentInt(const JsonValue& root, std::string_view key, int32_t& value) {
  const std::optional<JsonValue> member = root.Find(key);
  if (!member) return;
  if (const std::optional<int32_t> parsed = IntOf(*member)) {
    value = *parsed;
    return;
  }
  Log::Error("FromJson Parse int failed");
}

void LogNested(std::string_view key, std::string_view reason) {
  sailing_record::LogNested(EGameSaveType::Sailing, key, reason);
}

std::optional<JsonDocument> NestedDocument(const JsonValue& member, std::string_view key) {
  return sailing_record::ParseNested(EGameSaveType::Sailing, member, key);
}

// All or nothing: rows collect in a local list that replaces the target only after the last one
// passes. With [[1,2],3] the first row is read, the second element is no array, and the target
// keeps its former content.
void ReadPairs(const JsonValue& root, std::string_view key, Pairs& pairs) {
  const std::optional<JsonValue> member = root.Find(key);
  if (!member) return;
  const std::optional<JsonDocument> document = NestedDocument(*member, key);
  if (!document) return;
  const JsonValue list = document->Root();
  if (!list.IsArray()) return LogNested(key, "expected an array");
  Pairs read;
  for (size_t i = 0; i < list.Size(); ++i) {
    const JsonValue element = list.Element(i);
    if (!element.IsArray()) return LogNested(key, "expected an array of arrays");
    std::vector<int32_t> pair;
    for (size_t j = 0; j < element.Size(); ++j) {
      const std::optional<int32_t> value = element.Element(j).Int32();
      if (!value) return LogNested(key, "expected 32-bit integers");
      pair.push_back(*value);
    }
    read.push_back(std::move(pair));
  }
  pairs = std::move(read);
}

void ReadCounts(const JsonValue& root, std::string_view key, Counts& counts) {
  const std::optional<JsonValue> member = root.Find(key);
  if (!member) return;
  const std::optional<JsonDocument> document = NestedDocument(*member, key);
  if (!document) return;
  const JsonValue map = document->Root();
  if (!map.IsObject()) return LogNested(key, "expected an object");
  Counts read;
  for (size_t i = 0; i < map.MemberCount(); ++i) {
    const std::optional<int32_t> id = LenientNumber::ParseInt32(map.MemberName(i));
    const std::optional<int32_t> count = map.MemberValue(i).Int32();
    // One bad entry rejects the whole map, so counts never mixes stored values with earlier ones.
    if (!id || !count) return LogNested(key, "expected 32-bit integer keys and counts");
    read.try_emplace(*id, *count);
  }
  counts = std::move(read);
}

}  // namespace

std::optional<std::string> SailingSave::ToJson(std::string* error) {
  const std::shared_ptr<SailingManager> sailing = FrameworkEntry::GetModule<SailingManager>();
  JsonWriter out;
  out.StartObject();
  out.Key(kCurAreaId);
  out.Int(sailing->curAreaId);
  out.Key(kCurBoxBet);
  out.Int(sailing->curBoxBet);
  out.Key(kLastCreateBox);
  out.Int(sailing->lastCreateBoxTime);
  out.Key(kHaveNewLog);
  out.Int(sailing->haveNewLog);
  out.Key(kListFirstBox);
  out.String(PairsText(sailing->listFirstBox));
  out.Key(kCanCreateBox);
  out.Bool(sailing->isCanCreateBox);
  out.Key(kDicOpenBoxCount);
  out.String(CountsText(sailing->m_dicOpenBoxCount));
  out.Key(kDicShopOpenBoxCount);
  out.String(CountsText(sailing->m_dicShopOpenBoxCount));
  const std::pair<std::string_view, int32_t> allowances[] = {
      {"lastFreeQuickGetBoxTime", sailing->lastFreeQuickGetBoxTime},
      {"todayFreeQuickGetBoxCount", sailing->todayFreeQuickGetBoxCount},
      {"lastQuickGetBoxTime", sailing->lastQuickGetBoxTime},
      {"todayQuickGetBoxCount", sailing->todayQuickGetBoxCount},
      {"lastQuickOpenBoxTime", sailing->lastQuickOpenBoxTime},
      {"todayQuickOpenBoxCount", sailing->todayQuickOpenBoxCount}};
  for (const auto& [key, value] : allowances) {
    // Zero allowances are left out: a count of 0 writes no key, while 3 writes the key with 3. An
    // absent member thus stands for 0, the value these fields start with.
    if (value == 0) continue;
    out.Key(key);
    out.Int(value);
  }
  out.EndObject();
  // The caller may pass null for error; the returned optional is then the only sign of failure.
  if (!out.Ok() && error) *error = out.Error();
  return out.Take();
}

void SailingSave::Save() {
  std::string error;
  const std::optional<std::string> json = ToJson(&error);
  SaveWritten(json, error);
}

// Empties the log lists too, although this record doesn't hold them, so a log read before this
// call would be lost.
void SailingSave::Load() {
  const std::shared_ptr<SailingManager> sailing = FrameworkEntry::GetModule<SailingManager>();
  sailing->logDateList.clear();
  sailing->logGroupList.clear();
  if (LoadString().empty()) {
    sailing->curAreaId = 0;
    sailing->curBoxBet = 1;
    // With no stored record, production counts from now; left at 0, the time since the last cycle
    // would be measured from the clock's zero.
    sailing->lastCreateBoxTime = UtilTime::GetServerTime();
    return;
  }
  // The callback borrows the local module pointer by reference, so it must run before Load
  // returns.
  LoadJson([&sailing](const JsonValue& root) {
    SailingManager& s = *sailing;
    ReadPresentInt(root, kCurAreaId, s.curAreaId);
    ReadPresentInt(root, kCurBoxBet, s.curBoxBet);
    ReadPresentInt(root, kLastCreateBox, s.lastCreateBoxTime);
    ReadPresentInt(root, kHaveNewLog, s.haveNewLog);
    ReadPairs(root, kListFirstBox, s.listFirstBox);
    if (const std::optional<JsonValue> flag = root.Find(kCanCreateBox)) {
      if (const std::optional<bool> value = flag->Bool())
        s.isCanCreateBox = *value;
      else
        Log::Error("FromJson Parse bool failed");
    }
    ReadCounts(root, kDicOpenBoxCount, s.m_dicOpenBoxCount);
    ReadCounts(root, kDicShopOpenBoxCount, s.m_dicShopOpenBoxCount);
    // These key texts are repeated from the table in ToJson; change both together or the value is
    // written under one name and sought under another.
    progress_records::ReadInt(root, "lastFreeQuickGetBoxTime", s.lastFreeQuickGetBoxTime);
    progress_records::ReadInt(root, "todayFreeQuickGetBoxCount", s.todayFreeQuickGetBoxCount);
    progress_records::ReadInt(root, "lastQuickGetBoxTime", s.lastQuickGetBoxTime);
    progress_records::ReadInt(root, "todayQuickGetBoxCount", s.todayQuickGetBoxCount);
    progress_records::ReadInt(root, "lastQuickOpenBoxTime", s.lastQuickOpenBoxTime);
    progress_records::ReadInt(root, "todayQuickOpenBoxCount", s.todayQuickOpenBoxCount);
  });
}

}  // namespace tv
