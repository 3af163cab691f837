#pragma once
// The port map, made from kTemplatePath on the first entry into the port and kept (hidden) between
// entries: the port module shows and hides it and destroys it at shutdown. Only what other folders use is
// here: its set-up, showing and hiding, its removal, the walk graph of its actors and whether it is on
// screen; its buildings, camera and own behaviour belong to the map's own work. Main loop only.
#include <string_view>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "port/ChartPath_Dijkstra.h"

namespace tv {

class PortMap : public engine::Behaviour {
 public:
  TV_CLASS(PortMap, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr std::string_view kTemplatePath = "Port/PortMap.prefab";

  // Builds the map once after its template is loaded.
  virtual void Init() {}
  // Shows or hides the map's object.
  virtual void Show();
  virtual void Hide();
  // Hides the map, then destroys its object.
  virtual void ToDestory();

  // The map's object is active in the scene.
  bool IsActive() const { return GetObject().IsActiveInTree(); }

  // The walk graph of the port's actors.
  engine::Ref<ChartPath_Dijkstra> chartPath;
};

}  // namespace tv
