#pragma once
// Base of every save record: one JSON text per record, kept by GameSaveManager under the record's
// EGameSaveType (versioned, enciphered, uploaded).
//
// Records that write their own JSON derive DataStructBase, build their text (mostly with UtilJson) and
// store it with SaveString; their Load reads it back through LoadJson, which reports an unreadable text
// and applies nothing, so a record should read into local values and assign them at the end of its apply
// step. Records saved whole derive DataStructAuto<T> with a field list (RecordFields.h).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/EGameSaveType.h"
#include "data/JsonReader.h"
#include "data/RecordFields.h"

namespace tv {

class DataStructBase {
 public:
  virtual ~DataStructBase() = default;

  virtual void Save() = 0;
  virtual void Load() = 0;
  virtual EGameSaveType GetDataKey() const = 0;

  // Stores the text as this record (GameSaveManager::SaveLocalData under GetDataKey).
  void SaveString(std::string_view json) const;
  // The save step of a record whose own JSON leaves out what reads back as a default, so that "{}" means
  // "nothing to keep": it is stored only over a stored text (a value cleared since must not come back on
  // reload); with nothing stored, nothing is.
  void SaveUnlessEmpty(std::string_view json) const;
  // The stored text of this record, "" when none.
  std::string LoadString() const;

 protected:
  // Parses the stored text and hands its root object to apply. Nothing stored: false, apply not called. A
  // text that is no JSON or no JSON object, or an apply step that raises JsonReadError, logs
  // "存档数据无法解析，key={0}，{1}" (record name, reason) and gives false; nothing is raised.
  bool LoadJson(const std::function<void(const JsonValue& root)>& apply) const;
  // Logs the unreadable stored text of a record.
  static void LogUnreadable(EGameSaveType key, std::string_view reason);
  // Logs a record whose JSON could not be written; nothing is stored then.
  static void LogUnwritable(EGameSaveType key, std::string_view reason);
  // Stores the written JSON, or logs the writer's error and keeps the stored copy when there is none.
  void SaveWritten(const std::optional<std::string>& json, std::string_view error) const;
};

// A record saved whole: Save writes every field of T::Fields() in order (zeros included); LoadFields is
// the generic load, which reads the stored text into a new T and, only when all of it reads, moves every
// listed field onto this record (fields absent from the text take a new record's values).
template <class T>
class DataStructAuto : public DataStructBase {
 public:
  void Save() override {
    std::string error;
    const std::optional<std::string> json = RecordJson::ToJson(static_cast<const T&>(*this), &error);
    SaveWritten(json, error);
  }

  // The record's JSON, none on a writer error (described in *error when given).
  std::optional<std::string> ToJson(std::string* error = nullptr) const {
    return RecordJson::ToJson(static_cast<const T&>(*this), error);
  }

 protected:
  // False when nothing is stored or the text is unreadable (logged); the record is then unchanged.
  bool LoadFields() {
    const std::string text = LoadString();
    if (text.empty()) return false;
    T read;
    std::string error;
    if (!RecordJson::FromJson(text, read, &error)) {
      LogUnreadable(GetDataKey(), error);
      return false;
    }
    RecordJson::MoveFields(read, static_cast<T&>(*this));
    return true;
  }
};

}  // namespace tv
