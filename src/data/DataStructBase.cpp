/*
 * Connects a record to GameSaveManager: texts are stored and fetched under the key the derived
 * class gives in GetDataKey(). Loading goes from the stored text through the parser to the
 * record's own apply step, and failures on the way end in the log.
 */
#include "data/DataStructBase.h"

#include "data/GameSaveManager.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"

namespace tv {

void DataStructBase::SaveString(std::string_view json) const {
  FrameworkEntry::GetModule<GameSaveManager>()->SaveLocalData(GetDataKey(), json);
}

void DataStructBase::SaveUnlessEmpty(std::string_view json) const {
  // The stored text is looked up only for "{}"; other texts are saved straight away. With {"a":1}
  // stored, "{}" replaces it; with nothing stored it is skipped.
  if (json == "{}" && LoadString().empty()) return;
  SaveString(json);
}

std::string DataStructBase::LoadString() const {
  return FrameworkEntry::GetModule<GameSaveManager>()->GetLocalData(GetDataKey());
}

bool DataStructBase::LoadJson(const std::function<void(const JsonValue& root)>& apply) const {
  const std::string text = LoadString();
  if (text.empty()) return false;
  std::string error;
  const std::optional<JsonDocument> document = JsonDocument::Parse(text, &error);
  if (!document) {
    LogUnreadable(GetDataKey(), error);
    return false;
  }
  // "[]", "7" or "null" would otherwise read as an object whose every member is absent.
  if (!document->Root().IsObject()) {
    LogUnreadable(GetDataKey(), "expected an object");
    return false;
  }
  try {
    // The document lives only until this function returns, so apply must not keep the JsonValue.
    // What apply assigned before throwing is not undone.
    apply(document->Root());
    return true;
  } catch (const JsonReadError& readError) {
    LogUnreadable(GetDataKey(), readError.what());
    return false;
  }
}

void DataStructBase::LogUnreadable(EGameSaveType key, std::string_view reason) {
  Log::Error("存档数据无法解析，key={0}，{1}", GameSaveName(key), reason);
}

void DataStructBase::LogUnwritable(EGameSaveType key, std::string_view reason) {
  Log::Error("存档数据无法写入，key={0}，{1}", GameSaveName(key), reason);
}

void DataStructBase::SaveWritten(const std::optional<std::string>& json, std::string_view error) const {
  if (json)
    SaveString(*json);
  else
    LogUnwritable(GetDataKey(), error);
}

}  // namespace tv
