#pragma once
// One dungeon type's entry in the adventure hall: its picture, name, the attempts left today over the
// daily limit, its red dot, and, while the type is open today, the countdown to the next attempts reset
// (else the closed look). The entry stays locked until the type's feature unlocks (uiFunction, which
// carries the entry's clicks). The countdown is a repeating call that runs while the entry is active.
//
// Template fields: preColors (attempts-title colours by the type's position in the type table), the
// references canvasGroup, imgMain, imgTimesBg, txtTimesTitle, txtTimes, notOpenNode, txtLevelName,
// uiFunction, imgRedDot, countdownNode, txtCountdown.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "adventure/IAdventureHallItem.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "progression/UIFunction.h"

namespace tv {

class DungeonType;
class IAdventureHallWindow;
class RedDotNode;

class UIAdventureHallItem : public engine::Behaviour, public IAdventureHallItem {
 public:
  TV_CLASS(UIAdventureHallItem, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* kCountdownInvoke = "RefreshCountdown";
  static constexpr const char* kRedDotPathPrefix = "Adventure/AdventureHallItem_";

  // Shows the type (see the header) and starts listening to its red-dot node. A null type shows nothing.
  void RefreshShow(std::shared_ptr<DungeonType> dungeonType, IAdventureHallWindow* hall);
  // Open today: the dungeon screen for the type with this entry as its callback; closed: a toast with
  // the type's open days.
  void OnClickItem();
  // Attempts left over the limit; the red dot hidden while the feature is locked, else shown above 0
  // with the node's count moved to the attempts left.
  void RefreshTimes() override;
  // Removes this entry's listener from its node.
  void RemoveRedDotListener();
  // The countdown's tick: the time to the stored reset, or at the reset "00:00:00", the attempts
  // refreshed and the countdown started again.
  void RefreshCountdown();

  std::vector<engine::Color> preColors = DefaultColors();
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Image> imgMain;
  engine::Ref<engine::Image> imgTimesBg;
  engine::Ref<engine::Text> txtTimesTitle;
  engine::Ref<engine::Text> txtTimes;
  engine::Ref<engine::Object> notOpenNode;
  engine::Ref<engine::Text> txtLevelName;
  engine::Ref<UIFunction> uiFunction;
  engine::Ref<engine::Object> imgRedDot;
  engine::Ref<engine::Object> countdownNode;
  engine::Ref<engine::Text> txtCountdown;

  std::shared_ptr<DungeonType> mDungeonType;
  engine::InterfaceRef<IAdventureHallWindow> mDelegate;
  std::shared_ptr<RedDotNode> mRedDotNode;
  // The reset moment the running countdown counts to (server seconds).
  int32_t mResetStamp = 0;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static std::vector<engine::Color> DefaultColors();
  void StartCountdown();
  void OnRedDotChange(int32_t count);
  bool IsFeatureUnlocked() const;
};

}  // namespace tv
