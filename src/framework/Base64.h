#pragma once
// The one Base64 codec (RFC 4648 standard alphabet): the gzip envelopes of the server link, the save
// records and the toolbox ciphers all write and read it through here.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class Base64 {
 public:
  // Padded with "=", no line breaks.
  static std::string Encode(std::span<const uint8_t> bytes);
  static std::string Encode(std::string_view bytes);

  // Spaces, tabs and line breaks anywhere are skipped; any other character outside the alphabet, a length
  // that is not a multiple of four or misplaced padding gives nothing.
  [[nodiscard]] static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace tv
