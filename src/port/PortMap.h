#pragma once
// The home port's map, the object PortManager keeps as m_portMap (created on the first entry to the
// port). Only what other folders use is here: its set-up, showing and hiding, its removal, the walk graph
// of its actors and whether it is on screen; the port map's own work fills in the rest.
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "port/ChartPath_Dijkstra.h"

namespace tv {

class PortMap : public engine::Behaviour {
 public:
  TV_CLASS_NAME(PortMap);
  static engine::FieldList TemplateFields();

  // Builds the map once after its template is loaded.
  virtual void Init() {}
  virtual void Show() {}
  virtual void Hide() {}
  // Hides the map, then destroys its object.
  virtual void ToDestory();

  // The map's object is active in the scene.
  bool IsActive() const { return GetObject().IsActiveInTree(); }

  // The walk graph of the port's actors.
  engine::Ref<ChartPath_Dijkstra> chartPath;
};

}  // namespace tv
