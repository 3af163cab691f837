/*
 * Stores the list of unlocked feature ids as JSON and puts it back into FunctionManager on load.
 * The list lives in the module, not here, so both directions fetch the module first. Loading fills
 * the list directly and fires no unlock events.
 */
#include "progression/FunctionSave.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "data/JsonWriter.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "progression/FunctionManager.h"

namespace tv {
namespace {

constexpr std::string_view kUnlockFunctions = "unlockFunctions";

}  // namespace

std::optional<std::string> FunctionSave::ToJson(std::string* error) {
  const std::shared_ptr<FunctionManager> functions = FrameworkEntry::GetModule<FunctionManager>();
  JsonWriter out;
  out.StartObject();
  // An empty list writes {} with no key, which Load reads back as an empty list because it clears
  // first.
  if (!functions->m_unlockFunctions.empty()) {
    out.Key(kUnlockFunctions);
    out.StartArray();
    for (const int32_t id : functions->m_unlockFunctions) out.Int(id);
    out.EndArray();
  }
  out.EndObject();
  if (!out.Ok() && error) *error = out.Error();
  return out.Take();
}

void FunctionSave::Save() {
  std::string error;
  const std::optional<std::string> json = ToJson(&error);
  SaveWritten(json, error);
}

void FunctionSave::Load() {
  const std::shared_ptr<FunctionManager> functions = FrameworkEntry::GetModule<FunctionManager>();
  // Cleared before the record is parsed, so a missing key or a value that is not an array ends
  // with no unlocked features instead of those held earlier.
  functions->m_unlockFunctions.clear();
  LoadJson([&functions](const JsonValue& root) {
    const std::optional<JsonValue> list = root.Find(kUnlockFunctions);
    if (!list) return;
    if (!list->IsArray()) {
      LogUnreadable(EGameSaveType::Function, "unlockFunctions is not an array");
      return;
    }
    std::vector<int32_t>& unlocked = functions->m_unlockFunctions;
    for (size_t i = 0; i < list->Size(); ++i) {
      const std::optional<int32_t> id = list->Element(i).Int32();
      if (!id) {
        Log::Error("[功能解锁] 存档unlockFunctions第{0}项不是整数:{1}", static_cast<int32_t>(i),
                   list->Element(i).Text());
        continue;
      }
      // Repeated ids are dropped at their later positions, so [3,1,3] loads as 3, 1. This keeps
      // the module's rule of each id once, in unlock order.
      if (std::find(unlocked.begin(), unlocked.end(), *id) == unlocked.end()) unlocked.push_back(*id);
    }
  });
}

}  // namespace tv
