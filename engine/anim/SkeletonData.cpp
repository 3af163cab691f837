/*
 * Reads skeleton metadata in two stages. The Read functions check the shape of the JSON and pass
 * numbers on unchanged; the constructor then removes repeated names, brings times into range,
 * sorts events and numbers the slots. Because those rules sit in the constructor, data built
 * without JSON obeys them too. After construction no method changes the lists, so pointers from
 * the Find methods stay valid while the object lives.
 */
#include "engine/anim/SkeletonData.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

void Warn(const std::string& source, const std::string& what) {
  Log::Warning("Skeleton data '" + source + "': " + what);
}

// Non-finite and negative seconds count as 0.
double SanitizeSeconds(double seconds) {
  return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
}

// A list of texts; other entries are skipped.
std::vector<std::string> ReadNames(const rapidjson::Value& root, const char* member,
                                   const std::string& source) {
  std::vector<std::string> out;
  auto found = root.FindMember(member);
  // An absent list is allowed and gives an empty result without a warning; only a member of the
  // wrong type is reported.
  if (found == root.MemberEnd()) return out;
  if (!found->value.IsArray()) {
    Warn(source, std::string("\"") + member + "\" is not a list");
    return out;
  }
  for (const auto& item : found->value.GetArray()) {
    if (item.IsString())
      out.emplace_back(item.GetString(), item.GetStringLength());
    else
      Warn(source, std::string("an entry of \"") + member + "\" is not a text");
  }
  return out;
}

std::vector<SkeletonEvent> ReadEvents(const rapidjson::Value& animation, const std::string& animationName,
                                      const std::string& source) {
  std::vector<SkeletonEvent> out;
  // The animation must be a JSON object, which ReadAnimations checks before calling. Times are
  // taken as written, in file order.
  auto found = animation.FindMember("events");
  if (found == animation.MemberEnd()) return out;
  if (!found->value.IsArray()) {
    Warn(source, "the events of '" + animationName + "' are not a list");
    return out;
  }
  for (const auto& item : found->value.GetArray()) {
    auto name = item.IsObject() ? item.FindMember("name") : rapidjson::Value::ConstMemberIterator();
    auto time = item.IsObject() ? item.FindMember("time") : rapidjson::Value::ConstMemberIterator();
    // The order of the tests matters: name and time are only real iterators once IsObject holds,
    // and their values exist only if they differ from MemberEnd.
    if (!item.IsObject() || name == item.MemberEnd() || !name->value.IsString() || time == item.MemberEnd() ||
        !time->value.IsNumber()) {
      Warn(source, "an event of '" + animationName + "' needs a text \"name\" and a number \"time\"");
      continue;
    }
    out.push_back(
        {std::string(name->value.GetString(), name->value.GetStringLength()), time->value.GetDouble()});
  }
  return out;
}

std::vector<SkeletonAnimation> ReadAnimations(const rapidjson::Value& root, const std::string& source) {
  std::vector<SkeletonAnimation> out;
  auto found = root.FindMember("animations");
  if (found == root.MemberEnd()) return out;
  if (!found->value.IsArray()) {
    Warn(source, "\"animations\" is not a list");
    return out;
  }
  for (const auto& item : found->value.GetArray()) {
    auto name = item.IsObject() ? item.FindMember("name") : rapidjson::Value::ConstMemberIterator();
    if (!item.IsObject() || name == item.MemberEnd() || !name->value.IsString()) {
      Warn(source, "an animation without a text \"name\" is skipped");
      continue;
    }
    SkeletonAnimation animation;
    animation.name.assign(name->value.GetString(), name->value.GetStringLength());
    auto duration = item.FindMember("duration");
    // An animation without a duration is kept at 0 s. The constructor then pulls its events to 0
    // and warns about each whose time is not already 0.
    if (duration != item.MemberEnd() && duration->value.IsNumber())
      animation.duration = duration->value.GetDouble();
    else
      Warn(source, "animation '" + animation.name + "' has no number \"duration\"; it lasts 0 s");
    animation.events = ReadEvents(item, animation.name, source);
    out.push_back(std::move(animation));
  }
  return out;
}

