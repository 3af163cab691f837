/*
 * Offers text-in, text-out hashing, AES and checksum helpers on top of OpenSSL and zlib. Hashes go
 * through Digest and Hex. The AES functions take keys and IVs as text, use their bytes directly
 * and carry cipher text as Base64, so encrypting and decrypting must apply the same key rules.
 * Failures are raised as FrameworkException, while the RSA calls are passed on to RSAHelper.
 */
#include "framework/DecryptEncryptHelper.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "framework/AesCbc.h"
#include "framework/Base64.h"
#include "framework/FrameworkException.h"
#include "framework/Utf16.h"

namespace tv {
namespace {

constexpr std::string_view kIvTable = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz23456789";
static_assert(kIvTable.size() == 60);

// A view, not a copy: the text must outlive the returned span.
std::span<const uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string AsText(std::span<const uint8_t> bytes) {
  return Utf16::Sanitize(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string Hex(std::span<const uint8_t> bytes, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const uint8_t b : bytes) {
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 0x0F]);
  }
  return out;
}

// EVP_Digest reports how many bytes it wrote, so one buffer of the largest size serves every hash
// type.
std::vector<uint8_t> Digest(const EVP_MD* type, std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, type, nullptr) != 1)
    throw FrameworkException("digest failed");
  return {digest, digest + length};
}

const EVP_CIPHER* EcbCipher(std::string_view key) {
  // The key is measured in characters as the original did, then used as its UTF-8 bytes.
  if (Utf16::Length(key) == 16) {
    // Sixteen characters can take more than 16 bytes, and the byte count picks the cipher: sixteen
    // ASCII letters give AES-128, eight ASCII and eight two-byte letters give 24 bytes and
    // AES-192, sixteen two-byte letters give AES-256. A key of 32 ASCII letters is refused, as is
    // a byte count between these sizes, which falls through to the throw.
    switch (key.size()) {
      case 16:
        return EVP_aes_128_ecb();
      case 24:
        return EVP_aes_192_ecb();
      case 32:
        return EVP_aes_256_ecb();
    }
  }
  throw FrameworkException("密钥位数错误");
}

// EcbCipher accepts only keys whose byte count matches the chosen cipher, so the bare key pointer
// covers all the bytes that cipher reads. ECB takes no IV, hence the null.
std::optional<std::vector<uint8_t>> Ecb(bool encrypt, std::string_view key, std::span<const uint8_t> input) {
  return RunBlockCipher(EcbCipher(key), encrypt, AsBytes(key).data(), nullptr, input);
}

// The operation name goes into the message, so the error shows which public method was called.
std::vector<uint8_t> DecodeCipherText(std::string_view base64, const char* operation) {
  auto bytes = Base64::Decode(base64);
  if (!bytes) throw FrameworkException(std::string(operation) + ": the text is not Base64");
  return std::move(*bytes);
}

}  // namespace

std::string DecryptEncryptHelper::MD5(std::string_view text) {
  return Hex(Digest(EVP_md5(), text), true);
}

// The middle 16 of the 32 upper-case digits, that is bytes 4 to 11 of the digest.
std::string DecryptEncryptHelper::MD5_16(std::string_view text) {
  return MD5(text).substr(8, 16);
}

// Unlike MD5, both SHA functions refuse empty text, and their hex digits are lower case.
std::string DecryptEncryptHelper::SHA1(std::string_view text) {
  if (text.empty()) throw FrameworkException("SHA1: the text is empty");
  return Hex(Digest(EVP_sha1(), text), false);
}

std::string DecryptEncryptHelper::SHA256(std::string_view text) {
  if (text.empty()) throw FrameworkException("SHA256: the text is empty");
  return Hex(Digest(EVP_sha256(), text), false);
}

std::string DecryptEncryptHelper::CRC32(std::string_view text) {
  std::string ascii;
  for (const char16_t unit : Utf16::FromUtf8(text)) {
    // A surrogate pair is one character: only its first half writes the "?".
    if (unit >= 0xDC00 && unit <= 0xDFFF) continue;
    // The checksum covers this ASCII form, so texts that differ only in which non-ASCII characters
    // they hold give the same result.
    ascii.push_back(unit < 128 ? static_cast<char>(unit) : '?');
  }
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, reinterpret_cast<const Bytef*>(ascii.data()), static_cast<uInt>(ascii.size()));
  std::string hex = Hex(std::vector<uint8_t>{static_cast<uint8_t>(crc >> 24), static_cast<uint8_t>(crc >> 16),
                                             static_cast<uint8_t>(crc >> 8), static_cast<uint8_t>(crc)},
                        true);
  // Leading zeros are dropped, but at least two digits stay: 00ABCDEF becomes "ABCDEF", 00000123
  // becomes "123", 0000000A becomes "0A", and a checksum of 0, as for empty text, becomes "00".
  const size_t first = hex.find_first_not_of('0');
  return first == std::string::npos || first > 6 ? hex.substr(6) : hex.substr(first);
}

