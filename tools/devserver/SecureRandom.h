#pragma once
// Unpredictable texts for the local game server's login tokens, guest credentials and order numbers,
// drawn from OpenSSL's RAND_bytes. Any thread may call it.
#include <cstddef>
#include <string>

namespace tv::devserver {

class SecureRandom {
 public:
  SecureRandom() = delete;

  // Lower-case hexadecimal text of `bytes` random bytes (twice as many characters). Raises
  // std::runtime_error when the generator cannot deliver.
  static std::string Hex(size_t bytes);
};

}  // namespace tv::devserver
