#pragma once
// The router of server answers and transport notices: a scene-level single service on the boot object,
// called by the pump (SimpleMsgDispatchCenter) on the main loop. It holds no state of its own.
//
// HandleNetMsg: the message layer is told the id was answered (GetMsgRes), then the common rule: an answer
// code 94, 97, 98, 122 or 123 to any message but the order poll (40971) ends it with the server's text in
// the confirm alert (a running purchase answered so on 40972 or 40973 is failed first); otherwise the
// handler of the id runs. Other ids are ignored.
//
// A message that gets no answer tells its sender: on "socketError", on the cancel of the time-out alert
// and on DropAllRequests (for each request dropped), and after the common rule's alert, 69 goes to
// GameSaveManager::OnSendGameSaveFailed, 32 and 35 to LoginManager::OnBindFailed, 40971-40973 (not after
// the common rule, whose purchase rule stands) to PayManager::OnTransportFailed.
//
// Log lines carry ids and codes only: never the server's texts, tokens or keys.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/ClassName.h"
#include "framework/SingletonGameObject.h"
#include "net/IGameLogicCommand.h"

namespace tv {

class HttpMediator : public SingletonGameObject<HttpMediator>, public IGameLogicCommand {
 public:
  TV_CLASS(HttpMediator, engine::Behaviour);

  static constexpr std::string_view kNetErrorText = "网络连接失败，请稍后再试";
  static constexpr std::string_view kNetTimeOutText = "网络连接超时，请稍后再试";
  static constexpr std::string_view kLoginFailedText = "登录失败";
  // The world parameter of the binding reward and its default ("id,count|id,count").
  static constexpr std::string_view kBindAwardDefault = "2,30";

  void HandleNetMsg(int32_t msgType, const std::string& msg, int32_t length,
                    const std::shared_ptr<DicReqInfo>& reqInfo) override;
  void HandleInsideMsg(const std::string& statusName, const SocketDetailInfo* detail) override;
  void UpdateFiftyMs() override {}
  void Dispose() override {}
  void DisConnect() {}

  // --- the handlers by message id
  void HandleGetInitRes(const std::string& msg);
  void HandleLoginRes(const std::string& msg);
  void HandleUserInfoRes(const std::string& msg);
  void HandleDeleteUser(const std::string& msg);
  void HandleHeartBeatRes(const std::string& msg);
  void HandleBindFBRes(const std::string& msg);
  void HandleBindGoogleRes(const std::string& msg);
  // Code 0 settles only the records the answered request carried.
  void HandleGameSaveRes(const std::string& msg, const std::shared_ptr<DicReqInfo>& reqInfo);
  void HandleCheckInfull(const std::string& msg);
  void HandleCreateTridOrder(const std::string& msg, const std::shared_ptr<DicReqInfo>& reqInfo);
  void HandleSubmitGPReceipt(const std::string& msg, const std::shared_ptr<DicReqInfo>& reqInfo);

  // The sender's follow-up of a message that got no answer (see above).
  static void TellSenderFailed(int32_t msgType);
  // For an account change: every pending entry of the message layer and every request of the transport,
  // active or parked, with the answers and failures it has not handed on yet, is dropped, so that nothing
  // of one account blocks the next one's messages or reaches it.
  static void DropAllRequests();

 private:
  // Both binding answers: the login type of the social account, its analytics kind and the alert's prefix.
  void HandleBindRes(int32_t msgType, int32_t code, const std::string& errorMsg, int32_t bindType,
                     std::string_view failedPrefix);
  // The login answer's retries and final failure.
  void RetryLogin(int32_t code);
  void FinalLoginFailure();
  void ShowTimeOutAlert(const SocketDetailInfo& detail);
};

}  // namespace tv
