/*
 * Builds a list of sound cues from JSON, keeping what is usable and logging what is not. Text goes
 * through Parse to FromJson, which checks the shape of each entry, and on to the constructor,
 * which enforces unique names and finite, non-negative lengths whatever the source. Unusable input
 * gives an empty table rather than null.
 */
#include "engine/media/AudioCueTable.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <unordered_set>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

void Warn(const std::string& source, const std::string& what) {
  Log::Warning("Audio cues '" + source + "': " + what);
}

}  // namespace

AudioCueTable::AudioCueTable(std::string name, std::vector<AudioCue> cues) : Asset(std::move(name)) {
  std::unordered_set<std::string> seen;
  for (auto& cue : cues) {
    // The set holds its own copy of the name, so moving the cue away below does not disturb later
    // checks.
    if (!seen.insert(cue.name).second) {
      Warn(Name(), "repeated cue '" + cue.name + "'; the first is kept");
      continue;
    }
    // The negated comparison catches NaN as well as negative lengths; isfinite adds infinity.
    if (!(cue.length >= 0) || !std::isfinite(cue.length)) {
      Warn(Name(), "cue '" + cue.name + "' has a bad length; it lasts 0 s");
      cue.length = 0;
    }
    cues_.push_back(std::move(cue));
  }
}

std::shared_ptr<AudioCueTable> AudioCueTable::Parse(std::string_view json, std::string sourceName) {
  rapidjson::Document document;
  // Iterative parsing keeps deeply nested input from using up the call stack, and the explicit
  // size means the text needs no terminating null.
  document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
  if (document.HasParseError()) {
    Warn(sourceName, std::string("malformed cue table (") +
                         rapidjson::GetParseError_En(document.GetParseError()) + " at offset " +
                         std::to_string(document.GetErrorOffset()) + ")");
    return std::make_shared<AudioCueTable>(std::move(sourceName), std::vector<AudioCue>{});
  }
  return FromJson(document, std::move(sourceName));
}

std::shared_ptr<AudioCueTable> AudioCueTable::FromJson(const rapidjson::Value& root, std::string sourceName) {
  std::vector<AudioCue> cues;
  auto list = root.IsObject() ? root.FindMember("cues") : rapidjson::Value::ConstMemberIterator();
  // The object test comes first so that the default iterator is never compared or read.
  if (!root.IsObject() || list == root.MemberEnd() || !list->value.IsArray()) {
    Warn(sourceName, "no \"cues\" list");
    return std::make_shared<AudioCueTable>(std::move(sourceName), std::move(cues));
  }
  for (const auto& item : list->value.GetArray()) {
    auto name = item.IsObject() ? item.FindMember("name") : rapidjson::Value::ConstMemberIterator();
    if (!item.IsObject() || name == item.MemberEnd() || !name->value.IsString()) {
      Warn(sourceName, "a cue without a text \"name\" is skipped");
      continue;
    }
    AudioCue cue;
    // The explicit length keeps names that contain a null character whole.
    cue.name.assign(name->value.GetString(), name->value.GetStringLength());
    auto category = item.FindMember("category");
    if (category != item.MemberEnd() && category->value.IsString())
      cue.category.assign(category->value.GetString(), category->value.GetStringLength());
    auto length = item.FindMember("length");
    if (length != item.MemberEnd() && length->value.IsNumber())
      cue.length = length->value.GetDouble();
    else
      Warn(sourceName, "cue '" + cue.name + "' has no number \"length\"; it lasts 0 s");
    auto loop = item.FindMember("loop");
    // Anything but a JSON true, such as 1 or "true", counts as not looping, without a warning.
    cue.loop = loop != item.MemberEnd() && loop->value.IsBool() && loop->value.GetBool();
    cues.push_back(std::move(cue));
  }
  return std::make_shared<AudioCueTable>(std::move(sourceName), std::move(cues));
}

// Linear search, case-sensitive; the pointer lives as long as the table.
const AudioCue* AudioCueTable::Find(std::string_view name) const {
  for (const auto& cue : cues_)
    if (cue.name == name) return &cue;
  return nullptr;
}

}  // namespace engine
