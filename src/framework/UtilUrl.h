#pragma once
// Splits an HTTP address into host, port and path for the HTTP clients.
#include <cstdint>
#include <string>
#include <string_view>

namespace tv {

class UtilUrl {
 public:
  struct Parts {
    std::string host;
    int32_t port = 80;
    std::string path;  // from the first "/" after the host on, query included; "" when there is none
  };

  // "http://" gives port 80, "https://" 443, no scheme 80; an explicit ":port" replaces it. A port that is
  // not a number from 0 to 65535 writes an engine warning naming it and keeps the scheme's port.
  static Parts ParseUrl(std::string_view url);
};

}  // namespace tv
