/*
 * Cuts an address apart with plain searches, taking the scheme first, then the path, then host and
 * port, so a colon inside the path is never mistaken for a port.
 */
#include "framework/UtilUrl.h"

#include "engine/core/Log.h"
#include "framework/LenientNumber.h"

namespace tv {

UtilUrl::Parts UtilUrl::ParseUrl(std::string_view url) {
  Parts parts;
  if (url.starts_with("http://")) {
    url.remove_prefix(7);
  } else if (url.starts_with("https://")) {
    url.remove_prefix(8);
    parts.port = 443;
  }
  const size_t slash = url.find('/');
  // Without a slash, find gives npos and substr takes the whole rest as the host part.
  const std::string_view hostPart = url.substr(0, slash);
  if (slash != std::string_view::npos) parts.path = std::string(url.substr(slash));
  const size_t colon = hostPart.find(':');
  parts.host = std::string(hostPart.substr(0, colon));
  if (colon != std::string_view::npos) {
    std::string_view portText = hostPart.substr(colon + 1);
    // Only the piece up to a second colon counts: "h:80:90" gives port 80.
    portText = portText.substr(0, portText.find(':'));
    const auto port = LenientNumber::ParseInt32(portText);
    if (port && *port >= 0 && *port <= 65535) {
      parts.port = *port;
    } else {
      // Only the port piece is named: the rest of an address may carry tokens.
      engine::Log::Warning("UtilUrl.ParseUrl: invalid port '" + std::string(portText) + "', using " +
                           std::to_string(parts.port));
    }
  }
  return parts;
}

}  // namespace tv
