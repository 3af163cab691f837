#pragma once
// Reads the form body of one game message: "v=" + data + "&times=" + attempt + "&ts=" + milliseconds.
// The body is split on "&" and each field on its first "=" (no other unescaping: the shared body codec
// takes "%2b" as "+" inside the data); the first field of a name counts. The data is deciphered and
// unpacked with the client's own codec and must be one JSON object. Pure; any thread may call it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/JsonReader.h"
#include "net/MsgBodyCodec.h"

namespace tv::devserver {

// Where reading stopped; anything but Ok is an undecodable body.
enum class RequestStatus {
  Ok,
  NoData,         // no "v" field, or an empty one
  NotDeciphered,  // not Base64, not whole cipher blocks, bad padding
  NotGzip,        // deciphered, but the inner layer is no Base64 gzip stream
  NotJsonObject,  // unpacked, but no JSON object
};

struct DecodedRequest {
  RequestStatus status = RequestStatus::NoData;
  // The request JSON as the client wrote it (Ok only).
  std::string json;
  std::optional<JsonDocument> document;
  // The attempt counter and time stamp fields; none when absent or not a decimal integer.
  std::optional<int32_t> times;
  std::optional<int64_t> ts;
  // Head fields of the request; none when missing or of another type.
  std::optional<int32_t> MsgType() const;
  std::optional<int32_t> UserId() const;
  std::optional<std::string_view> Token() const;
};

class RequestDecoder {
 public:
  RequestDecoder() = delete;

  // The value of the first field called `name`, or none.
  static std::optional<std::string_view> FormField(std::string_view body, std::string_view name);
  static DecodedRequest Decode(std::string_view body, const MsgCipherKey& cipher);
};

}  // namespace tv::devserver
