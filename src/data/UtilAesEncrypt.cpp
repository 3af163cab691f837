/*
 * Turns text into Base64 cipher text and back. Both directions fetch the key and IV anew inside
 * their try block, so a bad setting ends as a logged error and an empty result. Decryption undoes
 * the steps in reverse and checks the data between them, so each kind of bad input gets its own
 * message.
 */
#include "data/UtilAesEncrypt.h"

#include <cstdint>
#include <exception>
#include <span>
#include <vector>

#include "data/DataGameParam.h"
#include "framework/AesCbc.h"
#include "framework/Base64.h"
#include "framework/FrameworkException.h"
#include "framework/Log.h"
#include "framework/Utf16.h"

namespace tv {
namespace {

constexpr size_t kKeyBytes = 16;

// Borrows the characters without copying, so the text must outlive the span.
std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The settings' own lengths are checked here, so a wrong deployment value reads as one clear error
// instead of silently choosing AES-192 or AES-256.
struct CipherSettings {
  // Both spans point into the strings that DataGameParam returns by reference; they are meant for
  // use within one call, not for keeping.
  std::span<const uint8_t> key;
  std::span<const uint8_t> iv;
};

CipherSettings Settings(engine::Runtime& runtime) {
  const std::string& key = DataGameParam::PRIVATE_KEY(runtime);
  const std::string& iv = DataGameParam::IV(runtime);
  if (key.size() != kKeyBytes) throw FrameworkException("the cipher key must be 16 bytes");
  if (iv.size() != kKeyBytes) throw FrameworkException("the cipher IV must be 16 bytes");
  return {Bytes(key), Bytes(iv)};
}

}  // namespace

std::optional<std::string> UtilAesEncrypt::AesEncrypt(std::optional<std::string_view> text,
                                                      engine::Runtime& runtime) {
  if (!text || text->empty()) return std::nullopt;
  try {
    const CipherSettings settings = Settings(runtime);
    // Padding adds at least one byte: 5 bytes of text become 16 and then 24 Base64 characters,
    // while 16 bytes become 32 and then 44.
    return Base64::Encode(AesCbc::Encrypt(settings.key, settings.iv, Bytes(*text)));
  } catch (const std::exception& error) {
    Log::Error(std::string("AESCrypt.Encrypt, exp: ") + error.what());
    return std::nullopt;
  }
}

std::optional<std::string> UtilAesEncrypt::AesDecrypt(std::optional<std::string_view> text, LogInput logInput,
                                                      engine::Runtime& runtime) {
  if (!text || text->empty()) return std::nullopt;
  // Every failure after the empty check ends here, so Withhold keeps the input out of the log in
  // all those cases, caught exceptions included.
  const auto fail = [&](std::string_view message) -> std::optional<std::string> {
    std::string line = "AESCrypt.Decrypt, exp: " + std::string(message);
    if (logInput == LogInput::Quote) line += " | " + std::string(*text);
    Log::Error(line);
    return std::nullopt;
  };
  try {
    const CipherSettings settings = Settings(runtime);
    const std::optional<std::vector<uint8_t>> cipherText = Base64::Decode(Utf16::Trim(*text));
    if (!cipherText)
      return fail(
          "The input is not a valid Base-64 string as it contains a non-base 64 character, more "
          "than two padding characters, or an illegal character among the padding characters.");
    // Padded CBC output is one or more whole blocks, so this must hold before deciphering; 20
    // bytes, for example, leave a remainder of 4.
    if (cipherText->empty() || cipherText->size() % AesCbc::kBlockSize != 0)
      return fail("The input data is not a complete block.");
    const std::optional<std::vector<uint8_t>> plain = AesCbc::Decrypt(settings.key, settings.iv, *cipherText);
    if (!plain) return fail("Padding is invalid and cannot be removed.");
    return Utf16::Sanitize(std::string_view(reinterpret_cast<const char*>(plain->data()), plain->size()));
  } catch (const std::exception& error) {
    return fail(error.what());
  }
}

}  // namespace tv
