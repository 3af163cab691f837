#include "ship/BoatRoleDragHandler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleEnums.h"
#include "data/ConfigTables.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasHitTester.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectMath.h"
#include "ui/DynamicEffectManager.h"
#include "ui/UI.h"

namespace tv {

namespace {

template <class Item>
Item* FirstHit(const std::vector<engine::Ref<Item>>& items, const std::vector<engine::PointerHit>& hits) {
  for (const engine::Ref<Item>& item : items) {
    Item* receiver = item.Get();
    if (!receiver) continue;
    const engine::Object* object = &receiver->GetObject();
    if (std::ranges::any_of(hits,
                            [object](const engine::PointerHit& hit) { return hit.object.Get() == object; }))
      return receiver;
  }
  return nullptr;
}

}  // namespace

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
  image->SetAnchoredPosition(local + modelOffset);
}

void BoatRoleDragHandler::Update() {
  const engine::Input& input = GetRuntime().Service<engine::Input>();
  if (input.PrimaryUp())
    OnRelease();
  else if (input.PrimaryHeld())
    SetPosition();
}

void BoatRoleDragHandler::OnRelease() {
  UIFormationRoomWindow* window = win.Get();
  if (!window) return;
  window->RemoveDragRole();
  const engine::Canvas* layer = UI::instance ? UI::instance->GetWindowLayer(window) : nullptr;
  const auto* tester = layer ? layer->GetObject().GetComponent<engine::CanvasHitTester>() : nullptr;
  if (!tester) return;
  const std::vector<engine::PointerHit> hits =
      tester->HitsUnder(GetRuntime().Service<engine::Input>().PointerPosition());
  if (window->roleDispathType == ERoleDispatchType::Formation) {
    if (UIFormationRoomRoleItem* seat = FirstHit(window->roleItems, hits)) seat->OnClickItem(mRoleId);
  } else if (window->roleDispathType == ERoleDispatchType::PortBuilding) {
    if (UIPortBuildingDispathRole* slot = FirstHit(window->buildingRoleItems, hits))
      slot->OnClickItem(mRoleId);
  }
}

}  // namespace tv
