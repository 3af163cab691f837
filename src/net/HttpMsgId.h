#pragma once
// The game server's message ids. A message's answer carries the id of its request.
#include <cstdint>
#include <string>

namespace tv {

class HttpMsgId {
 public:
  HttpMsgId() = delete;

  static constexpr int32_t HANDLE_GET_INIT = 1;
  static constexpr int32_t HANDLE_LOGIN = 4;
  static constexpr int32_t HANDLE_USER_INFO = 5;
  static constexpr int32_t DELETE_USER = 7;
  // Reserved: the client sends no heartbeat.
  static constexpr int32_t HANDLE_HEARTBEAT = 16;
  static constexpr int32_t HANDLE_BIND_FB = 32;
  static constexpr int32_t HANDLE_BIND_GOOGLE = 35;
  static constexpr int32_t HANDLE_GAME_SAVE = 69;
  static constexpr int32_t HANDLE_CHECK_INFULL = 40971;
  static constexpr int32_t HANDLE_CREATE_ORDER = 40972;
  static constexpr int32_t HANDLE_SUBMIT_GP_RECEIPT = 40973;

  // The id in upper-case hexadecimal without a prefix, as the log lines carry it (40971 -> "A00B").
  static std::string Hex(int32_t msgType);
};

}  // namespace tv
