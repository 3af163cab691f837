/*
 * Turns the refused field names collected by Read into one warning that names the message, the
 * record and the fields.
 */
#include "net/HttpMsgDefs.h"

namespace tv {

void MsgRecordJson::WarnRefused(int32_t msgType, std::string_view recordName,
                                const std::vector<std::string>& fields) {
  // One empty name is Read's mark for text that did not parse.
  if (fields.size() == 1 && fields.front().empty()) {
    Log::Warning("0x{0} {1}: the answer is no JSON object, every field kept its default",
                 HttpMsgId::Hex(msgType), std::string(recordName));
    return;
  }
  std::string names;
  for (const std::string& field : fields) names += (names.empty() ? "" : ", ") + field;
  Log::Warning("0x{0} {1}: wrong JSON type, default kept for {2}", HttpMsgId::Hex(msgType),
               std::string(recordName), names);
}

}  // namespace tv
