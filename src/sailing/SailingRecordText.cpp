/*
 * Unpacks the second JSON layer of a stored record: ParseNested reports a parse error through
 * LogNested and still returns the empty optional, so callers only test the result and need not log
 * again.
 */
#include "sailing/SailingRecordText.h"

#include <string>

#include "framework/Log.h"

namespace tv::sailing_record {

void LogNested(EGameSaveType record, std::string_view member, std::string_view reason) {
  Log::Error("存档数据无法解析，key={0}，{1}", GameSaveName(record),
             std::string(member) + ": " + std::string(reason));
}

std::optional<JsonDocument> ParseNested(EGameSaveType record, const JsonValue& value,
                                        std::string_view member) {
  std::string error;
  std::optional<JsonDocument> document = JsonDocument::Parse(value.Text(), &error);
  if (!document) LogNested(record, member, error);
  return document;
}

}  // namespace tv::sailing_record
