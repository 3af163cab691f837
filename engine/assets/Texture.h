#pragma once
// A 2D texture: its size in pixels and the pixels per unit a sprite made from the whole of it uses.
#include <cstdint>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class Texture : public Asset {
 public:
  Texture(std::string name, int32_t width, int32_t height, float pixelsPerUnit = 100.0f)
      : Asset(std::move(name)), width_(width), height_(height), pixelsPerUnit_(pixelsPerUnit) {}

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  int32_t width_;
  int32_t height_;
  float pixelsPerUnit_;
};

}  // namespace engine
