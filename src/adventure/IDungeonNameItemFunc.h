#pragma once
// What a row of the dungeon screen asks of the screen.
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

namespace tv {

class Dungeon;

class IDungeonNameItemFunc {
 public:
  virtual ~IDungeonNameItemFunc() = default;
  // The expanded row's index, −1 for none.
  virtual int32_t GetCurIndex() const = 0;
  virtual void OnClickNameItem(int32_t index) = 0;
  // From the screen's own atlas; null when it lacks the sprite.
  virtual std::shared_ptr<engine::Sprite> GetAtlasSprite(std::string_view spriteName) const = 0;
  virtual void OnClickChallenge(const Dungeon& dungeon) = 0;
};

}  // namespace tv
