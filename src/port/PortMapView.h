#pragma once
// The touch surface under the port map's pictures: one finger drags the camera (a second finger pauses
// the drag, and lifting it restarts the drag where the finger is, so the camera does not jump), and
// while a pointer is down each frame hands the touches to the pinch. Its local position and scale are
// the view rectangle. Main loop only.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "framework/ClassName.h"

namespace tv {

class PortMap;

class PortMapView : public engine::Behaviour,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler,
                    public engine::BeginDragHandler,
                    public engine::DragHandler,
                    public engine::EndDragHandler {
 public:
  TV_CLASS(PortMapView, engine::Behaviour);

  void Init(PortMap& map) { m_map = engine::Ref<PortMap>(&map); }

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;
  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnEndDrag(engine::PointerEvent& event) override;

  engine::Ref<PortMap> m_map;
  int32_t m_touchCount = 0;
  bool m_isDragging = false;

 protected:
  void Update() override;
};

}  // namespace tv
