/*
 * Moves server answers from the transport to one receiver on a repeating timer. Init wires up both
 * ends and the timer; each run then drains the queues through RefreshNetMsg before the receiver
 * gets its own tick. Both ends are held as references that turn null on destruction, so they are
 * fetched anew at each use.
 */
#include "net/SimpleMsgDispatchCenter.h"

#include <exception>
#include <string>

#include "data/DataGameParam.h"
#include "data/IHttpMsgReq.h"
#include "engine/core/Object.h"
#include "framework/Log.h"
#include "net/HttpMsgReq.h"

namespace tv {

void SimpleMsgDispatchCenter::Init(IGameLogicCommand* gameLogicCommand) {
  m_gameLogicCommand = gameLogicCommand;

  engine::Runtime& runtime = GetRuntime();
  if (!dispatcher_) dispatcher_ = GetObject().AddComponent<HttpClientDispatcher>();
  dispatcher_->Connect(DataGameParam::GetLobbyUrl(runtime), "");
  runtime.SetService<IHttpMsgReq>(std::make_shared<HttpMsgReq::SaveUpload>());
  // A second Init keeps the existing transport but must drop the old timer, or two pumps would run
  // side by side.
  CancelInvokes("UpdateFiftyMS");
  InvokeRepeating(
      "UpdateFiftyMS", [this] { UpdateFiftyMS(); }, 0, kPumpSeconds);
}

IGameLogicCommand* SimpleMsgDispatchCenter::GameLogicCommand() const {
  return m_gameLogicCommand.Get();
}

void SimpleMsgDispatchCenter::SendMsg(const std::shared_ptr<DicReqInfo>& reqInfo, int32_t msgType,
                                      ConnectionType connectionType) {
  if (IDispatcher* dispatcher = GetDispatcher()) dispatcher->SendMsg(reqInfo, msgType, connectionType);
}

IDispatcher* SimpleMsgDispatchCenter::GetDispatcher() const {
  return dispatcher_.Get();
}

void SimpleMsgDispatchCenter::UpdateFiftyMS() {
  RefreshNetMsg();
  // Fetched after the drain, since a handler may have destroyed the receiver. Clearing m_bIsAction
  // stops the drains, even between two messages, but not this call.
  if (IGameLogicCommand* receiver = GameLogicCommand()) receiver->UpdateFiftyMs();
}

void SimpleMsgDispatchCenter::RefreshNetMsg() {
  IDispatcher* dispatcher = GetDispatcher();
  if (!dispatcher) return;
  // Looked up again before each message: a handler may destroy the receiver or the transport.
  while (m_bIsAction && GameLogicCommand() && GetDispatcher()) {
    std::optional<Decompression> answer = GetDispatcher()->GetMsg();
    if (!answer) break;
    try {
      GameLogicCommand()->HandleNetMsg(answer->iMsgType, answer->pMsg, answer->iLen, answer->reqObj);
    } catch (const std::exception& error) {
      Log::Error("msgtype -> " + std::to_string(answer->iMsgType) + " " + error.what());
      // With answers A, B and C queued and B raising, A and B are done and C waits for the next
      // run; the status loop below still runs now.
      break;
    } catch (...) {
      Log::Error("msgtype -> " + std::to_string(answer->iMsgType));
      break;
    }
  }
  while (m_bIsAction && GameLogicCommand() && GetDispatcher()) {
    std::optional<SocketStatusInfo> status = GetDispatcher()->GetSocketStatus();
    if (!status) break;
    try {
      // The details belong to this pass of the loop, so the pointer is valid only during the call.
      GameLogicCommand()->HandleInsideMsg(status->m_strMsgType, &status->m_content);
    } catch (const std::exception& error) {
      Log::Error("status -> " + status->m_strMsgType + " " + error.what());
    } catch (...) {
      Log::Error("status -> " + status->m_strMsgType);
    }
  }
}

}  // namespace tv
