#pragma once
// AES in CBC mode with PKCS #7 padding (OpenSSL EVP): the one primitive behind the toolbox cipher and the
// encrypted preference store.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct evp_cipher_st;

namespace tv {

// One pass of an OpenSSL block cipher with PKCS #7 padding over the input; the IV may be null for modes
// without one. Nothing when the final block does not decrypt (bad padding); FrameworkException when the
// cipher cannot be set up or the input is too long for it.
[[nodiscard]] std::optional<std::vector<uint8_t>> RunBlockCipher(const evp_cipher_st* cipher, bool encrypt,
                                                                 const uint8_t* key, const uint8_t* iv,
                                                                 std::span<const uint8_t> input);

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
