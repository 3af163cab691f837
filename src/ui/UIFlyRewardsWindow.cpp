/*
 * Turns a reward list into label animations: ShowWindow converts the start point once, takes a
 * label for each reward it can show and passes the list index on as the delay step. Window and
 * label share only the active flag: a label deactivates itself when its run ends, and TakeLabel
 * treats an inactive label as free.
 */
#include "ui/UIFlyRewardsWindow.h"

#include <string>

#include "data/DataCenter.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/RectTransform.h"
#include "ui/UI.h"
#include "ui/UIRewardIcon.h"

namespace tv {

engine::FieldList UIFlyRewardsWindow::Fields() {
  using W = UIFlyRewardsWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("transPropFather", &W::transPropFather)
      .Field("prefFlyRewardsItem", &W::prefFlyRewardsItem);
}

void UIFlyRewardsWindow::ShowWindow(const std::vector<RewardEntry>& rewards, int32_t /*propTime*/,
                                    engine::Vector2 screenPoint) {
  Show();
  const engine::Vector2 start = StartPoint(screenPoint);
  for (size_t k = 0; k < rewards.size(); ++k) {
    const RewardEntry& reward = rewards[k];
    if (reward.size() < 2) {
      engine::Log::Error("UIFlyRewardsWindow: reward " + std::to_string(k) + " needs [id, count]");
      continue;
    }
    if (DataCenter::IsRoleId(reward[0])) continue;
    UIFlyRewardsItem* label = TakeLabel();
    // Without a label the rest of the list is dropped; TakeLabel has already logged the reason.
    if (!label) return;
    label->PlayShowAnim(reward[0], reward[1], static_cast<int32_t>(k), start);
  }
}

UIFlyRewardsItem* UIFlyRewardsWindow::TakeLabel() {
  // PlayShowAnim activates a label before the next search starts, so one ShowWindow call can't
  // hand out the same label twice.
  for (auto it = listFlyRewardsItem.rbegin(); it != listFlyRewardsItem.rend(); ++it)
    if (UIFlyRewardsItem* label = it->Get(); label && !label->GetObject().IsActiveSelf()) return label;
  engine::Object* prototype = prefFlyRewardsItem.Get();
  UIFlyRewardsItem* made = nullptr;
  if (prototype) {
    // Without transPropFather the copies go under the window's own object.
    engine::Object* father = transPropFather ? &transPropFather->GetObject() : &GetObject();
    if (engine::Object* copy = engine::Instantiate(*prototype, father))
      made = copy->GetComponent<UIFlyRewardsItem>();
  }
  if (!made) {
    engine::Log::Error("UIFlyRewardsWindow: prefFlyRewardsItem carries no UIFlyRewardsItem; no label");
    return nullptr;
  }
  listFlyRewardsItem.emplace_back(made);
  return made;
}

// Returns (0, 0) whenever the conversion can't be made, which PlayShowAnim reads as no point given
// and replaces with its default start.
engine::Vector2 UIFlyRewardsWindow::StartPoint(engine::Vector2 screenPoint) const {
  if (screenPoint == engine::Vector2{}) return {};
  const engine::Transform* parent = GetTransform().Parent();
  const auto* rect = parent ? engine::RectTransform::Of(parent->GetObject()) : nullptr;
  if (!rect) return {};
  const engine::Camera* camera = UI::instance ? UI::instance->mUICamera.Get() : nullptr;
  engine::Vector2 local;
  if (!engine::RectMath::ScreenPointToLocalPoint(*rect, screenPoint, camera, local)) return {};
  return local;
}

}  // namespace tv
