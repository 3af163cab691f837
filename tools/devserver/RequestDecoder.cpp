/*
 * Turns a form body into a DecodedRequest: Decode picks the fields, has MsgBodyCodec decipher and
 * unpack the data, and parses the text as one JSON object. The status names the step that stopped,
 * and the JSON text and document are set only when all steps passed. MsgType, UserId and Token
 * look into that document at each call and give none without it.
 */
#include "devserver/RequestDecoder.h"

#include "devserver/DecimalText.h"

namespace tv::devserver {
namespace {

template <class Int>
std::optional<Int> ParseField(std::optional<std::string_view> text) {
  return text ? ParseDecimal<Int>(*text) : std::nullopt;
}

std::optional<JsonValue> HeadField(const DecodedRequest& request, std::string_view name) {
  if (!request.document) return std::nullopt;
  return request.document->Root().Find(name);
}

}  // namespace

std::optional<int32_t> DecodedRequest::MsgType() const {
  const std::optional<JsonValue> value = HeadField(*this, "msgType");
  return value ? value->Int32() : std::nullopt;
}

std::optional<int32_t> DecodedRequest::UserId() const {
  const std::optional<JsonValue> value = HeadField(*this, "userId");
  return value ? value->Int32() : std::nullopt;
}

std::optional<std::string_view> DecodedRequest::Token() const {
  const std::optional<JsonValue> value = HeadField(*this, "token");
  return value ? value->String() : std::nullopt;
}

std::optional<std::string_view> RequestDecoder::FormField(std::string_view body, std::string_view name) {
  size_t start = 0;
  // Equality is allowed so that an empty last field is still looked at. In "a=1&b" the fields
  // start at 0 and 4, then start becomes 6, past the size of 5, and the loop ends.
  while (start <= body.size()) {
    size_t end = body.find('&', start);
    if (end == std::string_view::npos) end = body.size();
    const std::string_view field = body.substr(start, end - start);
    const size_t equals = field.find('=');
    // Without "=", equals is npos and substr takes the whole field, so a bare "v" counts as the
    // field v with an empty value.
    const std::string_view fieldName = field.substr(0, equals);
    if (fieldName == name)
      return equals == std::string_view::npos ? std::string_view() : field.substr(equals + 1);
    start = end + 1;
  }
  return std::nullopt;
}

DecodedRequest RequestDecoder::Decode(std::string_view body, const MsgCipherKey& cipher) {
  DecodedRequest request;
  // Read before the data, so both are available even when the body turns out undecodable.
  request.times = ParseField<int32_t>(FormField(body, "times"));
  request.ts = ParseField<int64_t>(FormField(body, "ts"));
  const std::optional<std::string_view> data = FormField(body, "v");
  if (!data || data->empty()) return request;
  MsgBodyCodec::Decoded decoded = MsgBodyCodec::DecodeRequestData(*data, cipher);
  switch (decoded.status) {
    case MsgBodyCodec::DecodeStatus::NotDeciphered:
      request.status = RequestStatus::NotDeciphered;
      return request;
    case MsgBodyCodec::DecodeStatus::NotGzip:
      request.status = RequestStatus::NotGzip;
      return request;
    case MsgBodyCodec::DecodeStatus::Ok:
      break;
  }
  std::optional<JsonDocument> document = JsonDocument::Parse(decoded.text);
  if (!document || !document->Root().IsObject()) {
    request.status = RequestStatus::NotJsonObject;
    return request;
  }
  request.status = RequestStatus::Ok;
  request.json = std::move(decoded.text);
  request.document = std::move(document);
  return request;
}

}  // namespace tv::devserver
