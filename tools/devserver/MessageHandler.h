#pragma once
// The local game server's answers, one per message id of the wire protocol: the init answer, guest and
// social logins, user information with the cloud saves, account deletion, social binding, save uploads
// and the three order messages. Every id but init, login and heartbeat needs the head's user id with
// its current token. Pure of transport: it takes a decoded request and gives the answer JSON. Any thread
// may call it; the store serialises what it shares.
#include <cstdint>
#include <mutex>
#include <string>

#include "devserver/DevStore.h"
#include "devserver/FaultPlan.h"
#include "devserver/RequestDecoder.h"
#include "devserver/ServerClock.h"

namespace tv::devserver {

// Result codes the server answers with.
namespace ResultCode {
inline constexpr int32_t kSuccess = 0;
inline constexpr int32_t kTokenExpiry = 97;
inline constexpr int32_t kSystemError = 99;
inline constexpr int32_t kParamError = 103;
inline constexpr int32_t kSocialIdTaken = 111;
inline constexpr int32_t kNewGuestError = 120;
inline constexpr int32_t kOrderUnknown = 125;
inline constexpr int32_t kPurchaseTokenTaken = 126;
}  // namespace ResultCode

// Behaviour that is switched rather than scripted.
struct DevSwitches {
  // The init answer asks for a forced update (level 2) instead of none (0).
  bool forceUpdate = false;
  std::string updateUrl = "V1.0.4.0";
  std::string resVer = "1";
  // The user-information answer allows local notifications.
  bool enableAndroidLocalPush = true;
  // The user-information answer carries the tester access code, else an empty tester key.
  bool tester = true;
};

class MessageHandler {
 public:
  struct Answer {
    int32_t code = 0;
    std::string json;
  };

  MessageHandler(DevStore& store, FaultPlan& faults, const ServerClock& clock, std::string keyTester)
      : store_(store), faults_(faults), clock_(clock), keyTester_(std::move(keyTester)) {}

  Answer Handle(const DecodedRequest& request);
  // An answer of the head only.
  static Answer HeadOnly(int32_t code, std::string_view errorMsg);

  void SetSwitches(DevSwitches switches);
  DevSwitches Switches() const;

 private:
  Answer Dispatch(int32_t msgType, int32_t userId, const JsonValue& root);
  Answer Init();
  Answer Login(const JsonValue& root);
  Answer UserInfo(int32_t userId);
  Answer DeleteUser(int32_t userId);
  Answer Bind(int32_t userId, int32_t channel, std::string_view socialId);
  Answer GameSave(int32_t userId, const JsonValue& root);
  Answer CheckInfull(int32_t userId, const JsonValue& root);
  Answer CreateOrder(int32_t userId, const JsonValue& root);
  Answer SubmitReceipt(int32_t userId, const JsonValue& root);

  DevStore& store_;
  FaultPlan& faults_;
  const ServerClock& clock_;
  const std::string keyTester_;
  mutable std::mutex switchesMutex_;
  DevSwitches switches_;
};

}  // namespace tv::devserver
