#pragma once
// The dragged crew image of the crew assignment window: drawn in the interface under the pointer while
// the primary button is held, and dropped at its release on the first seat cell (seating) or building
// slot (dispatch) under the pointer, which gets the crew id alone. Over nothing, nothing happens. Active
// only between the window's start of a drag and the release. Main loop only.
#include <cstdint>

#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/ClassName.h"
#include "ship/UIFormationRoomWindow.h"

namespace tv {

class BoatRoleDragHandler : public engine::Behaviour {
 public:
  TV_CLASS(BoatRoleDragHandler, engine::Behaviour);
  static engine::FieldList Fields();

  // Keeps window and crew id, shows the crew model struggling on sg, and places the image.
  void Init(int32_t roleId, UIFormationRoomWindow& roomWin);
  // The image under the pointer, moved up by modelOffset.
  void SetPosition();
  // The image goes; the crew id to the first receiver hit.
  void OnRelease();

  engine::Ref<engine::UiSkeleton> sg;
  engine::Ref<engine::RectTransform> parent;
  engine::Ref<engine::RectTransform> rect;
  int32_t mRoleId = 0;
  engine::Vector2 modelOffset;
  engine::Ref<UIFormationRoomWindow> win;

 protected:
  void Update() override;
};

}  // namespace tv
