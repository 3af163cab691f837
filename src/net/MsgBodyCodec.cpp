/*
 * Turns message JSON into the enciphered text carried over HTTP, and back. Both directions pass
 * through two layers: Pack and Unpack handle gzip and the inner Base64, while Encipher and
 * Decipher handle AES and the outer Base64. Requests also lose their line breaks and have plus
 * signs escaped; answers do not. Encoding throws on a key or IV of the wrong length, whereas
 * decoding reports it, like other bad input, through DecodeStatus.
 */
#include "net/MsgBodyCodec.h"

#include <cstdint>
#include <span>
#include <vector>

#include "framework/AesCbc.h"
#include "framework/Base64.h"
#include "framework/FrameworkException.h"
#include "framework/Gzip.h"
#include "framework/Utf16.h"

namespace tv {
namespace {

constexpr size_t kCipherBytes = 16;
constexpr std::string_view kPlus = "+";
constexpr std::string_view kEscapedPlus = "%2b";

std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Like Bytes, this returns a view that owns nothing, so the vector must outlive its use.
std::string_view Text(const std::vector<uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void CheckCipher(const MsgCipherKey& cipher) {
  if (cipher.key.size() != kCipherBytes) throw FrameworkException("the cipher key must be 16 bytes");
  if (cipher.iv.size() != kCipherBytes) throw FrameworkException("the cipher IV must be 16 bytes");
}

// The search resumes after each match, so inserted text is not scanned again: "a+b" with "+"
// replaced by "%2b" gives "a%2bb". The text searched for must not be empty, or the loop would
// never advance.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  for (size_t found; (found = text.find(from, start)) != std::string_view::npos;
       start = found + from.size()) {
    out.append(text, start, found - start);
    out.append(to);
  }
  out.append(text, start, std::string_view::npos);
  return out;
}

std::string Encipher(std::string_view packed, const MsgCipherKey& cipher) {
  CheckCipher(cipher);
  return Base64::Encode(AesCbc::Encrypt(Bytes(cipher.key), Bytes(cipher.iv), Bytes(packed)));
}

MsgBodyCodec::Decoded Decipher(std::string_view text, const MsgCipherKey& cipher) {
  MsgBodyCodec::Decoded decoded;
  if (cipher.key.size() != kCipherBytes || cipher.iv.size() != kCipherBytes) return decoded;
  const std::optional<std::vector<uint8_t>> sealed = Base64::Decode(Utf16::Trim(text));
  // Only whole cipher blocks can be deciphered: 32 bytes pass, 33 do not. Each return before the
  // Unpack step leaves the default status, NotDeciphered.
  if (!sealed || sealed->empty() || sealed->size() % AesCbc::kBlockSize != 0) return decoded;
  const std::optional<std::vector<uint8_t>> packed =
      AesCbc::Decrypt(Bytes(cipher.key), Bytes(cipher.iv), *sealed);
  // Pack leaves empty JSON empty, so when it is read back it ends here as NotDeciphered rather
  // than as Ok with empty text.
  if (!packed || packed->empty()) return decoded;
  std::optional<std::string> json = MsgBodyCodec::Unpack(Text(*packed));
  if (!json) {
    decoded.status = MsgBodyCodec::DecodeStatus::NotGzip;
    return decoded;
  }
  decoded.status = MsgBodyCodec::DecodeStatus::Ok;
  decoded.text = std::move(*json);
  return decoded;
}

}  // namespace

std::string MsgBodyCodec::StripLineBreaks(std::string_view json) {
  std::string out;
  out.reserve(json.size());
  for (const char c : json)
    if (c != '\r' && c != '\n') out.push_back(c);
  return out;
}

std::string MsgBodyCodec::Pack(std::string_view text) {
  if (text.empty()) return {};
  return Base64::Encode(Gzip::Compress(Bytes(text)));
}

std::optional<std::string> MsgBodyCodec::Unpack(std::string_view packed) {
  if (packed.empty()) return std::string();
  const std::optional<std::vector<uint8_t>> zipped = Base64::Decode(packed);
  if (!zipped) return std::nullopt;
  const std::optional<std::vector<uint8_t>> bytes = Gzip::Decompress(*zipped);
  if (!bytes) return std::nullopt;
  return Utf16::Sanitize(Text(*bytes));
}

// Escaping comes last because it must act on the outer Base64; a bare plus in a form body would be
// read as a space.
std::string MsgBodyCodec::EncodeRequestData(std::string_view json, const MsgCipherKey& cipher) {
  return ReplaceAll(Encipher(Pack(StripLineBreaks(json)), cipher), kPlus, kEscapedPlus);
}

std::string MsgBodyCodec::BuildForm(std::string_view data, int32_t times, int64_t ts) {
  std::string form;
  // The fixed parts take 13 characters, which leaves 27 of the 40 for the two numbers.
  form.reserve(data.size() + 40);
  form.append("v=").append(data);
  form.append("&times=").append(std::to_string(times));
  form.append("&ts=").append(std::to_string(ts));
  return form;
}

MsgBodyCodec::Decoded MsgBodyCodec::DecodeRequestData(std::string_view data, const MsgCipherKey& cipher) {
  return Decipher(ReplaceAll(data, kEscapedPlus, kPlus), cipher);
}

std::string MsgBodyCodec::EncodeAnswer(std::string_view json, const MsgCipherKey& cipher) {
  return Encipher(Pack(json), cipher);
}

MsgBodyCodec::Decoded MsgBodyCodec::DecodeAnswer(std::string_view body, const MsgCipherKey& cipher) {
  return Decipher(body, cipher);
}

}  // namespace tv
