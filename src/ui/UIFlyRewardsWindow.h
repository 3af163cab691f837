#pragma once
// The flying reward labels: one rising "+N" label per non-crew reward, a quarter second apart by the
// reward's position in the list (skipped crew rewards keep their place). Labels are pooled for the
// window's lifetime; the window stays shown after they hide.
//
// Template fields (besides UIWindow's): transPropFather, prefFlyRewardsItem (the inactive label copied
// for new labels) (paths).
#include <cstdint>
#include <vector>

#include "data/RewardEntry.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/ClassName.h"
#include "ui/UIFlyRewardsItem.h"
#include "ui/UIWindow.h"

namespace tv {

class UIFlyRewardsWindow : public UIWindow {
 public:
  TV_CLASS(UIFlyRewardsWindow, UIWindow);
  static engine::FieldList Fields();

  // Shows the window and, for each reward k that is not crew, a label (the last hidden pooled one, else
  // a new copy of the template) playing from the screen point converted into the window's parent
  // rectangle with the interface camera; (0, 0) means no point. propTime is not used. An entry shorter
  // than [id, count] is logged and skipped.
  void ShowWindow(const std::vector<RewardEntry>& rewards, int32_t propTime, engine::Vector2 screenPoint);

  engine::Ref<engine::Transform> transPropFather;
  engine::Ref<engine::Object> prefFlyRewardsItem;
  std::vector<engine::Ref<UIFlyRewardsItem>> listFlyRewardsItem;

 private:
  UIFlyRewardsItem* TakeLabel();
  engine::Vector2 StartPoint(engine::Vector2 screenPoint) const;
};

}  // namespace tv
