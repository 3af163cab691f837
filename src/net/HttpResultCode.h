#pragma once
// The answer codes of the game server (the answer head's `code`).
#include <cstdint>

namespace tv {

class HttpResultCode {
 public:
  HttpResultCode() = delete;

  static constexpr int32_t SUCCESS = 0;
  static constexpr int32_t MAINTANCE = 94;
  static constexpr int32_t TOKEN_EXPIRY = 97;
  static constexpr int32_t COMMON_ERROR = 98;
  static constexpr int32_t SYSTEM_ERROR = 99;
  static constexpr int32_t PARAM_ERROR = 103;
  static constexpr int32_t IP_ERROR = 104;
  static constexpr int32_t REALNAME_AUTH = 106;
  static constexpr int32_t WX_LOGIN_EXPIRE = 107;
  static constexpr int32_t IOS_ERROR = 108;
  static constexpr int32_t FB_LOGIN_EXPIRE = 109;
  static constexpr int32_t WXMINI_LOGIN_EXPIRE = 110;
  static constexpr int32_t FB_IS_BINDING = 111;
  static constexpr int32_t APPLE_LOGIN_EXPIRE = 112;
  static constexpr int32_t AUTHOR_BOOK_NAME_EXIST = 113;
  static constexpr int32_t NEW_GUEST_ERROR = 120;
  static constexpr int32_t CHANNEL_MAINTANCE_ERROR = 121;
  static constexpr int32_t UPDATE_VERSION = 122;
  static constexpr int32_t SAFE_ERROR = 123;
  static constexpr int32_t TRANSFER_ACCOUNT_NOT_FOUND = 128;
  static constexpr int32_t TRANSFER_ACCOUNT_NOT_MATCAH = 129;
  static constexpr int32_t ACTIVITY_CLOSED = 130;

  // The codes that end any answer but the order poll with the server's text (the common rule).
  static constexpr bool IsAbortCode(int32_t code) {
    return code == MAINTANCE || code == TOKEN_EXPIRY || code == COMMON_ERROR || code == UPDATE_VERSION ||
           code == SAFE_ERROR;
  }
};

}  // namespace tv
