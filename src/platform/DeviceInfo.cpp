/*
 * Fills the record from the plug-in's text and writes it out again, both driven by one table of
 * text members; versionCode, the only number, stays outside the table and comes last in both.
 */
#include "platform/DeviceInfo.h"

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "framework/LenientNumber.h"
#include "platform/PluginText.h"

namespace tv {
namespace {

constexpr size_t kFieldCount = 11;

using TextMember = std::string DeviceInfo::*;
// The order here is the field order of the text, so moving a row puts values into the wrong
// members.
constexpr std::array<std::pair<const char*, TextMember>, kFieldCount - 1> kTextFields{{
    {"systemVersion", &DeviceInfo::systemVersion},
    {"model", &DeviceInfo::model},
    {"brand", &DeviceInfo::brand},
    {"uuid", &DeviceInfo::uuid},
    {"isp", &DeviceInfo::isp},
    {"netType", &DeviceInfo::netType},
    {"countryCode", &DeviceInfo::countryCode},
    {"languageCode", &DeviceInfo::languageCode},
    {"gaid", &DeviceInfo::gaid},
    {"versionName", &DeviceInfo::versionName},
}};

}  // namespace

DeviceInfo DeviceInfo::FromCallbackText(std::string_view text) {
  const std::vector<std::string_view> fields = PluginText::Split(text);
  DeviceInfo info;
  // The loop stops at the shorter of the two: 4 fields fill systemVersion to uuid, and the other
  // members keep their defaults.
  for (size_t i = 0; i < kTextFields.size() && i < fields.size(); ++i)
    info.*kTextFields[i].second = std::string(fields[i]);
  if (fields.size() < kFieldCount) {
    engine::Log::Warning("OnGetDeviceFinished: " + std::to_string(fields.size()) + " of " +
                         std::to_string(kFieldCount) + " fields; the rest stay empty");
    return info;
  }
  // Index 10 exists here, since shorter texts have already returned.
  const std::optional<int32_t> versionCode = LenientNumber::ParseInt32(fields[kFieldCount - 1]);
  if (versionCode)
    info.versionCode = *versionCode;
  else
    engine::Log::Warning("OnGetDeviceFinished: versionCode is no number; 0 is kept");
  return info;
}

std::string DeviceInfo::ToString() const {
  std::string text;
  for (const auto& [name, member] : kTextFields) text += std::string(name) + ":" + this->*member + " ";
  return text + "versionCode:" + std::to_string(versionCode);
}

}  // namespace tv
