#pragma once
// One decoded server answer, queued by the transport for the pump.
#include <cstdint>
#include <memory>
#include <string>

namespace tv {

class DicReqInfo;

struct Decompression {
  // The message id of the request.
  int32_t iMsgType = 0;
  // The answer JSON.
  std::string pMsg;
  // Its length in UTF-16 code units.
  int32_t iLen = 0;
  // The request's pending record.
  std::shared_ptr<DicReqInfo> reqObj;
};

}  // namespace tv
