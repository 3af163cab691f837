/*
 * Generates RSA key pairs, packs and unpacks their text form, and converts text by modular
 * exponentiation in OpenSSL. Both directions take the same path: ReadKey splits the key text into
 * exponent and modulus, the input becomes a BIGNUM, and BN_mod_exp computes the result. Encryption
 * writes one hexadecimal number, while decryption takes one or more joined by '@' and concatenates
 * what they yield. Problems with the text or key come back as a failed Result, whereas key
 * generation and key packing throw.
 */
#include "framework/RSAHelper.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <memory>

#include "framework/Base64.h"
#include "framework/FrameworkException.h"
#include "framework/Utf16.h"

namespace tv {
namespace {

// 117 bytes are 936 bits, so a text within this limit is always below a 1024-bit modulus such as
// GetRASKey makes. The comparison with the modulus in EncryptString matters for shorter keys.
constexpr size_t kMaxSourceBytes = 117;
// Far beyond any key this format is used with; it bounds the work a hostile key text can cause.
constexpr size_t kMaxModulusBytes = 512;

// These deleters tie each OpenSSL object to a unique_ptr, so the many early returns and throws
// below need no clean-up of their own.
struct BnDeleter {
  void operator()(BIGNUM* bn) const { BN_free(bn); }
};
struct BnCtxDeleter {
  void operator()(BN_CTX* ctx) const { BN_CTX_free(ctx); }
};
struct PkeyDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct PkeyCtxDeleter {
  void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
using Bn = std::unique_ptr<BIGNUM, BnDeleter>;

RSAHelper::Result Fail(std::string error) {
  return {.ok = false, .text = {}, .error = std::move(error)};
}

// Reads the bytes as an unsigned big-endian number: an empty span gives zero and leading zero
// bytes do not change the value. The pointer is null when OpenSSL cannot allocate, which callers
// check.
Bn FromBytes(std::span<const uint8_t> bytes) {
  return Bn(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
}

// Gives the shortest big-endian form. Zero has no bytes at all, so it yields an empty vector,
// which ToHex then writes as "0".
std::vector<uint8_t> ToBytes(const BIGNUM* bn) {
  std::vector<uint8_t> bytes(static_cast<size_t>(BN_num_bytes(bn)));
  BN_bn2bin(bn, bytes.data());
  return bytes;
}

// (exponent, modulus) from a key text, refusing what would make the arithmetic meaningless or unbounded.
bool ReadKey(std::string_view keyText, Bn& exponent, Bn& modulus) {
  const auto parts = RSAHelper::ResolveKey(keyText);
  // Only the second number needs a limit, since the length byte already caps the first at 255
  // bytes. The check comes before any BIGNUM is built.
  if (!parts || parts->second.size() > kMaxModulusBytes) return false;
  exponent = FromBytes(parts->first);
  modulus = FromBytes(parts->second);
  // A key text that ends right after its first number has an empty modulus, which reads as zero
  // and is refused here.
  return exponent && modulus && !BN_is_zero(modulus.get());
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Upper-case hexadecimal without leading zeros ("0" for zero).
std::string ToHex(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (const uint8_t b : bytes) {
    hex.push_back(kDigits[b >> 4]);
    hex.push_back(kDigits[b & 0x0F]);
  }
  // The bytes 0A BC give "0ABC" and come out as "ABC", so the result can have an odd number of
  // digits; FromHex has to accept that.
  const size_t first = hex.find_first_not_of('0');
  return first == std::string::npos ? "0" : hex.substr(first);
}

// Big-endian bytes of a hexadecimal number of any length; nothing for any other character.
std::optional<std::vector<uint8_t>> FromHex(std::string_view hex) {
  // Pairs are taken from the right, so an odd digit count leaves a lone leading digit. "ABC" needs
  // two bytes: i = 3 stores BC in the last, then i = 1 stores 0A with a high digit of 0. The step
  // is capped at i so that the unsigned counter stops at 0 instead of wrapping.
  std::vector<uint8_t> bytes((hex.size() + 1) / 2);
  size_t index = bytes.size();
  for (size_t i = hex.size(); i > 0; i -= std::min<size_t>(i, 2)) {
    const int low = HexValue(hex[i - 1]);
    const int high = i >= 2 ? HexValue(hex[i - 2]) : 0;
    if (low < 0 || high < 0) return std::nullopt;
    bytes[--index] = static_cast<uint8_t>(high * 16 + low);
  }
  return bytes;
}

}  // namespace

RSAHelper::RSAKey RSAHelper::GetRASKey() {
  std::unique_ptr<EVP_PKEY_CTX, PkeyCtxDeleter> ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  EVP_PKEY* raw = nullptr;
  if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_keygen_bits(ctx.get(), 1024) != 1 || EVP_PKEY_generate(ctx.get(), &raw) != 1) {
    throw FrameworkException("GetRASKey: the key pair cannot be generated");
  }
  std::unique_ptr<EVP_PKEY, PkeyDeleter> key(raw);
  BIGNUM* n = nullptr;
  BIGNUM* e = nullptr;
  BIGNUM* d = nullptr;
  // The chain stops at the first failure, leaving the later pointers null.
  const bool read = EVP_PKEY_get_bn_param(key.get(), OSSL_PKEY_PARAM_RSA_N, &n) == 1 &&
                    EVP_PKEY_get_bn_param(key.get(), OSSL_PKEY_PARAM_RSA_E, &e) == 1 &&
                    EVP_PKEY_get_bn_param(key.get(), OSSL_PKEY_PARAM_RSA_D, &d) == 1;
  // Ownership is taken before read is tested, so numbers fetched ahead of a failing one are still
  // freed when the throw follows.
  const Bn modulus(n), exponent(e), privateExponent(d);
  if (!read) throw FrameworkException("GetRASKey: the key pair cannot be read");
  const std::vector<uint8_t> modulusBytes = ToBytes(modulus.get());
  // Both texts carry the same modulus. The private exponent of a 1024-bit key takes at most 128
  // bytes, well within what ComponentKey accepts.
  return {.PublicKey = ComponentKey(ToBytes(exponent.get()), modulusBytes),
          .PrivateKey = ComponentKey(ToBytes(privateExponent.get()), modulusBytes)};
}

std::string RSAHelper::ComponentKey(std::span<const uint8_t> first, std::span<const uint8_t> second) {
  if (first.size() > 255)
    throw FrameworkException("ComponentKey: the first number has " + std::to_string(first.size()) +
                             " bytes; at most 255 fit the key text");
  std::vector<uint8_t> bytes;
  bytes.reserve(1 + first.size() + second.size());
  // Only the first number gets a length; the second runs to the end of the text. Exponent 01 00 01
  // is written as 03 01 00 01, followed directly by the modulus bytes.
  bytes.push_back(static_cast<uint8_t>(first.size()));
  bytes.insert(bytes.end(), first.begin(), first.end());
  bytes.insert(bytes.end(), second.begin(), second.end());
  return Base64::Encode(bytes);
}

std::optional<RSAHelper::KeyParts> RSAHelper::ResolveKey(std::string_view keyText) {
  const auto bytes = Base64::Decode(keyText);
  if (!bytes || bytes->empty()) return std::nullopt;
  const size_t firstLength = (*bytes)[0];
  // With 4 decoded bytes, a length of 3 passes (1 + 3 = 4) and leaves the second number empty,
  // while a length of 4 is refused. Without this test the iterators below would run past the end.
  if (1 + firstLength > bytes->size()) return std::nullopt;
  KeyParts parts;
  parts.first.assign(bytes->begin() + 1, bytes->begin() + 1 + static_cast<std::ptrdiff_t>(firstLength));
  parts.second.assign(bytes->begin() + 1 + static_cast<std::ptrdiff_t>(firstLength), bytes->end());
  return parts;
}

bool RSAHelper::CheckSourceValidate(std::string_view text) {
  return text.size() <= kMaxSourceBytes;
}

RSAHelper::Result RSAHelper::EncryptString(std::string_view text, std::string_view keyText) {
  if (!CheckSourceValidate(text)) return Fail("source string too long");
  Bn exponent, modulus;
  // Read before the empty-text case, so an unreadable key is reported even when there is nothing
  // to encrypt.
  if (!ReadKey(keyText, exponent, modulus)) return Fail("key text cannot be read");
  // An empty text has no piece to encrypt.
  if (text.empty()) return {.ok = true, .text = {}, .error = {}};
  const Bn message = FromBytes({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  if (!message) return Fail("out of memory");
  // A number at or above the modulus would come back as a different text.
  if (BN_cmp(message.get(), modulus.get()) >= 0) return Fail("source string too long");
  std::unique_ptr<BN_CTX, BnCtxDeleter> ctx(BN_CTX_new());
  Bn cipher(BN_new());
  if (!ctx || !cipher ||
      BN_mod_exp(cipher.get(), message.get(), exponent.get(), modulus.get(), ctx.get()) != 1)
    return Fail("modular exponentiation failed");
  // With exponent 3 and modulus 33, the single byte 02 becomes 2^3 mod 33 = 8, written "8".
  // Decrypting "8" with exponent 7 gives 8^7 mod 33 = 2 again.
  return {.ok = true, .text = ToHex(ToBytes(cipher.get())), .error = {}};
}

RSAHelper::Result RSAHelper::EncryptString(std::string_view text, engine::Runtime& runtime) {
  return EncryptString(text, runtime.Service<RsaKeySettings>().RSA_PUB_KEY);
}

RSAHelper::Result RSAHelper::DecryptString(std::string_view text, std::string_view keyText) {
  Bn exponent, modulus;
  if (!ReadKey(keyText, exponent, modulus)) return Fail("key text cannot be read");
  std::unique_ptr<BN_CTX, BnCtxDeleter> ctx(BN_CTX_new());
  Bn plain(BN_new());
  if (!ctx || !plain) return Fail("out of memory");
  std::string out;
  size_t start = 0;
  // The <= lets the last piece, which has no '@' after it, be handled. For "8@8" the pieces start
  // at 0 and 2, then start becomes 4 and the loop ends. Empty text or a trailing '@' yields an
  // empty piece, which is skipped.
  while (start <= text.size()) {
    const size_t at = std::min(text.find('@', start), text.size());
    const std::string_view piece = text.substr(start, at - start);
    start = at + 1;
    if (piece.empty()) continue;
    const auto bytes = FromHex(piece);
    if (!bytes) return Fail("cipher piece is not hexadecimal");
    const Bn cipher = FromBytes(*bytes);
    if (!cipher || BN_mod_exp(plain.get(), cipher.get(), exponent.get(), modulus.get(), ctx.get()) != 1)
      return Fail("modular exponentiation failed");
    const std::vector<uint8_t> message = ToBytes(plain.get());
    const std::string_view decoded(reinterpret_cast<const char*>(message.data()), message.size());
    // Each piece is checked by itself, so a multi-byte character must not be split across two
    // pieces. A failure here also discards the text gathered from earlier pieces.
    if (!Utf16::IsValidUtf8(decoded)) return Fail("decrypted bytes are not UTF-8");
    out.append(decoded);
  }
  return {.ok = true, .text = std::move(out), .error = {}};
}

RSAHelper::Result RSAHelper::DecryptString(std::string_view text, engine::Runtime& runtime) {
  return DecryptString(text, runtime.Service<RsaKeySettings>().RSA_PRI_KEY);
}

}  // namespace tv
