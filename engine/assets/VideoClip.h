#pragma once
// A video by key: its length in seconds and its frame size in pixels.
#include <cstdint>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class VideoClip : public Asset {
 public:
  VideoClip(std::string name, double lengthSeconds, int32_t width, int32_t height)
      : Asset(std::move(name)), length_(lengthSeconds), width_(width), height_(height) {}
  double Length() const { return length_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }

 private:
  double length_;
  int32_t width_;
  int32_t height_;
};

}  // namespace engine
