#pragma once
// Named clips with lengths for a clip player or the presets of a text animation, as an asset of the
// kind "clipSet":
//   { "kind": "clipSet", "clips": [ { "name": "show", "length": 0.5 }, ... ] }
// Order is kept (text-animation presets go by index). A clip without a name, a repeated name or a bad
// length is reported with one engine warning; the first of a name is kept, bad lengths count as 0.
#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

struct NamedClip {
  std::string name;
  double length = 0;  // seconds; negative and NaN count as 0
  bool operator==(const NamedClip&) const = default;
};

class ClipSet : public Asset {
 public:
  ClipSet(std::string name, std::vector<NamedClip> clips);
  static std::shared_ptr<ClipSet> Parse(std::string_view json, std::string sourceName);
  static std::shared_ptr<ClipSet> FromJson(const rapidjson::Value& root, std::string sourceName);

  const std::vector<NamedClip>& Clips() const { return clips_; }

 private:
  std::vector<NamedClip> clips_;
};

}  // namespace engine
