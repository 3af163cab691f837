#pragma once
// UTF-8 texts counted and cut in UTF-16 units, as the interface counts characters. Malformed UTF-8
// bytes and lone surrogates read as U+FFFD.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
size_t Utf16Length(std::string_view utf8);
// The first `units` UTF-16 units; a surrogate pair the cut would split is left out whole.
std::string TruncateUtf16(std::string_view utf8, size_t units);

}  // namespace engine
