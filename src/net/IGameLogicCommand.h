#pragma once
// The receiver of every decoded server answer and transport notice, called by the message pump
// (SimpleMsgDispatchCenter) on the main loop. HttpMediator implements it.
#include <cstdint>
#include <memory>
#include <string>

#include "net/SocketStatusInfo.h"

namespace tv {

// The pending-request record shared with the message layer (net/HttpMsgReq.h).
class DicReqInfo;

class IGameLogicCommand {
 public:
  virtual ~IGameLogicCommand() = default;

  // One answer: the request's message id, the answer JSON, its length in characters, the request's
  // pending record.
  virtual void HandleNetMsg(int32_t msgType, const std::string& msg, int32_t length,
                            const std::shared_ptr<DicReqInfo>& reqInfo) = 0;
  // One transport notice: its status name and detail (null for a notice without one).
  virtual void HandleInsideMsg(const std::string& statusName, const SocketDetailInfo* detail) = 0;
  // After every pump run.
  virtual void UpdateFiftyMs() = 0;
  virtual void Dispose() = 0;
};

}  // namespace tv
