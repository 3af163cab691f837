#pragma once
// The wire form of the game server's messages, shared by the client's transport and the local game
// server so both read and write the same bytes.
//
// A request travels as the form "v=" + data + "&times=" + attempt + "&ts=" + server milliseconds, where
// data is the request JSON with every CR and LF removed, gzipped, Base64-encoded, enciphered with the
// string cipher (AES-128-CBC, PKCS #7), Base64-encoded again and with every "+" written "%2b" (no other
// character is escaped). An answer body is the answer JSON gzipped, Base64-encoded, enciphered and
// Base64-encoded, unescaped.
//
// Pure functions of their inputs: the key and IV are passed in (16 bytes each), nothing is logged, and
// any thread may call them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

struct MsgCipherKey {
  std::string key;
  std::string iv;
};

class MsgBodyCodec {
 public:
  MsgBodyCodec() = delete;

  // Where decoding stopped.
  enum class DecodeStatus {
    Ok,
    NotDeciphered,  // empty, not Base64, not whole blocks, bad padding
    NotGzip,        // the deciphered text is not a Base64 gzip stream
  };
  struct Decoded {
    DecodeStatus status = DecodeStatus::NotDeciphered;
    // The JSON text (invalid UTF-8 replaced by U+FFFD) when status is Ok.
    std::string text;
  };

  // The "v" value of a request. Raises FrameworkException when the key or IV is not 16 bytes.
  static std::string EncodeRequestData(std::string_view json, const MsgCipherKey& cipher);
  // The whole form body of one attempt.
  static std::string BuildForm(std::string_view data, int32_t times, int64_t ts);
  // The "v" value read back: "%2b" taken as "+", then deciphered and unpacked.
  static Decoded DecodeRequestData(std::string_view data, const MsgCipherKey& cipher);

  // An answer body. Raises FrameworkException when the key or IV is not 16 bytes.
  static std::string EncodeAnswer(std::string_view json, const MsgCipherKey& cipher);
  // An answer body read back; surrounding white space is ignored.
  static Decoded DecodeAnswer(std::string_view body, const MsgCipherKey& cipher);

  // Every CR and LF removed.
  static std::string StripLineBreaks(std::string_view json);
  // Base64 text of the gzipped UTF-8 bytes (the inner layer). Empty text stays empty.
  static std::string Pack(std::string_view text);
  // The inner layer read back; nothing when the text is not Base64 or not a gzip stream.
  [[nodiscard]] static std::optional<std::string> Unpack(std::string_view packed);
};

}  // namespace tv
