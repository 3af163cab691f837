// Stored and downloaded save records from outside bytes: the envelope reader, the whole-record readers of
// the profile and the inventory, the typed UtilJson readers, and the login merge of a server copy (the
// bytes as the packed text, and the bytes packed as a real gzip + Base64 envelope).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/DataCenterProp.h"
#include "data/DataCenterUser.h"
#include "data/DataGameSave.h"
#include "data/DeploymentSettings.h"
#include "data/GameSaveManager.h"
#include "data/RecordFields.h"
#include "data/UtilJson.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/RegisterTypes.h"
#include "framework/UtilString.h"
#include "fuzz/FuzzRuntime.h"

namespace {

// Builds the runtime on the first call and returns the same one afterwards; it is never deleted.
// The types are registered before the runtime is made, and the settings with the key and IV are in
// place as a service before any caller gets it.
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

// Text that does not parse as JSON ends here. Otherwise each typed reader asks the root for a name
// of its own, so a single document can reach all nine.
void ReadTyped(std::string_view text) {
  const std::optional<tv::JsonDocument> document = tv::JsonDocument::Parse(text);
  if (!document) return;
  const tv::JsonValue root = document->Root();
  int32_t number = 0;
  float ratio = 0;
  std::optional<std::string> word;
  engine::Vector3 vector;
  tv::UtilJson::IntMap map;
  tv::UtilJson::VectorMap vectors;
  tv::UtilJson::IntSet set;
  std::vector<int32_t> list;
  tv::UtilJson::IntListMap lists;
  // One try covers all the readers, so the first JsonReadError ends the run: if "c" throws, "d" to
  // "i" are not read for that input.
  try {
    tv::UtilJson::FromJson(root, "a", number, 1);
    tv::UtilJson::FromJson(root, "b", ratio, 1);
    tv::UtilJson::FromJson(root, "c", word);
    tv::UtilJson::FromJson(root, "d", vector);
    tv::UtilJson::FromJson(root, "e", map);
    tv::UtilJson::FromJson(root, "f", vectors);
    tv::UtilJson::FromJson(root, "g", set);
    tv::UtilJson::FromJson(root, "h", list);
    tv::UtilJson::FromJson(root, "i", lists);
  } catch (const tv::JsonReadError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Called for its effect: the runtime and its settings must exist before the save manager below
  // is used.
  engine::Runtime& runtime = World();
  (void)runtime;
  engine::LogCapture quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  (void)tv::DataGameSave::FromJson(text);
  tv::DataCenterUser user;
  (void)tv::RecordJson::FromJson(text, user);
  tv::DataCenterProp props;
  // The items are walked only after a successful read, so GetNum is not asked of a record whose
  // reading failed.
  if (tv::RecordJson::FromJson(text, props))
    for (const auto& [id, prop] : props.m_dicProps) (void)prop.GetNum();
  ReadTyped(text);

  // The manager is new for each input. DataCenter_User is read back last, after the merge under
  // that same name.
  tv::GameSaveManager saves;
  (void)saves.MergeServerSave("DataCenter_Prop", text);
  (void)saves.MergeServerSave("DataCenter_User", tv::UtilString::GZipCompress(text));
  (void)saves.GetLocalData(tv::EGameSaveType::DataCenter_User);
  return 0;
}
