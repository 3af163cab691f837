/*
 * Saves and restores the triggered offer held by GiftManager. One field list drives writing,
 * resetting and reading, so the three cannot drift apart. The values stay in the module, and this
 * record keeps no copy.
 */
#include "progression/GiftSave.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "data/JsonWriter.h"
#include "data/ProgressRecordSupport.h"
#include "framework/FrameworkEntry.h"
#include "progression/GiftManager.h"

namespace tv {

namespace {

// The stored members, in their order.
template <class Visit>
void ForEachField(GiftManager& gifts, Visit&& visit) {
  // The visitor gets each field by reference: ToJson takes it as a plain value, while Load takes
  // the reference to assign it. The strings are the keys in stored records, so renaming one cuts
  // the field off from records already saved.
  visit("triggerGiftId", gifts.m_triggerGiftId);
  visit("triggerRoleId", gifts.m_triggerRoleId);
  visit("triggerDebrisCount", gifts.m_triggerDebrisCount);
  visit("triggerGiftEndTime", gifts.m_triggerGiftEndTime);
}

}  // namespace

std::optional<std::string> GiftSave::ToJson(std::string* error) {
  JsonWriter out;
  out.StartObject();
  ForEachField(*FrameworkEntry::GetModule<GiftManager>(), [&out](std::string_view key, int32_t value) {
    out.Key(key);
    out.Int(value);
  });
  out.EndObject();
  if (!out.Ok() && error) *error = out.Error();
  return out.Take();
}

void GiftSave::Save() {
  std::string error;
  const std::optional<std::string> json = ToJson(&error);
  SaveWritten(json, error);
}

void GiftSave::Load() {
  const std::shared_ptr<GiftManager> gifts = FrameworkEntry::GetModule<GiftManager>();
  // Zeroing happens outside the LoadJson callback, so the fields are reset whether or not the
  // callback runs.
  ForEachField(*gifts, [](std::string_view, int32_t& value) { value = 0; });
  LoadJson([&gifts](const JsonValue& root) {
    ForEachField(*gifts, [&root](std::string_view key, int32_t& value) {
      progress_records::ReadInt(root, key, value);
    });
  });
}

}  // namespace tv
