#pragma once
// gzip streams (RFC 1952, deflate at zlib's default level) over byte buffers.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tv {

class Gzip {
 public:
  // One gzip member holding the bytes. Throws std::runtime_error only when zlib itself fails (memory).
  static std::vector<uint8_t> Compress(std::span<const uint8_t> bytes);

  // The concatenated contents of every member. Nothing for input that is not a complete gzip stream:
  // a bad header, corrupt data, a wrong check value, a truncated end or trailing bytes that start no member.
  [[nodiscard]] static std::optional<std::vector<uint8_t>> Decompress(std::span<const uint8_t> bytes);
};

}  // namespace tv
