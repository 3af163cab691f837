#pragma once
// The one splitter the table rows use for their own cell syntax (skill levels, touch reactions, antique
// effects, guide click paths): one separator character, empty parts kept, so "a..b" has three parts and
// "" has one empty part. The views point into the text.
#include <string_view>
#include <vector>

namespace tv {

inline std::vector<std::string_view> SplitKeepEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace tv
