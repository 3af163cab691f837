/*
 * Polls the pointer each frame and moves a dragged crew image until the button is released. Init
 * has to run first: it stores the window and crew id that the release works with, and without a
 * window the release does nothing. At the release the window's dispatch type decides which list of
 * receivers is matched against the objects under the pointer.
 */
#include "ship/BoatRoleDragHandler.h"

#include <string>
#include <vector>

#include "battle/BattleEnums.h"
#include "data/ConfigTables.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectMath.h"
#include "ui/DynamicEffectManager.h"
#include "ui/UI.h"

namespace tv {

engine::FieldList BoatRoleDragHandler::Fields() {
  return engine::FieldsOf<BoatRoleDragHandler>()
      .Field("sg", &BoatRoleDragHandler::sg)
      .Field("parent", &BoatRoleDragHandler::parent)
      .Field("rect", &BoatRoleDragHandler::rect);
}

void BoatRoleDragHandler::Init(int32_t roleId, UIFormationRoomWindow& roomWin) {
  win = &roomWin;
  mRoleId = roleId;
  modelOffset = {0, 100};
  const ConfigTables* tables = ConfigTables::Current();
  const auto row = tables ? tables->roleList.GetRoleById(roleId) : nullptr;
  // Without tables or a row for the id the skin name is empty, and the image is still placed.
  DynamicEffectManager::ChanageSkeletonSkin(sg.Get(), row ? row->modelName : std::string(),
                                            ModelActAnimName(EModelActAnim::struggle), true);
  SetPosition();
}

void BoatRoleDragHandler::SetPosition() {
  const engine::RectTransform* area = parent.Get();
  engine::RectTransform* image = rect.Get();
  if (!area || !image) return;
  const engine::Camera* uiCamera = UI::instance ? UI::instance->mUICamera.Get() : nullptr;
  engine::Vector2 local;
  engine::RectMath::ScreenPointToLocalPoint(*area, GetRuntime().Service<engine::Input>().PointerPosition(),
                                            uiCamera, local);
  // The offset is added in the local space of parent: a pointer at local (30, -50) puts the image
  // at (30, 50).
  image->SetAnchoredPosition(local + modelOffset);
}

void BoatRoleDragHandler::Update() {
  const engine::Input& input = GetRuntime().Service<engine::Input>();
  // The release is tested before the hold, so that frame drops the crew member and does not move
  // the image again.
  if (input.PrimaryUp())
    OnRelease();
  else if (input.PrimaryHeld())
    SetPosition();
}

void BoatRoleDragHandler::OnRelease() {
  UIFormationRoomWindow* window = win.Get();
  if (!window) return;
  // The drag ends before a receiver is looked up, so a release over nothing ends it as well.
  window->RemoveDragRole();
  const std::vector<engine::PointerHit> hits =
      UIFormationRoomWindow::GetOverUI(*window, GetRuntime().Service<engine::Input>().PointerPosition());
  if (window->roleDispathType == ERoleDispatchType::Formation) {
    if (UIFormationRoomRoleItem* seat = UIFormationRoomWindow::FirstHit(window->roleItems, hits))
      seat->OnClickItem(mRoleId);
  } else if (window->roleDispathType == ERoleDispatchType::PortBuilding) {
    if (UIPortBuildingDispathRole* slot = UIFormationRoomWindow::FirstHit(window->buildingRoleItems, hits))
      slot->OnClickItem(mRoleId);
  }
}

}  // namespace tv
