/*
 * Gives a port actor its walking speed, bubble, facing and depth order on top of the set-up done
 * by Role. UpdateInPort is the per-frame step: it first moves a shown bubble over the figure, then
 * counts down to the next nudge of the figure. Figure and bubble are looked up and checked at each
 * use, so the actor also works without either.
 */
#include "port/PortRole.h"

#include "battle/RoleModel.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace tv {

void PortRole::Init(int32_t id, EAIScene scene, RoleModel* model, AIManager* manager) {
  Role::Init(id, scene, model, manager);
  // The offset is added to the current value, so running Init twice on one actor adds two offsets
  // and can leave the range 0.9 to 1.5.
  moveSpeed += GetRuntime().GetRandom().Range(-0.3f, 0.3f);
}

void PortRole::SetChat(UIPortRoleChat* bubble) {
  chat = bubble;
  if (bubble) bubble->GetObject().SetActive(false);
}

void PortRole::ShowChat(const std::string& text) {
  UIPortRoleChat* bubble = chat.Get();
  if (text.empty() || !bubble) return;
  bubble->GetObject().SetActive(true);
  if (engine::Text* line = bubble->txtChat.Get()) line->SetText(text);
}

void PortRole::HideChat() {
  UIPortRoleChat* bubble = chat.Get();
  if (!bubble) return;
  // With the flag down, a tap timer of Role that is still waiting ends without hiding, so it
  // cannot cut off a line shown later.
  isClickShowChat = false;
  bubble->GetObject().SetActive(false);
}

void PortRole::TurnLeft() {
  GetTransform().SetLocalScale(left);
}

void PortRole::TurnRight() {
  GetTransform().SetLocalScale(right);
}

float PortRole::GetOrderPos() const {
  const RoleModel* model = roleModel.Get();
  return model ? model->GetTransform().Position().y : GetTransform().Position().y;
}

void PortRole::SetSortingOrder(int32_t order) {
  if (auto* renderer = GetObject().GetComponent<engine::SpriteRenderer>()) renderer->SetSortingOrder(order);
  if (RoleModel* model = roleModel.Get()) model->SetSortingOrder(order);
}

void PortRole::UpdateInPort() {
  RoleModel* model = roleModel.Get();
  UIPortRoleChat* bubble = chat.Get();
  if (bubble && model && bubble->GetObject().IsActiveSelf())
    bubble->GetTransform().SetPosition(model->GetTransform().Position() + engine::Vector3{0, chatOffset, 0});
  changeTime -= GetRuntime().DeltaTime();
  if (changeTime > 0) return;
  // The countdown restarts at 5 and drops any overshoot: a frame that ends at -0.02 still waits a
  // full 5 s for the next nudge.
  changeTime = 5;
  if (model) {
    engine::Vector3 position = model->GetTransform().LocalPosition();
    position.x = isLeft ? 0.002f : 0.0f;
    model->GetTransform().SetLocalPosition(position);
  }
  isLeft = !isLeft;
}

}  // namespace tv
