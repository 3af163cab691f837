// RSAHelper::ResolveKey and DecryptString: the input is "key text\ncipher text".
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/RSAHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\n');
  const std::string_view key = input.substr(0, split);
  const std::string_view text =
      split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
  (void)tv::RSAHelper::ResolveKey(key);
  const auto result = tv::RSAHelper::DecryptString(text, key);
  if (!result.ok && !result.text.empty()) __builtin_trap();  // a failure never hands back text
  return 0;
}
