#pragma once
// The crew assignment window, as the dragged crew image reaches it: what the drag serves (seating on the
// ship or dispatching to a port building), the removal of the image, and the receivers of a drop in
// array order. The formation screens' own work fills in the rest.
#include <any>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "port/UIPortBuildingDispathRole.h"
#include "ship/UIFormationRoomRoleItem.h"
#include "ui/UIWindow.h"

namespace tv {

enum class ERoleDispatchType : int32_t { Formation = 0, PortBuilding = 1 };

class UIFormationRoomWindow : public UIWindow {
 public:
  TV_CLASS(UIFormationRoomWindow, UIWindow);

  using BackCallBack = std::function<void()>;  // empty: none
  // parameters[0]: the std::shared_ptr<DataBoatRoom> (Formation) or std::shared_ptr<PortBuilding>
  // (PortBuilding) to assign crew to.
  using Parameters = std::vector<std::any>;

  // Opens the window for the target; backCallBack runs on confirm and close.
  void ShowWindow(ERoleDispatchType disPatchType, BackCallBack backCallBack, Parameters parameters);

  // Takes the dragged crew image away (it is released).
  virtual void RemoveDragRole() {}

  ERoleDispatchType roleDispathType = ERoleDispatchType::Formation;
  BackCallBack backCallBack;
  // The room's seat cells and the port building panel's crew slots.
  std::vector<engine::Ref<UIFormationRoomRoleItem>> roleItems;
  std::vector<engine::Ref<UIPortBuildingDispathRole>> buildingRoleItems;
};

}  // namespace tv
