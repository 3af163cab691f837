/*
 * Encrypts and decrypts whole buffers in memory through OpenSSL's EVP interface. Both public
 * methods go through Run, which picks the cipher by key length and checks the IV, then hands raw
 * pointers to RunBlockCipher. That function does not check key or IV lengths, so a direct caller
 * must match them to its cipher.
 */
#include "framework/AesCbc.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <string>

#include "framework/FrameworkException.h"

namespace tv {
namespace {

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

const EVP_CIPHER* CipherFor(size_t keyLength) {
  switch (keyLength) {
    case 16:
      return EVP_aes_128_cbc();
    case 24:
      return EVP_aes_192_cbc();
    case 32:
      return EVP_aes_256_cbc();
    default:
      throw FrameworkException("AES key must be 16, 24 or 32 bytes, not " + std::to_string(keyLength));
  }
}

std::optional<std::vector<uint8_t>> Run(bool encrypt, std::span<const uint8_t> key,
                                        std::span<const uint8_t> iv, std::span<const uint8_t> input) {
  const EVP_CIPHER* cipher = CipherFor(key.size());
  if (iv.size() != AesCbc::kBlockSize)
    throw FrameworkException("AES IV must be 16 bytes, not " + std::to_string(iv.size()));
  return RunBlockCipher(cipher, encrypt, key.data(), iv.data(), input);
}

}  // namespace

std::optional<std::vector<uint8_t>> RunBlockCipher(const EVP_CIPHER* cipher, bool encrypt, const uint8_t* key,
                                                   const uint8_t* iv, std::span<const uint8_t> input) {
  // EVP takes the length as an int, and the output can be one block longer than the input, so the
  // limit leaves room for both.
  if (input.size() > static_cast<size_t>(INT_MAX) - AesCbc::kBlockSize)
    throw FrameworkException("AES input of " + std::to_string(input.size()) + " bytes is too long");
  std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
  if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key, iv, encrypt ? 1 : 0) != 1)
    throw FrameworkException("AES: the cipher cannot be set up");
  // Padding adds 1 to 16 bytes when encrypting: 20 bytes give 16 from the update and 16 from the
  // final call, 32 in all, within the 36 reserved here.
  std::vector<uint8_t> output(input.size() + AesCbc::kBlockSize);
  int written = 0;
  int finalWritten = 0;
  if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                       static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
    return std::nullopt;
  }
  // Cuts the unused reserve; after decryption this also leaves the padding out.
  output.resize(static_cast<size_t>(written + finalWritten));
  return output;
}

std::vector<uint8_t> AesCbc::Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                     std::span<const uint8_t> plaintext) {
  auto result = Run(true, key, iv, plaintext);
  // Encryption has no padding to reject, so an empty result is raised as an error instead of being
  // returned.
  if (!result) throw FrameworkException("AES: encryption failed");
  return std::move(*result);
}

std::optional<std::vector<uint8_t>> AesCbc::Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                                    std::span<const uint8_t> ciphertext) {
  return Run(false, key, iv, ciphertext);
}

}  // namespace tv
