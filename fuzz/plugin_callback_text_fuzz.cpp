// The callback texts of the plug-in's common, Facebook, Google and image-picking answers come from
// outside the game: every reader takes the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "platform/AndroidActivityResult.h"
#include "platform/DeviceInfo.h"
#include "platform/FacebookLoginResult.h"
#include "platform/GoogleSignResult.h"

namespace {

bool HasSplitter(std::string_view field) {
  return field.find('|') != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::LogCapture quiet;
  quiet.Clear();
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const tv::DeviceInfo info = tv::DeviceInfo::FromCallbackText(text);
  for (const std::string* field : {&info.systemVersion, &info.model, &info.uuid, &info.versionName})
    if (HasSplitter(*field)) __builtin_trap();
  (void)info.ToString();

  // Ids and tokens only with a success, each one whole field.
  const tv::FacebookLoginResult facebook = tv::FacebookLoginResult::FromCallbackText(text);
  if (facebook.Response != 0 && !(facebook.userId.empty() && facebook.accessToken.empty())) __builtin_trap();
  if (HasSplitter(facebook.userId) || HasSplitter(facebook.accessToken) || HasSplitter(facebook.Message))
    __builtin_trap();

  const tv::GoogleSignResult google = tv::GoogleSignResult::FromCallbackText(text);
  if (google.GetCredential() && google.Response != 0) __builtin_trap();
  if (google.GetCredential() && HasSplitter(google.GetCredential()->GoogleIdToken)) __builtin_trap();

  const tv::AndroidImagePickResult picked = tv::AndroidImagePickResult::FromCallbackText(text);
  if (picked.requestId != 0 || HasSplitter(picked.ImagePath)) __builtin_trap();
  return 0;
}
