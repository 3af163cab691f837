#pragma once
// What a strip node and the stage details window call back on the window that opened them (the strip).
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class Object;
class Sprite;
}  // namespace engine

namespace tv {

class MainStage;

class IMainStageFunc {
 public:
  virtual ~IMainStageFunc() = default;
  // A node was tapped; clickObject is the node's object (the details zoom from it).
  virtual void ClickItem(const std::shared_ptr<MainStage>& stage, engine::Object* clickObject) = 0;
  // The stage's battle ended with that result (an EBattleResponse as int); a win slides the row.
  virtual void BattleResult(const std::shared_ptr<MainStage>& stage, int32_t result) = 0;
  // One node's slide has ended.
  virtual void MoveLeftFinished() = 0;
  // Null when no atlas the window looks in has the sprite.
  virtual std::shared_ptr<engine::Sprite> GetAtlasSprite(std::string_view spriteName) const = 0;
};

}  // namespace tv
