/*
 * Carries the guide's progress between BeginnerManager's public fields and the JSON save record,
 * holding no state of its own. Saving reads the live module, so its set and both ids must be up to
 * date before Save is called. Loading writes straight back into the same fields after wiping them,
 * which also ends a guide that was running.
 */
#include "progression/BeginnerSave.h"

#include <memory>
#include <string_view>

#include "data/JsonWriter.h"
#include "engine/core/Runtime.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "platform/AnalyticsTools.h"
#include "progression/BeginnerManager.h"

namespace tv {
namespace {

constexpr std::string_view kCompleteGuideId = "completeGuideId";
constexpr std::string_view kCurrentGuideId = "currentGuideId";
constexpr std::string_view kCurrentStepId = "currentStepId";

}  // namespace

std::optional<std::string> BeginnerSave::ToJson(std::string* error) {
  const std::shared_ptr<BeginnerManager> guide = FrameworkEntry::GetModule<BeginnerManager>();
  JsonWriter out;
  out.StartObject();
  // The key can be left out because Load clears the set first, so a record without it reads back
  // as no finished guides.
  if (!guide->m_completeGuideIdSet.empty()) {
    out.Key(kCompleteGuideId);
    out.StartArray();
    for (const int32_t id : guide->m_completeGuideIdSet) out.Int(id);
    out.EndArray();
  }
  out.Key(kCurrentGuideId);
  out.Int(guide->m_currentGuideId);
  out.Key(kCurrentStepId);
  out.Int(guide->m_currentStepId);
  out.EndObject();
  if (!out.Ok() && error) *error = out.Error();
  return out.Take();
}

void BeginnerSave::Save() {
  std::string error;
  const std::optional<std::string> json = ToJson(&error);
  SaveWritten(json, error);
  AnalyticsTools::SendCompleteGuide(engine::Runtime::Current(),
                                    FrameworkEntry::GetModule<BeginnerManager>()->m_currentStepId);
}

// The reset comes before the read, so with no stored record, or with a key missing, the defaults
// set here stand.
void BeginnerSave::Load() {
  const std::shared_ptr<BeginnerManager> guide = FrameworkEntry::GetModule<BeginnerManager>();
  guide->m_completeGuideIdSet.clear();
  guide->m_currentGuideId = 0;
  guide->m_currentStepId = 0;
  guide->m_enable = false;
  guide->m_run = false;
  guide->m_actionList.clear();
  guide->m_actionIndex = 0;
  guide->m_recoverActions.clear();
  guide->m_recoverIndex = 0;
  // A continuation still pending at this point is dropped without being run.
  guide->m_popupCallback = nullptr;
  LoadJson([&guide](const JsonValue& root) {
    if (const std::optional<JsonValue> list = root.Find(kCompleteGuideId)) {
      if (!list->IsArray()) {
        LogUnreadable(EGameSaveType::Beginner, "completeGuideId is not an array");
      } else {
        for (size_t i = 0; i < list->Size(); ++i) {
          const std::optional<int32_t> id = list->Element(i).Int32();
          if (id) {
            guide->m_completeGuideIdSet.insert(*id);
          } else {
            // One bad entry costs only itself: [1, null, 3] still restores guides 1 and 3.
            Log::Error("[新手引导] 存档completeGuideId第{0}项不是整数:{1}", static_cast<int32_t>(i),
                       list->Element(i).Text());
          }
        }
      }
    }
    // A missing key is passed over silently and an unreadable one is logged; either way the field
    // keeps the 0 set above.
    const auto readInt = [&root](std::string_view key, int32_t& into) {
      const std::optional<JsonValue> value = root.Find(key);
      if (!value) return;
      if (const std::optional<int32_t> number = value->Int32()) {
        into = *number;
      } else {
        LogUnreadable(EGameSaveType::Beginner, std::string(key) + " is not an integer");
      }
    };
    readInt(kCurrentGuideId, guide->m_currentGuideId);
    readInt(kCurrentStepId, guide->m_currentStepId);
  });
}

}  // namespace tv
