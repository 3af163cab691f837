#pragma once
// Touches on the ship view: one finger pans both cameras sideways inside the ship's pan limits, two
// fingers pinch the ship's zoom. The formation view switches all of it off and back on. Sits on the
// view's input area. Main loop only.
#include <any>
#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Input.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"

namespace tv {

class BoatCameraMove : public engine::Behaviour,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler,
                       public engine::BeginDragHandler,
                       public engine::DragHandler,
                       public engine::EndDragHandler {
 public:
  TV_CLASS(BoatCameraMove, engine::Behaviour);

  static constexpr float kMinMoveDamp = 1;
  static constexpr float kMaxMoveDamp = 8;

  // Listens for the formation view and takes the two cameras of the ship view.
  void Init();

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;
  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnEndDrag(engine::PointerEvent& event) override;

  // The pan's damping from the ship's zoom: 1.3 up to the lobby scale, rising to 1.7 at maxScale; always
  // within [kMinMoveDamp, kMaxMoveDamp], whatever the template's limits.
  void SetMoveDamp();
  void OnRoleFormation(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);

  float MoveDamp = 1.3f;
  engine::Ref<engine::Camera> cameraBoat;
  engine::Ref<engine::Camera> cameraScene;
  engine::Vector3 lastPoint;
  engine::Vector3 currentPoint;
  engine::Vector3 moveDir;
  bool m_bIsDragging = false;
  float scale = 1;
  std::array<float, 4> moveRestriction{};
  engine::Touch lastTouch1;
  engine::Touch lastTouch2;
  float zoomFactor = 50;
  bool enableOperation = true;
  bool enableScale = false;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Vector3 PointerPosition() const;
};

}  // namespace tv
