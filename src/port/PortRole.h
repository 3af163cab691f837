#pragma once
// A behaviour actor on the port map: its place in the walk graph (nodeId: the point it stands on, or the
// destination of the walk under way), its walking speed (1.2 world units a second plus its own offset
// from −0.3 to 0.3, drawn once), a chat bubble that follows the figure, facing by flipping the holder
// (x scale 1 faces left, −1 right) and depth sorting by the figure's height. The port map's per-frame
// work (AIManager::Update) runs UpdateInPort. Main loop only.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "port/IPortMapSprite.h"
#include "port/Role.h"
#include "port/UIPortRoleChat.h"

namespace tv {

class PortRole : public Role, public IPortMapSprite {
 public:
  TV_CLASS(PortRole, Role);

  static constexpr engine::Vector3 left{1, 1, 1};
  static constexpr engine::Vector3 right{-1, 1, 1};

  // Role::Init, then the speed's own offset.
  void Init(int32_t configRoleId, EAIScene scene, RoleModel* roleModel, AIManager* aiManager) override;
  // Keeps the bubble and hides it.
  void SetChat(UIPortRoleChat* bubble);
  // With a bubble and a text: the bubble shown with the text.
  void ShowChat(const std::string& text) override;
  // With a bubble: the tap line forgotten and the bubble hidden.
  void HideChat() override;
  void TurnLeft() override;
  void TurnRight() override;
  RoleType GetRoleType() const override { return RoleType::PORT_ROLE; }
  // The figure's world height.
  float GetOrderPos() const override;
  // The sorting order of the holder's sprite and of the figure.
  void SetSortingOrder(int32_t order) override;
  // Places a shown bubble chatOffset above the figure, and every 5 s nudges the figure's local x between
  // 0 and 0.002 (0 first).
  virtual void UpdateInPort();

  int32_t nodeId = 0;
  float moveSpeed = 1.2f;
  engine::Ref<UIPortRoleChat> chat;
  float chatOffset = 1.8f;
  float changeTime = 5;
  bool isLeft = false;
};

}  // namespace tv
