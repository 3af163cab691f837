#pragma once
// Case changes of UTF-8 text with one fixed table, the same on every device: ASCII, Latin-1, Latin
// Extended-A and Cyrillic (the scripts of the game's languages). Every other character, CJK included,
// stays as it is; a case change never changes the number of UTF-16 units. Invalid UTF-8 reads as U+FFFD.
#include <string>
#include <string_view>

namespace tv {

class TextCase {
 public:
  TextCase() = delete;

  static std::string Upper(std::string_view text);
  static std::string Lower(std::string_view text);
  // The first character upper-cased (a whole multi-byte sequence), the rest unchanged byte for byte.
  static std::string FirstUpper(std::string_view text);
};

}  // namespace tv
