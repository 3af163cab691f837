#pragma once
// One crew member's figure on the ship ("Boat/BoatRole"): the crew model under roleContent, drawn in
// front of the ship (sorting layer "Top", order 10), and its appear effect. Made once per crew id by the
// figure cache and never destroyed while the ship view lives. Main loop only.
#include <cstdint>
#include <string_view>

#include "engine/anim/WorldSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/ClassName.h"

namespace tv {

class RoleModel;

class BoatRole : public engine::Behaviour {
 public:
  TV_CLASS(BoatRole, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr std::string_view kTemplatePath = "Boat/BoatRole.prefab";
  static constexpr std::string_view kSortingLayer = "Top";
  static constexpr int32_t kSortingOrder = 10;

  // Keeps the id, loads the crew model under roleContent, sorts the figure and puts the effect under the
  // model.
  void Init(int32_t id);
  // The effect shown, "chushengguangxiao" once.
  void PlayAppearAnimation();

  engine::Ref<engine::Transform> roleContent;
  engine::Ref<engine::WorldSkeleton> sa;
  int32_t roleId = 0;
  engine::Ref<RoleModel> roleModel;
};

}  // namespace tv
