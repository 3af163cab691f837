#pragma once
// The main-loop pump of server answers: a scene-level single service on the boot object. Init adds the
// HTTP transport (HttpClientDispatcher) to its object, connects it to DataGameParam::GetLobbyUrl, installs
// the message layer as the runtime's save-upload service (IHttpMsgReq) and starts the pump: UpdateFiftyMS
// in scaled time at once and then every 0.05 s (at most once a frame, so every third frame at 60 fps; it
// halts while the time scale is 0).
//
// One pump run hands every queued answer to the receiver's HandleNetMsg, then every queued status message
// to HandleInsideMsg, then calls UpdateFiftyMs. An answer whose handling raises an error is logged
// ("msgtype -> " + id) and ends the run's answers (the next run goes on with the rest); a raising status
// handler is logged and the next status message follows. Each answer and status message is handled once.
#include <cstdint>
#include <memory>

#include "engine/core/InterfaceRef.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "framework/SingletonGameObject.h"
#include "net/HttpClientDispatcher.h"
#include "net/IDispatcher.h"
#include "net/IGameLogicCommand.h"

namespace tv {

class SimpleMsgDispatchCenter : public SingletonGameObject<SimpleMsgDispatchCenter> {
 public:
  TV_CLASS(SimpleMsgDispatchCenter, engine::Behaviour);

  static constexpr double kPumpSeconds = 0.05;

  void Init(IGameLogicCommand* gameLogicCommand);
  // The receiver; null before Init, and once a receiver that is a scene component has been destroyed.
  IGameLogicCommand* GameLogicCommand() const;

  // Forwards to the transport; nothing before Init.
  void SendMsg(const std::shared_ptr<DicReqInfo>& reqInfo, int32_t msgType, ConnectionType connectionType);
  // The transport; null before Init and once it was destroyed.
  IDispatcher* GetDispatcher() const;
  HttpClientDispatcher* GetHttpDispatcher() const { return dispatcher_.Get(); }
  // The pump run: RefreshNetMsg, then the receiver's UpdateFiftyMs.
  void UpdateFiftyMS();
  // One drain of both queues, answers first.
  void RefreshNetMsg();

  // True from creation; the pump works only while it is set.
  bool m_bIsAction = true;

 private:
  engine::Ref<HttpClientDispatcher> dispatcher_;
  // A receiver that is a component is never called once destroyed.
  engine::InterfaceRef<IGameLogicCommand> m_gameLogicCommand;
};

}  // namespace tv
