#pragma once
// The sound cues the audio manager knows: name, category, length in seconds and whether it loops.
//
// Asset of the kind "audioCues":
//   { "kind": "audioCues",
//     "cues": [ { "name": "ui_common_button", "category": "sound", "length": 0.25 },
//               { "name": "bgm_navigation", "category": "music", "length": 96, "loop": true } ] }
// The category defaults to "sound"; a negative or missing length counts as 0; a cue without a name,
// or a repeated one, is skipped; each with one engine warning.
#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

struct AudioCue {
  std::string name;
  std::string category = "sound";
  double length = 0;
  bool loop = false;
};

class AudioCueTable : public Asset {
 public:
  AudioCueTable(std::string name, std::vector<AudioCue> cues);
  // Never fail: problems are logged (naming the source) and the rest is kept.
  static std::shared_ptr<AudioCueTable> Parse(std::string_view json, std::string sourceName);
  static std::shared_ptr<AudioCueTable> FromJson(const rapidjson::Value& root, std::string sourceName);

  const std::vector<AudioCue>& Cues() const { return cues_; }
  const AudioCue* Find(std::string_view name) const;

 private:
  std::vector<AudioCue> cues_;
};

}  // namespace engine
