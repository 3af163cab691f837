#pragma once
// The transport's status messages to the answer router, and their details. This transport produces only
// SOCKET_ERROR and SOCKET_TIME_OUT; the other names belong to a socket transport.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

struct SocketDetailInfo {
  std::string errorContent;
  // The message id of the request.
  int32_t reqType = 0;
  // Always "0" here.
  std::string reqHttpStatus = "0";
};

struct SocketStatusInfo {
  static constexpr std::string_view SOCKET_NOT_LINK = "socketNotLink";
  static constexpr std::string_view SOCKET_LINK_SUCCESS = "socketLinkSuccess";
  static constexpr std::string_view SOCKET_ERROR = "socketError";
  static constexpr std::string_view SUCCESS_D_PLUS = "successDPlus";
  static constexpr std::string_view SOCKET_PROXY = "socketProxy";
  static constexpr std::string_view SOCKET_NORMAL = "socketNormal";
  static constexpr std::string_view SOCKET_TIME_OUT = "socketTimeOut";

  // The detail texts this transport writes. An HTTP status outside 2xx is reported as
  // kStatusErrorPrefix + "{status}-{reason}" + kStatusErrorMessage + the body.
  static constexpr std::string_view kIllegalData = "Illegal data";
  static constexpr std::string_view kStatusErrorPrefix =
      "Request finished Successfully, but the server sent an error. Status Code: ";
  static constexpr std::string_view kStatusErrorMessage = " Message: ";
  static constexpr std::string_view kTimedOut = "Connection Timed Out!TimedOut";

  std::string m_strMsgType;
  SocketDetailInfo m_content;
};

// A raw error of a socket transport; this transport never produces it.
struct BaseErrorInfo {
  static constexpr std::string_view BASE_ERROR_INFO = "baseErrorInfo";

  std::vector<uint8_t> data;
  int32_t reqType = 0;
};

}  // namespace tv
