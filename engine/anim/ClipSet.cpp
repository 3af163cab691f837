/*
 * Reads clip sets from JSON and settles their contents. Parse turns text into a tree, FromJson
 * keeps entries with a usable name, and the constructor removes repeats and bad lengths. Sets
 * built directly from a vector thus pass the same value checks.
 */
#include "engine/anim/ClipSet.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <unordered_set>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

void Warn(const std::string& source, const std::string& what) {
  Log::Warning("Clip set '" + source + "': " + what);
}

}  // namespace

ClipSet::ClipSet(std::string name, std::vector<NamedClip> clips) : Asset(std::move(name)) {
  std::unordered_set<std::string> seen;
  for (auto& clip : clips) {
    if (!seen.insert(clip.name).second) {
      Warn(Name(), "repeated clip '" + clip.name + "'; the first is kept");
      // Skipping a repeat moves later clips up: a, b, a, c becomes a, b, c, so c has index 2, not
      // 3.
      continue;
    }
    // The negated comparison is true for NaN as well as for negatives; isfinite adds infinity.
    if (!(clip.length >= 0) || !std::isfinite(clip.length)) {
      Warn(Name(), "clip '" + clip.name + "' has a bad length; it lasts 0 s");
      clip.length = 0;
    }
    clips_.push_back(std::move(clip));
  }
}

std::shared_ptr<ClipSet> ClipSet::Parse(std::string_view json, std::string sourceName) {
  rapidjson::Document document;
  document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
  if (document.HasParseError()) {
    Warn(sourceName, std::string("malformed clip set (") +
                         rapidjson::GetParseError_En(document.GetParseError()) + " at offset " +
                         std::to_string(document.GetErrorOffset()) + ")");
    return std::make_shared<ClipSet>(std::move(sourceName), std::vector<NamedClip>{});
  }
  return FromJson(document, std::move(sourceName));
}

std::shared_ptr<ClipSet> ClipSet::FromJson(const rapidjson::Value& root, std::string sourceName) {
  std::vector<NamedClip> clips;
  // The default iterator stands in when root is not an object, as FindMember needs one; the test
  // below checks IsObject before using it.
  auto list = root.IsObject() ? root.FindMember("clips") : rapidjson::Value::ConstMemberIterator();
  if (!root.IsObject() || list == root.MemberEnd() || !list->value.IsArray()) {
    Warn(sourceName, "no \"clips\" list");
    return std::make_shared<ClipSet>(std::move(sourceName), std::move(clips));
  }
  for (const auto& item : list->value.GetArray()) {
    auto name = item.IsObject() ? item.FindMember("name") : rapidjson::Value::ConstMemberIterator();
    if (!item.IsObject() || name == item.MemberEnd() || !name->value.IsString()) {
      Warn(sourceName, "a clip without a text \"name\" is skipped");
      continue;
    }
    NamedClip clip;
    clip.name.assign(name->value.GetString(), name->value.GetStringLength());
    auto length = item.FindMember("length");
    // A missing length is reported here and stays 0, which the constructor accepts without a
    // second warning. A number such as -1 passes through and is corrected there.
    if (length != item.MemberEnd() && length->value.IsNumber())
      clip.length = length->value.GetDouble();
    else
      Warn(sourceName, "clip '" + clip.name + "' has no number \"length\"; it lasts 0 s");
    clips.push_back(std::move(clip));
  }
  return std::make_shared<ClipSet>(std::move(sourceName), std::move(clips));
}

}  // namespace engine
