#pragma once
// What a hall entry asks of the adventure hall: sprites from the hall's own atlas.
#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

namespace tv {

class IAdventureHallWindow {
 public:
  virtual ~IAdventureHallWindow() = default;
  // Null when the atlas has no such sprite.
  virtual std::shared_ptr<engine::Sprite> GetUISprite(std::string_view spriteName) const = 0;
};

}  // namespace tv
