#pragma once
// The toolbox of digests and text ciphers (OpenSSL EVP, zlib's CRC-32). Texts become bytes as UTF-8; cipher
// output is Base64. Nothing in the game calls it: the string cipher of the preferences and saves is
// UtilAesEncrypt. Failures raise FrameworkException unless said otherwise.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "framework/RSAHelper.h"

namespace tv {

class DecryptEncryptHelper {
 public:
  // 32 upper-case hexadecimal digits.
  static std::string MD5(std::string_view text);
  // Digits 9 to 24 of MD5.
  static std::string MD5_16(std::string_view text);
  // Lower-case hexadecimal; the empty text raises.
  static std::string SHA1(std::string_view text);
  static std::string SHA256(std::string_view text);
  // CRC-32 (IEEE) of the text's ASCII bytes, every character above 127 counted as "?"; upper-case
  // hexadecimal with at least two digits ("" gives "00").
  static std::string CRC32(std::string_view text);

  // None for the empty text.
  static std::optional<std::vector<uint8_t>> GetByteByString(std::string_view text);
  // Invalid UTF-8 becomes U+FFFD.
  static std::string GetStringByBytes(std::span<const uint8_t> bytes);
  // n characters drawn uniformly from a 60-character table with OpenSSL's generator (an IV wants a
  // cryptographic one); "" for n <= 0.
  static std::string GetIv(int32_t n);

  // AES-128-CBC, PKCS #7. The key text's bytes are cut or filled with zero bytes to 16; the IV text must
  // be exactly 16 bytes.
  static std::string AESEncrypt_CBC(std::string_view text, std::string_view key, std::string_view iv);
  // Bad Base64, a wrong key or bad padding raise.
  static std::string AESDecrypt_CBC(std::string_view base64, std::string_view key, std::string_view iv);
  // AES-ECB, PKCS #7. A key that is not exactly 16 characters raises "密钥位数错误"; its UTF-8 bytes pick
  // AES-128, -192 or -256, and any other byte length raises the same.
  static std::string AESEncrypt_ECB(std::string_view text, std::string_view key);
  static std::string AESDecrypt_ECB(std::string_view base64, std::string_view key);

  // RSAHelper with the key settings of the runtime (RsaKeySettings).
  static RSAHelper::Result RSAEncryptString(std::string_view text,
                                            engine::Runtime& runtime = engine::Runtime::Current());
  static RSAHelper::Result RSADecryptString(std::string_view text,
                                            engine::Runtime& runtime = engine::Runtime::Current());
};

}  // namespace tv
