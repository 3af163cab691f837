// MsgBodyCodec::DecodeAnswer over arbitrary answer bodies with a fixed key. An input starting with "#" has
// the rest sealed with that key first, so the inner layer (Base64, gzip, UTF-8) is reached with arbitrary
// bytes too. A decoded text must be valid UTF-8 and, when not empty, survive another encode and decode.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/AesCbc.h"
#include "framework/Base64.h"
#include "framework/Utf16.h"
#include "net/MsgBodyCodec.h"

namespace {

const tv::MsgCipherKey kCipher{"0123456789abcdef", "fedcba9876543210"};

std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string Seal(std::string_view plain) {
  return tv::Base64::Encode(tv::AesCbc::Encrypt(Bytes(kCipher.key), Bytes(kCipher.iv), Bytes(plain)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string body = !input.empty() && input[0] == '#' ? Seal(input.substr(1)) : std::string(input);

  const tv::MsgBodyCodec::Decoded decoded = tv::MsgBodyCodec::DecodeAnswer(body, kCipher);
  if (decoded.status != tv::MsgBodyCodec::DecodeStatus::Ok) {
    if (!decoded.text.empty()) __builtin_trap();
    return 0;
  }
  if (!tv::Utf16::IsValidUtf8(decoded.text)) __builtin_trap();
  if (decoded.text.empty()) return 0;
  const tv::MsgBodyCodec::Decoded again =
      tv::MsgBodyCodec::DecodeAnswer(tv::MsgBodyCodec::EncodeAnswer(decoded.text, kCipher), kCipher);
  if (again.status != tv::MsgBodyCodec::DecodeStatus::Ok || again.text != decoded.text) __builtin_trap();
  return 0;
}
