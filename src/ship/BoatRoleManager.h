#pragma once
// The ship view's cache of crew figures (one per crew id, kept for the whole run of the ship view). Only
// the look-up the behaviour engine's ship actors take their figure from is declared so far; the ship
// scene's own work makes and parks the figures.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"

namespace tv {

class RoleModel;

class BoatRoleManager : public engine::Behaviour {
 public:
  TV_CLASS(BoatRoleManager, engine::Behaviour);

  // The crew model of the cached figure of that crew member, activated (a new figure when there is none);
  // null until the ship scene makes figures.
  virtual RoleModel* GetRole(int32_t /*roleId*/) { return nullptr; }
};

}  // namespace tv
