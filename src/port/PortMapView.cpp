/*
 * Turns touches on the map surface into camera calls: one finger drags, and Update asks the map
 * for a zoom each frame between press and release. OnDrag keeps the touch count of a pinch in
 * m_touchCount to notice when it ends.
 */
#include "port/PortMapView.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Input.h"
#include "port/PortMap.h"

namespace tv {

namespace {

int32_t TouchCountOf(engine::Runtime& runtime) {
  return runtime.Service<engine::Input>().TouchCount();
}

}  // namespace

void PortMapView::OnPointerDown(engine::PointerEvent&) {
  m_isDragging = true;
}

void PortMapView::OnPointerUp(engine::PointerEvent&) {
  m_isDragging = false;
}

void PortMapView::OnBeginDrag(engine::PointerEvent& event) {
  PortMap* map = m_map.Get();
  if (map && TouchCountOf(GetRuntime()) < 2) map->CameraMoveBegin(event);
}

void PortMapView::OnDrag(engine::PointerEvent& event) {
  PortMap* map = m_map.Get();
  if (!map) return;
  const int32_t touches = TouchCountOf(GetRuntime());
  if (touches >= 2) {
    m_touchCount = touches;
    return;
  }
  // Back from two fingers to one, the drag begins anew at this event instead of continuing the
  // move from before the pinch.
  if (m_touchCount >= 2) {
    m_touchCount = touches;
    map->CameraMoveBegin(event);
    return;
  }
  map->CameraMove(event);
}

void PortMapView::OnEndDrag(engine::PointerEvent& event) {
  if (PortMap* map = m_map.Get()) map->CameraMoveEnd(event);
}

void PortMapView::Update() {
  if (!m_isDragging) return;
  if (PortMap* map = m_map.Get()) map->Mobile_Zoom();
}

}  // namespace tv
