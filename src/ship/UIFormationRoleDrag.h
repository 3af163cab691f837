#pragma once
// The drag handle on the figure of an occupied seat of the crew assignment window, or of a port
// building's dispatch slot. While dragged the figure struggles under the window's dragParent, 100 units
// above the pointer; at the release it goes home and the window decides by what lies under the pointer:
// another seat takes it (swap or move), nothing unseats it (a building slot: nothing recalls it).
//
// Template fields: rect, sg (paths). Its home parent is the one it has when it wakes.
#include <cstdint>

#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "framework/ClassName.h"

namespace tv {

class UIFormationRoomWindow;
class UIRoleTagPanel;

class UIFormationRoleDrag : public engine::Behaviour,
                            public engine::BeginDragHandler,
                            public engine::DragHandler,
                            public engine::EndDragHandler {
 public:
  TV_CLASS(UIFormationRoleDrag, engine::Behaviour);
  static engine::FieldList Fields();

  // The index of the seat (its roomPos) or slot the handle belongs to.
  void Init(int32_t index) { m_iIndex = index; }

  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnEndDrag(engine::PointerEvent& event) override;

  // The seat's or slot's tag panel at m_iIndex of the window's current target; null when none.
  UIRoleTagPanel* DraggedTagPanel(const UIFormationRoomWindow& window) const;
  void HandleFormation(UIFormationRoomWindow& window, const std::vector<engine::PointerHit>& hits);
  void HandlePortBuilding(UIFormationRoomWindow& window, const std::vector<engine::PointerHit>& hits);

  engine::Ref<engine::RectTransform> rect;
  engine::Ref<engine::UiSkeleton> sg;
  engine::Ref<engine::Transform> parent;
  engine::Vector2 originPos;
  engine::Vector2 offset;
  int32_t m_iIndex = 0;

 protected:
  void Awake() override;

 private:
  // The window above the handle (it is part of the window's tree, never loaded for it).
  UIFormationRoomWindow* Window() const;
  void Follow(engine::Vector2 screen);
  bool dragging_ = false;
};

}  // namespace tv
