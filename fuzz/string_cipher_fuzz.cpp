// The string cipher's decipher over outside text (stored preference entries and server messages), with and
// without quoting the input, and the typed preference reads over an entry holding those bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "data/DeploymentSettings.h"
#include "data/PlayerPrefsUtil.h"
#include "data/UtilAesEncrypt.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/RegisterTypes.h"
#include "fuzz/FuzzRuntime.h"

namespace {

engine::Runtime& World() {
  static engine::Runtime* runtime = [] {
    tv::framework::RegisterTypes();
    engine::Runtime* made = fuzz_support::NewFuzzRuntime();
    auto settings = std::make_shared<tv::DeploymentSettings>();
    settings->PRIVATE_KEY = "0123456789abcdef";
    settings->IV = "fedcba9876543210";
    made->SetService(settings);
    return made;
  }();
  return *runtime;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Runtime& runtime = World();
  engine::LogCapture quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)tv::UtilAesEncrypt::AesDecrypt(text, tv::UtilAesEncrypt::LogInput::Quote, runtime);
  (void)tv::UtilAesEncrypt::AesDecrypt(text, tv::UtilAesEncrypt::LogInput::Withhold, runtime);
  runtime.Service<engine::PreferenceStore>().SetText("fuzz", text);
  (void)tv::PlayerPrefsUtil::GetInt("fuzz", 3);
  (void)tv::PlayerPrefsUtil::GetFloat("fuzz", 3);
  (void)tv::PlayerPrefsUtil::GetBool("fuzz", true);
  (void)tv::PlayerPrefsUtil::GetData("fuzz", false, true);
  return 0;
}