template <class T, class NameOf>
void DropRepeatedNames(std::vector<T>& items, NameOf nameOf, const char* what, const std::string& source) {
  std::unordered_set<std::string> seen;
  std::vector<T> kept;
  kept.reserve(items.size());
  for (auto& item : items) {
    // nameOf returns a copy, so the set keeps its own key after the item is moved. On a repeat
    // nothing has been moved yet, so the warning can still read the name. For example, a, b, a
    // leaves a, b.
    if (seen.insert(nameOf(item)).second)
      kept.push_back(std::move(item));
    else
      Warn(source, std::string("repeated ") + what + " '" + nameOf(item) + "'; the first is kept");
  }
  items = std::move(kept);
}

}  // namespace

SkeletonData::SkeletonData(std::string name, std::vector<SkeletonAnimation> animations,
                           std::vector<std::string> skins, std::vector<std::string> slotNames)
    : Asset(std::move(name)), animations_(std::move(animations)), skins_(std::move(skins)) {
  // The name parameter has been moved into the base by now, so warnings take it from Name().
  const std::string& source = Name();
  // Repeats go first, so dropped animations cause no warnings about their times, and dropped slots
  // leave no gaps in the indexes given out below.
  DropRepeatedNames(
      animations_, [](const SkeletonAnimation& a) { return a.name; }, "animation", source);
  DropRepeatedNames(
      skins_, [](const std::string& s) { return s; }, "skin", source);
  DropRepeatedNames(
      slotNames, [](const std::string& s) { return s; }, "slot", source);

  for (auto& animation : animations_) {
    if (!(animation.duration >= 0) || !std::isfinite(animation.duration))
      Warn(source, "animation '" + animation.name + "' has a bad duration; it lasts 0 s");
    // The duration is corrected before the events are looked at, because it is their upper limit.
    animation.duration = SanitizeSeconds(animation.duration);
    for (auto& event : animation.events) {
      const double time = SanitizeSeconds(event.time);
      // The inequality catches negative, infinite and NaN times, as NaN differs from itself. With
      // a duration of 1.2, times -0.5 and 1.5 become 0 and 1.2 with a warning each; exactly 1.2 is
      // accepted silently.
      if (time != event.time || time > animation.duration)
        Warn(source, "event '" + event.name + "' of '" + animation.name + "' lies outside the animation");
      event.time = std::min(time, animation.duration);
    }
    // Sorting must follow the clamping, which can create ties. With a duration of 1.2, events at 3
    // and 2 both land on 1.2 and keep their file order; sorting first would swap them. It also
    // means no NaN reaches the comparison.
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
  }
  slots_.reserve(slotNames.size());
  // The index is the size before the push, so the first slot gets 0 and the second 1.
  for (auto& slot : slotNames) slots_.push_back({std::move(slot), static_cast<int32_t>(slots_.size())});
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view json, std::string sourceName) {
  rapidjson::Document document;
  document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
  if (document.HasParseError()) {
    Warn(sourceName, std::string("malformed metadata (") +
                         rapidjson::GetParseError_En(document.GetParseError()) + " at offset " +
                         std::to_string(document.GetErrorOffset()) + ")");
    return std::make_shared<SkeletonData>(std::move(sourceName), std::vector<SkeletonAnimation>{},
                                          std::vector<std::string>{}, std::vector<std::string>{});
  }
  return FromJson(document, std::move(sourceName));
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const rapidjson::Value& root, std::string sourceName) {
  if (!root.IsObject()) {
    Warn(sourceName, "metadata is not an object");
    return std::make_shared<SkeletonData>(std::move(sourceName), std::vector<SkeletonAnimation>{},
                                          std::vector<std::string>{}, std::vector<std::string>{});
  }
  // The readers borrow sourceName for their warnings, so it is moved only in the final call.
  auto animations = ReadAnimations(root, sourceName);
  auto skins = ReadNames(root, "skins", sourceName);
  auto slots = ReadNames(root, "slots", sourceName);
  return std::make_shared<SkeletonData>(std::move(sourceName), std::move(animations), std::move(skins),
                                        std::move(slots));
}

// Returns null for an unknown name. Names are unique after construction, so the first match is the
// only one.
const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
  for (const auto& animation : animations_)
    if (animation.name == name) return &animation;
  return nullptr;
}

bool SkeletonData::HasSkin(std::string_view name) const {
  return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

const SkeletonSlot* SkeletonData::FindSlot(std::string_view name) const {
  for (const auto& slot : slots_)
    if (slot.name == name) return &slot;
  return nullptr;
}

}  // namespace engine
