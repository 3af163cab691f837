#pragma once
// The nested JSON texts that both sailing records store inside text values: parsing one, and the
// unreadable-record line naming the record and the member ("存档数据无法解析，key={0}，{1}").
#include <optional>
#include <string_view>

#include "data/EGameSaveType.h"
#include "data/JsonReader.h"

namespace tv::sailing_record {

void LogNested(EGameSaveType record, std::string_view member, std::string_view reason);
// The member's text parsed as JSON; none (logged) when it does not read.
std::optional<JsonDocument> ParseNested(EGameSaveType record, const JsonValue& value,
                                        std::string_view member);

}  // namespace tv::sailing_record
