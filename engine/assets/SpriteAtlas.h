#pragma once
// A page texture with named sprites cut from it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"

namespace engine {

class SpriteAtlas : public Asset {
 public:
  SpriteAtlas(std::string name, std::shared_ptr<Texture> page, std::vector<std::shared_ptr<Sprite>> sprites)
      : Asset(std::move(name)), page_(std::move(page)), sprites_(std::move(sprites)) {}

  // The first sprite of that name, or null.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const {
    for (const auto& sprite : sprites_)
      if (sprite->Name() == name) return sprite;
    return nullptr;
  }
  size_t SpriteCount() const { return sprites_.size(); }
  const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return sprites_; }
  const std::shared_ptr<Texture>& Page() const { return page_; }

 private:
  std::shared_ptr<Texture> page_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
