#pragma once
// The port map, made from kTemplatePath on the first entry into the port and kept (hidden) between
// entries: the port module shows and hides it and destroys it at shutdown. Its buildings, camera and
// behaviour belong to the map's own work. Main loop only.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"

namespace tv {

class PortMap : public engine::Behaviour {
 public:
  TV_CLASS_NAME(PortMap);

  static constexpr std::string_view kTemplatePath = "Port/PortMap.prefab";

  // The set-up once the map exists.
  virtual void Init() {}
  void Show();
  void Hide();
  // Hides the map and destroys its object.
  void ToDestory();
};

}  // namespace tv
