#pragma once
// The ship view's cache of crew figures: one per crew id, made on first use and kept for the whole life
// of the ship view (figures survive model swaps), and the holder under which figures that stand in no
// room are parked. The behaviour engine's ship actors take their crew model from here. Main loop only.
#include <cstdint>
#include <unordered_map>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/ClassName.h"
#include "ship/BoatRole.h"

namespace tv {

class BoatRoleManager : public engine::Behaviour {
 public:
  TV_CLASS(BoatRoleManager, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr std::string_view kLayer = "Boat";

  // The cached figure, activated; else a new one, cached. Null (logged) when the figure cannot be made.
  virtual BoatRole* GetRole(int32_t roleId);
  // The cached figure as it is, or null.
  BoatRole* FindRole(int32_t roleId) const;
  // "Boat/BoatRole" under the ship view, set up for the crew member, on the layer "Boat".
  BoatRole* LoadRoleModel(int32_t roleId);

  std::unordered_map<int32_t, engine::Ref<BoatRole>> m_roleModels;
  engine::Ref<engine::Transform> hideRoles;
};

}  // namespace tv
