// The local game server's request decoder over arbitrary form bodies: the form split, both cipher
// layers, the JSON check and the head readers after it. Seeds are made with the test key and IV.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "devserver/RequestDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const tv::MsgCipherKey cipher{"0123456789abcdef", "fedcba9876543210"};
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const tv::devserver::DecodedRequest request = tv::devserver::RequestDecoder::Decode(body, cipher);
  (void)request.MsgType();
  (void)request.UserId();
  (void)request.Token();
  return 0;
}
