#pragma once
// One seat cell of the crew assignment window. Only what the dragged crew image hands over exists yet
// (the crew id dropped on the seat); the formation screens' own work fills in the seat's tap flow.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"

namespace tv {

class UIFormationRoomRoleItem : public engine::Behaviour {
 public:
  TV_CLASS(UIFormationRoomRoleItem, engine::Behaviour);

  // The crew member chosen for this seat (a tap, or a drop of the dragged image).
  virtual void OnClickItem(int32_t /*roleId*/) {}
};

}  // namespace tv
