#pragma once
// AES in CBC mode with PKCS #7 padding (OpenSSL EVP): the one primitive behind the toolbox cipher and the
// encrypted preference store.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tv {

class AesCbc {
 public:
  static constexpr size_t kBlockSize = 16;

  // The key picks AES-128, -192 or -256 by its length (16, 24 or 32 bytes); the IV is 16 bytes. Other
  // lengths raise FrameworkException.
  static std::vector<uint8_t> Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                      std::span<const uint8_t> plaintext);
  // Nothing when the data is not whole blocks or the padding is wrong (a wrong key usually shows so).
  [[nodiscard]] static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> key,
                                                                   std::span<const uint8_t> iv,
                                                                   std::span<const uint8_t> ciphertext);
};

}  // namespace tv
