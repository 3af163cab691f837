/*
 * Reads one line of a CSV table into a row object and decides whether that line applies to the
 * running client. The header's ParseFields walks a field list, offers each column to
 * CustomSetField and hands the rest to ReadCell, which picks the typed read by the field's kind.
 * IsValidData takes its columns straight from the CSV, so it does not depend on Parse having
 * filled the row.
 */
#include "data/ConfigRow.h"

#include <string>

#include "data/DataCenter.h"
#include "engine/core/Runtime.h"
#include "framework/Log.h"

namespace tv {

void ConfigRow::Parse(const CSV& csv, int32_t line) {
  csv.GetRowValue(line, "id", id, 0);
}

bool ConfigRow::IsValidData(const CSV& csv, int32_t line, const engine::Runtime& runtime) const {
  int32_t minVersion = 0;
  int32_t maxVersion = 0;
  int32_t platform = 0;
  csv.GetRowValue(line, "minVersion", minVersion, 0);
  csv.GetRowValue(line, "maxVersion", maxVersion, 0);
  csv.GetRowValue(line, "platform", platform, 0);
  // With no data centre the version is 0, so a row with a positive minVersion is dropped while
  // maxVersion drops nothing.
  const int32_t mainVersion = DataCenter::instance ? DataCenter::instance->m_intMainVersion : 0;
  // Both bounds are inclusive: minVersion 5 with maxVersion 7 keeps main versions 5, 6 and 7.
  if (minVersion > 0 && mainVersion < minVersion) return false;
  if (maxVersion > 0 && maxVersion < mainVersion) return false;
  const bool onIPhone = runtime.Platform() == engine::PlatformKind::IPhone;
  // Platform 1 is Android or the Windows editor; every other kind but iPhone is one of those here.
  if (platform == 1 && onIPhone) return false;
  // A platform value other than 1 or 2, including the 0 of a blank cell, passes on every device.
  if (platform == 2 && !onIPhone) return false;
  return true;
}

// Claims no column, so ParseFields sends every field on to ReadCell. An override that returns true
// must have stored the value itself, because the field is then skipped.
bool ConfigRowAutoParse::CustomSetField(const CSV& /*csv*/, int32_t /*line*/, std::string_view /*column*/) {
  return false;
}

void ConfigRowAutoParse::ReadCell(const CSV& csv, int32_t line, std::string_view column,
                                  std::string_view name, ConfigFieldKind kind, void* target) {
  // target carries no type, so kind has to match the member's real type; the casts below cannot
  // detect a mismatch.
  switch (kind) {
    case ConfigFieldKind::Custom:
      // Returns without touching target, which is null when the field's member is std::monostate.
      Log::Error("无法解析的类型:" + std::string(name));
      return;
    case ConfigFieldKind::Integer:
      csv.GetRowValue(line, column, *static_cast<int32_t*>(target), 0);
      return;
    case ConfigFieldKind::Text:
      csv.GetRowValue(line, column, *static_cast<std::string*>(target));
      return;
    case ConfigFieldKind::Float:
      csv.GetRowValue(line, column, *static_cast<float*>(target));
      return;
    case ConfigFieldKind::Flag:
      csv.GetRowValue(line, column, *static_cast<bool*>(target));
      return;
    case ConfigFieldKind::StringList:
      csv.GetRowValue(line, column, *static_cast<StringList*>(target));
      return;
    case ConfigFieldKind::KeyValueList: {
      std::string text;
      csv.GetRowValue(line, column, text);
      // Parsed into a fresh list and then moved, so the field's earlier content is replaced.
      KeyValueList list;
      list.Parse(text);
      *static_cast<KeyValueList*>(target) = std::move(list);
      return;
    }
    case ConfigFieldKind::IntegerList:
      csv.GetRowValue(line, column, *static_cast<std::vector<int32_t>*>(target));
      return;
    case ConfigFieldKind::TextList:
      csv.GetRowValue(line, column, *static_cast<std::vector<std::string>*>(target));
      return;
    case ConfigFieldKind::FloatList:
      csv.GetRowValue(line, column, *static_cast<std::vector<float>*>(target));
      return;
    case ConfigFieldKind::IntegerArrays:
      csv.GetRowValue(line, column, *static_cast<IntRows*>(target));
      return;
    case ConfigFieldKind::IntegerArray:
      csv.GetRowValue(line, column, *static_cast<IntArray*>(target));
      return;
    case ConfigFieldKind::FloatArray:
      csv.GetRowValue(line, column, *static_cast<std::optional<std::vector<float>>*>(target));
      return;
  }
}

}  // namespace tv
