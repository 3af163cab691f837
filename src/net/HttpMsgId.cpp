/*
 * Formats message ids for logs; the cast prints -1 as FFFFFFFF.
 */
#include "net/HttpMsgId.h"

#include <cstdio>

namespace tv {

std::string HttpMsgId::Hex(int32_t msgType) {
  char text[12];
  std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(msgType));
  return text;
}

}  // namespace tv
