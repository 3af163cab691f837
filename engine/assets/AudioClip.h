#pragma once
// A sound by key: its length in seconds (playback is the audio service's).
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class AudioClip : public Asset {
 public:
  AudioClip(std::string name, double lengthSeconds) : Asset(std::move(name)), length_(lengthSeconds) {}
  double Length() const { return length_; }

 private:
  double length_;
};

}  // namespace engine