std::optional<std::vector<uint8_t>> DecryptEncryptHelper::GetByteByString(std::string_view text) {
  // Empty text yields none rather than an empty array, so callers must test the result before
  // using it.
  if (text.empty()) return std::nullopt;
  const auto bytes = AsBytes(text);
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::string DecryptEncryptHelper::GetStringByBytes(std::span<const uint8_t> bytes) {
  return AsText(bytes);
}

// Returns n random characters from the table, or empty text for n of 0 or less. They are ASCII,
// one byte each, so n of 16 meets the IV length the CBC methods demand.
std::string DecryptEncryptHelper::GetIv(int32_t n) {
  std::string iv;
  if (n <= 0) return iv;
  iv.reserve(static_cast<size_t>(n));
  // 240 = 4 × 60: bytes at or above it are redrawn, so every character is equally likely.
  constexpr uint8_t kLimit = 240;
  uint8_t buffer[64];
  while (iv.size() < static_cast<size_t>(n)) {
    if (RAND_bytes(buffer, sizeof(buffer)) != 1) throw FrameworkException("GetIv: no random bytes available");
    for (const uint8_t b : buffer) {
      // Byte 239 still maps to the last character, 239 % 60 = 59, while 240 to 255 would favour
      // the first sixteen. Skipped bytes can leave the text short, so the outer loop draws another
      // buffer.
      if (b >= kLimit) continue;
      iv.push_back(kIvTable[b % kIvTable.size()]);
      if (iv.size() == static_cast<size_t>(n)) break;
    }
  }
  return iv;
}

std::string DecryptEncryptHelper::AESEncrypt_CBC(std::string_view text, std::string_view key,
                                                 std::string_view iv) {
  if (iv.size() != AesCbc::kBlockSize) throw FrameworkException("AESEncrypt_CBC: the IV must be 16 bytes");
  // The key is brought to exactly 16 bytes: a shorter one is filled up with zero bytes, a longer
  // one is cut. AESDecrypt_CBC repeats this step, and changing it in only one place would make
  // existing cipher text unreadable.
  std::vector<uint8_t> keyBytes(16, 0);
  std::copy_n(key.begin(), std::min<size_t>(key.size(), 16), keyBytes.begin());
  return Base64::Encode(AesCbc::Encrypt(keyBytes, AsBytes(iv), AsBytes(text)));
}

std::string DecryptEncryptHelper::AESDecrypt_CBC(std::string_view base64, std::string_view key,
                                                 std::string_view iv) {
  if (iv.size() != AesCbc::kBlockSize) throw FrameworkException("AESDecrypt_CBC: the IV must be 16 bytes");
  std::vector<uint8_t> keyBytes(16, 0);
  std::copy_n(key.begin(), std::min<size_t>(key.size(), 16), keyBytes.begin());
  // The IV length has been checked by now, so a wrong IV is reported before text that is not
  // Base64.
  const auto plain = AesCbc::Decrypt(keyBytes, AsBytes(iv), DecodeCipherText(base64, "AESDecrypt_CBC"));
  if (!plain) throw FrameworkException("AESDecrypt_CBC: wrong key or bad padding");
  return AsText(*plain);
}

std::string DecryptEncryptHelper::AESEncrypt_ECB(std::string_view text, std::string_view key) {
  auto cipher = Ecb(true, key, AsBytes(text));
  if (!cipher) throw FrameworkException("AESEncrypt_ECB: encryption failed");
  return Base64::Encode(*cipher);
}

std::string DecryptEncryptHelper::AESDecrypt_ECB(std::string_view base64, std::string_view key) {
  // Ecb looks at the key only after its Base64 argument has been decoded; without this call, a bad
  // key together with bad text would be reported as bad text.
  EcbCipher(key);  // the key is checked before the text, as the original does
  const auto plain = Ecb(false, key, DecodeCipherText(base64, "AESDecrypt_ECB"));
  if (!plain) throw FrameworkException("AESDecrypt_ECB: wrong key or bad padding");
  return AsText(*plain);
}

// Both RSA methods hand the text and runtime on and return the RSAHelper result unchanged, so its
// failures are not converted here.
RSAHelper::Result DecryptEncryptHelper::RSAEncryptString(std::string_view text, engine::Runtime& runtime) {
  return RSAHelper::EncryptString(text, runtime);
}

RSAHelper::Result DecryptEncryptHelper::RSADecryptString(std::string_view text, engine::Runtime& runtime) {
  return RSAHelper::DecryptString(text, runtime);
}

}  // namespace tv
