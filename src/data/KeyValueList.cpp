/*
 * Cuts a cell into entries and each entry into its parts, then stores the pairs in an ordered map
 * that the lookups search by text key.
 */
#include "data/KeyValueList.h"

#include <vector>

namespace tv {
namespace {

// Every piece between separators, empty ones included.
std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Runs one step past the end to close the last piece, so empty text gives one empty piece.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && separators.find(text[i]) == std::string_view::npos) continue;
    parts.push_back(text.substr(start, i - start));
    start = i + 1;
  }
  return parts;
}

}  // namespace

void KeyValueList::Parse(std::string_view text) {
  for (const std::string_view entry : SplitKeepingEmpty(text, ";|")) {
    const std::vector<std::string_view> parts = SplitKeepingEmpty(entry, "-=");
    // Also drops the empty entry after a trailing ";", while "5-" passes with an empty value.
    if (parts.size() != 2) continue;
    values.insert_or_assign(std::string(parts[0]), StringVariable(std::string(parts[1])));
  }
}

const StringVariable* KeyValueList::GetValue(std::string_view key) const {
  const auto found = values.find(std::string(key));
  return found == values.end() ? nullptr : &found->second;
}

const StringVariable* KeyValueList::GetValue(int32_t key) const {
  return GetValue(std::to_string(key));
}

}  // namespace tv
