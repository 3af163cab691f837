// Every answer record read from outside bytes as the router reads it (field by field, wrong types kept at
// their defaults), then written and read back: what the reader took must read back as itself, so no
// answer can leave a record half read. The bytes never reach the log (answers carry tokens).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/RegisterTypes.h"
#include "net/HttpMsgDefs.h"

namespace {

template <class R>
void ReadWriteRead(std::string_view text) {
  const R first = tv::MsgRecordJson::Read<R>(text, 0);
  const std::optional<std::string> written = tv::MsgRecordJson::Write(first);
  if (!written) {
    std::fprintf(stderr, "%s: a record read from an answer does not write\n", std::string(R::kRecordName).c_str());
    std::abort();
  }
  const R second = tv::MsgRecordJson::Read<R>(*written, 0);
  if (tv::MsgRecordJson::Write(second) != written) {
    std::fprintf(stderr, "%s: the written form does not read back\n %s\n", std::string(R::kRecordName).c_str(),
                 written->c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    tv::framework::RegisterTypes();
    return true;
  }();
  (void)registered;
  engine::LogCapture quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ReadWriteRead<tv::ResHeadDef>(text);
  ReadWriteRead<tv::GetInitResDef>(text);
  ReadWriteRead<tv::LoginResDef>(text);
  ReadWriteRead<tv::UserInfoResDef>(text);
  ReadWriteRead<tv::DeleteUserRes>(text);
  ReadWriteRead<tv::HeartBeatResDef>(text);
  ReadWriteRead<tv::BindFBResDef>(text);
  ReadWriteRead<tv::BindGoogleResDef>(text);
  ReadWriteRead<tv::GameSaveResDef>(text);
  ReadWriteRead<tv::CheckInfullResDef>(text);
  ReadWriteRead<tv::CreateTridOrderResDef>(text);
  ReadWriteRead<tv::SubmitGPReceiptResDef>(text);
  return 0;
}
