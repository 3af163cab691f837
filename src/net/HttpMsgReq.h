#pragma once
// The message layer: the only way game code sends to the game server. One static send per message builds
// its request record and hands it, with the id, to the pump's transport (SimpleMsgDispatchCenter); the
// answer comes back only through HttpMediator's handler of the same id.
//
// The layer keeps the pending requests by id (one entry per id, per runtime). A locking send of an id
// that is still pending is refused with a warning; a non-locking one goes out and replaces the entry.
// While a locking request is pending in the start-up scene "Login", the waiting spinner (UIWaittingWindow)
// shows; it hides whenever an answer leaves no locking entry behind. Log lines carry ids (upper-case
// hexadecimal) and record names, never a record's values (they hold tokens).
//
// Without a pump nothing is sent (an error is logged) and nothing is kept. Main loop only.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/IHttpMsgReq.h"
#include "engine/core/Runtime.h"
#include "framework/OrderedMap.h"
#include "net/HttpMsgDefs.h"
#include "net/HttpMsgId.h"
#include "net/IDispatcher.h"

namespace tv {

// One pending request, shared by the layer's table and the transport (the request's tag).
class DicReqInfo {
 public:
  // Game time in seconds when the request was made.
  float m_fTime = 0;
  bool m_bLockWindow = false;
  std::shared_ptr<ReqHeadDef> m_reqMsg;
  // Attempts made so far (raised before each attempt leaves, reset by a retry after a time-out).
  int32_t m_sendTimes = 0;
  // A ready JSON text sent when m_reqMsg is absent; no sender fills it.
  std::string m_jsonMsg;
  // The sender's extra object; no sender fills it.
  std::any m_other;
};

class HttpMsgReq {
 public:
  HttpMsgReq() = delete;

  // The pending requests of one runtime; an account change drops them (HttpMediator::DropAllRequests).
  struct Table {
    OrderedMap<int32_t, std::shared_ptr<DicReqInfo>> m_dicSendReqMsg;
  };
  static Table& GetTable(engine::Runtime& runtime = engine::Runtime::Current());

  // The save module's upload seam (IHttpMsgReq), installed by SimpleMsgDispatchCenter::Init.
  class SaveUpload final : public IHttpMsgReq {
   public:
    bool SendGameSave(const OrderedMap<std::string, std::string>& updateSave) override;
  };

  // --- the sends (all POST)
  static void SendGetInitReq(engine::Runtime& runtime = engine::Runtime::Current());
  // The credentials go into the fields of the user record's login type: Google (7) the Google fields with
  // the sign-in client id, Apple (9) the Apple fields, any other openId / openKey; the others stay null.
  static void SendLoginReq(std::string_view accountName, std::string_view password,
                           engine::Runtime& runtime = engine::Runtime::Current());
  static void SendUserInfoReq(engine::Runtime& runtime = engine::Runtime::Current());
  static void SendDeleteUser(engine::Runtime& runtime = engine::Runtime::Current());
  static void SendBindFBReq(std::string_view userId, std::string_view accessToken,
                            engine::Runtime& runtime = engine::Runtime::Current());
  static void SendBindGoogleReq(std::string_view accountId, std::string_view idToken,
                                engine::Runtime& runtime = engine::Runtime::Current());
  // False when refused (see HttpSendMsg).
  static bool SendGameSave(const TextMap& updateSave, engine::Runtime& runtime = engine::Runtime::Current());
  static void SendCheckInfullReq(std::string_view centerOrderNo,
                                 engine::Runtime& runtime = engine::Runtime::Current());
  // The prop id and the expiry are not sent.
  static void SendCreateTridOrderReq(int32_t payId, std::string_view infullScene, const TextMap& extendParame,
                                     int32_t infullType, int32_t propId, int32_t expireTime,
                                     engine::Runtime& runtime = engine::Runtime::Current());
  static void SendSubmitGPReceiptReq(std::string_view receipt, std::string_view signature,
                                     std::string_view centerOrderNo, bool isSubscription,
                                     bool continueSubscription, int32_t payId,
                                     engine::Runtime& runtime = engine::Runtime::Current());

  // --- the table
  // The common send; false when nothing was sent (a locking id still pending, or no pump).
  static bool HttpSendMsg(int32_t msgType, std::shared_ptr<ReqHeadDef> record, bool lockWindow,
                          std::any other, ConnectionType connectionType,
                          engine::Runtime& runtime = engine::Runtime::Current());
  // An answer of the id arrived: removes and returns its entry (null when there is none), then hides the
  // spinner when no locking entry remains.
  static std::shared_ptr<DicReqInfo> GetMsgRes(int32_t msgType,
                                               engine::Runtime& runtime = engine::Runtime::Current());
  // The pending entry of the id, or null.
  static std::shared_ptr<DicReqInfo> GetMsgReq(int32_t msgType,
                                               engine::Runtime& runtime = engine::Runtime::Current());
  // Drops every entry; logs each id with its record's name.
  static void ClearReqMsg(engine::Runtime& runtime = engine::Runtime::Current());

  // The locking flag of the catalogue.
  static bool IsLocking(int32_t msgType);
  // The waiting spinner, through the window manager (nothing without one).
  static void ShowWaittingWindow();
  static void HideWaittingWindow();
};

}  // namespace tv
