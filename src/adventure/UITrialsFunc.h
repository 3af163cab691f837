#pragma once
// What the trials screens' cells, boxes and notes ask of the window that shows them. Both windows look
// a sprite up in their own atlas first and in the common atlas when it is not there.
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

namespace tv {

class Trials;
class ConfigTrialsStarReward;
class UIWindow;

// The window's own atlas first, then the common atlas.
std::shared_ptr<engine::Sprite> TrialsWindowSprite(const UIWindow& window, std::string_view spriteName);

class UITrialsStarFunc {
 public:
  // Null when neither atlas has the sprite.
  virtual std::shared_ptr<engine::Sprite> GetAtlasSprite(std::string_view spriteName) const = 0;

 protected:
  ~UITrialsStarFunc() = default;
};

class UITrialsFunc : public UITrialsStarFunc {
 public:
  virtual void OnChallenge(Trials& trials) = 0;
  virtual void OnClickStarPreview(Trials& trials) = 0;
  // The star-reward row at that position of its table.
  virtual void OnClickStarReward(const ConfigTrialsStarReward& config, int32_t position) = 0;

 protected:
  ~UITrialsFunc() = default;
};

}  // namespace tv
