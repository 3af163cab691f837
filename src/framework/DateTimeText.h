#pragma once
// Dates and times written as text in the configuration tables, read as UTC. Two forms are accepted:
// "yyyy-MM-dd HH:mm:ss" (two-digit fields) and "yyyy/M/d H:mm:ss" (month, day and hour with one or two
// digits); in both the ":ss" part may be left out. Anything else, an impossible date included, is no
// match and logs one line naming the text.
#include <optional>
#include <string_view>

#include "framework/DateTime.h"

namespace tv {

std::optional<DateTime> ParseDateTimeText(std::string_view text);

}  // namespace tv
