// The localisation reader over arbitrary file text, then every text asked for with each case change,
// without and with parameters (placeholders beyond them included).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/MulLoader.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "framework/RegisterTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    tv::framework::RegisterTypes();
    return true;
  }();
  (void)registered;
  // Never destroyed: the engine's handle table may be gone by the time statics are torn down.
  static engine::Runtime& runtime = *new engine::Runtime();
  static tv::MulLoader* loader = runtime.CreateObject("MulLoader")->AddComponent<tv::MulLoader>();
  static const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("localisation_fuzz_" + std::to_string(::getpid()));
  static const struct Cleanup {
    ~Cleanup() {
      std::error_code ignored;
      std::filesystem::remove_all(root, ignored);
    }
  } cleanup;
  engine::LogCapture quiet;

  std::filesystem::create_directories(root / "MulLanguage");
  {
    std::ofstream file(root / "MulLanguage" / "input.txt", std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // A new root forgets the cached text of the last input.
  runtime.Service<engine::AssetStore>().SetRoot(root);
  loader->mulDic.clear();
  loader->ParseMulText("MulLanguage/input.txt");

  std::vector<std::string> keys;
  for (const auto& [key, value] : loader->mulDic) keys.push_back(key);
  keys.emplace_back("absent");
  for (const std::string& key : keys) {
    for (const tv::EMulTextType type : {tv::EMulTextType::Normal, tv::EMulTextType::Upper,
                                        tv::EMulTextType::Lower, tv::EMulTextType::FirstUpper}) {
      (void)loader->GetTextValue(key, type);
      (void)loader->GetTextValue(key, type, "p", 3);
    }
  }
  return 0;
}
