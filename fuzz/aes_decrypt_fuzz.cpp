// AESDecrypt_CBC and AESDecrypt_ECB over arbitrary cipher text with fixed keys.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/DecryptEncryptHelper.h"
#include "framework/FrameworkException.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // A FrameworkException is an accepted outcome for arbitrary cipher text; an exception of another
  // type escapes and ends the run. Each mode has its own try block so that ECB still runs after
  // CBC has thrown.
  try {
    (void)tv::DecryptEncryptHelper::AESDecrypt_CBC(text, "fuzz-key", "0123456789abcdef");
  } catch (const tv::FrameworkException&) {
  }
  try {
    (void)tv::DecryptEncryptHelper::AESDecrypt_ECB(text, "0123456789abcdef");
  } catch (const tv::FrameworkException&) {
  }
  return 0;
}
