/*
 * Turns the sailing module's two log lists into one JSON object and back. The lists live in
 * SailingManager and this record keeps no copy, so saving and loading both start by fetching the
 * module. Each list is written by its own writer and stored as a text member, so loading parses
 * twice: the outer object first, then the text inside each member. A list is read whole or not at
 * all, and a bad one does not stop the other from loading.
 */
#include "sailing/SailingLogSave.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "data/JsonWriter.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "sailing/SailingManager.h"
#include "sailing/SailingRecordText.h"

namespace tv {

SailingLogSave SailingLogSave::self;

namespace {

constexpr std::string_view kLogDateList = "logDateList";
constexpr std::string_view kLogGroupList = "logGroupList";

// Writes the entry straight into the caller's open array. Each reward row keeps its numbers in
// order, so 5 of id 3 becomes [3,5].
void WriteEntry(JsonWriter& out, const SailingLog& log) {
  out.StartObject();
  out.Key("mOutputs");
  out.StartArray();
  for (const RewardEntry& output : log.mOutputs) {
    out.StartArray();
    for (const int32_t value : output) out.Int(value);
    out.EndArray();
  }
  out.EndArray();
  out.Key("isNew");
  out.Bool(log.isNew);
  out.EndObject();
}

std::optional<JsonDocument> Nested(const JsonValue& member, std::string_view key) {
  return sailing_record::ParseNested(EGameSaveType::SailLog, member, key);
}

void LogUnfit(std::string_view key, std::string_view reason) {
  sailing_record::LogNested(EGameSaveType::SailLog, key, reason);
}

// One element that is not a text rejects the whole list, so no shortened list is returned whose
// labels would no longer match the day groups by index.
std::optional<std::vector<std::string>> ReadDates(const JsonValue& list) {
  if (!list.IsArray()) return std::nullopt;
  std::vector<std::string> dates;
  for (size_t i = 0; i < list.Size(); ++i) {
    const std::optional<std::string_view> text = list.Element(i).String();
    if (!text) return std::nullopt;
    dates.emplace_back(*text);
  }
  return dates;
}

// A missing member keeps the default from SailingLog, while a member of the wrong type rejects the
// entry, and through ReadGroups the whole list.
std::optional<SailingLog> ReadEntry(const JsonValue& value) {
  if (!value.IsObject()) return std::nullopt;
  SailingLog log;
  if (const std::optional<JsonValue> outputs = value.Find("mOutputs")) {
    if (!outputs->IsArray()) return std::nullopt;
    for (size_t i = 0; i < outputs->Size(); ++i) {
      const JsonValue output = outputs->Element(i);
      if (!output.IsArray()) return std::nullopt;
      RewardEntry entry;
      for (size_t j = 0; j < output.Size(); ++j) {
        const std::optional<int32_t> number = output.Element(j).Int32();
        if (!number) return std::nullopt;
        entry.push_back(*number);
      }
      log.mOutputs.push_back(std::move(entry));
    }
  }
  if (const std::optional<JsonValue> isNew = value.Find("isNew")) {
    const std::optional<bool> flag = isNew->Bool();
    if (!flag) return std::nullopt;
    log.isNew = *flag;
  }
  return log;
}

// The outer index is the day and the inner one the entry, in the order AddLog built them; an empty
// day array is kept as an empty group.
std::optional<std::vector<std::vector<SailingLog>>> ReadGroups(const JsonValue& list) {
  if (!list.IsArray()) return std::nullopt;
  std::vector<std::vector<SailingLog>> groups;
  for (size_t i = 0; i < list.Size(); ++i) {
    const JsonValue day = list.Element(i);
    if (!day.IsArray()) return std::nullopt;
    std::vector<SailingLog> group;
    for (size_t j = 0; j < day.Size(); ++j) {
      std::optional<SailingLog> entry = ReadEntry(day.Element(j));
      if (!entry) return std::nullopt;
      group.push_back(std::move(*entry));
    }
    groups.push_back(std::move(group));
  }
  return groups;
}

}  // namespace

std::optional<std::string> SailingLogSave::ToJson(std::string* error) {
  const std::shared_ptr<SailingManager> sailing = FrameworkEntry::GetModule<SailingManager>();
  JsonWriter out;
  out.StartObject();
  // An empty list leaves its key out. Load then finds no member and the list stays cleared.
  if (!sailing->logDateList.empty()) {
    JsonWriter dates;
    dates.StartArray();
    for (const std::string& date : sailing->logDateList) dates.String(date);
    dates.EndArray();
    // The labels are the only free text in the log, so this writer is checked before its result is
    // nested. A bad label gives up the whole text, not just this member.
    const std::optional<std::string> text = dates.Take();
    if (!text) {
      if (error) *error = std::string(kLogDateList) + ": a day label is not UTF-8";
      return std::nullopt;
    }
    out.Key(kLogDateList);
    out.String(*text);
  }
  if (!sailing->logGroupList.empty()) {
    JsonWriter groups;
    groups.StartArray();
    for (const auto& group : sailing->logGroupList) {
      groups.StartArray();
      for (const SailingLog& log : group) WriteEntry(groups, log);
      groups.EndArray();
    }
    groups.EndArray();
    out.Key(kLogGroupList);
    // Entries hold only numbers and flags, so no text can spoil this writer; the fallback still
    // keeps the member a readable array.
    out.String(groups.Take().value_or("[]"));
  }
  out.EndObject();
  if (!out.Ok() && error) *error = out.Error();
  return out.Take();
}

void SailingLogSave::Save() {
  std::string error;
  const std::optional<std::string> json = ToJson(&error);
  SaveWritten(json, error);
}

void SailingLogSave::Load() {
  const std::shared_ptr<SailingManager> sailing = FrameworkEntry::GetModule<SailingManager>();
  // Cleared before anything is read, so a missing text, a missing key or an unreadable list ends
  // as an empty list and not as the previous entries.
  sailing->logDateList.clear();
  sailing->logGroupList.clear();
  LoadJson([&sailing](const JsonValue& root) {
    if (const std::optional<JsonValue> member = root.Find(kLogDateList)) {
      if (const std::optional<JsonDocument> document = Nested(*member, kLogDateList)) {
        if (auto dates = ReadDates(document->Root()))
          sailing->logDateList = std::move(*dates);
        else
          LogUnfit(kLogDateList, "expected an array of texts");
      }
    }
    if (const std::optional<JsonValue> member = root.Find(kLogGroupList)) {
      if (const std::optional<JsonDocument> document = Nested(*member, kLogGroupList)) {
        if (auto groups = ReadGroups(document->Root()))
          sailing->logGroupList = std::move(*groups);
        else
          LogUnfit(kLogGroupList, "expected arrays of log entries");
      }
    }
  });
}

}  // namespace tv
