#pragma once
// The animated figure of a crew member or monster (the component on a figure template's root). Only
// what the crew roster uses exists yet; the battle figures' own work fills it in.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"

namespace tv {

class RoleModel : public engine::Behaviour {
 public:
  TV_CLASS_NAME(RoleModel);

  // Puts the figure's drawing on the named sorting layer (forwarded to setSortLayerHook).
  void SetSortLayer(const std::string& layerName) {
    if (setSortLayerHook) setSortLayerHook(layerName);
  }

  std::function<void(const std::string& layerName)> setSortLayerHook;
};

}  // namespace tv
