#include "ui/UIItemDetailsAccessItem.h"

#include <string>

#include "data/ConfigTables.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/Log.h"
#include "lobby/JumpManager.h"

namespace tv {

engine::FieldList UIItemDetailsAccessItem::TemplateFields() {
  return engine::FieldsOf<UIItemDetailsAccessItem>().Field("txtName", &UIItemDetailsAccessItem::txtName);
}

void UIItemDetailsAccessItem::Awake() {
  if (auto* button = GetObject().GetComponent<engine::Button>())
    button->onClick.Add(engine::Bind<&UIItemDetailsAccessItem::OnClickGoto>(this));
}

IItemDetailsFunc* UIItemDetailsAccessItem::Delegate() const {
  return dynamic_cast<IItemDetailsFunc*>(mDelegate.Get());
}

void UIItemDetailsAccessItem::RefreshShow(int32_t jumpId, IItemDetailsFunc* popup) {
  const ConfigTables* tables = ConfigTables::Current();
  mConfigJump = tables ? tables->jumpList.GetJump(jumpId) : nullptr;
  mDelegate = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(popup));
  if (!mConfigJump) Log::Error("UIItemDetailsAccessItem: no jump row for jumpId " + std::to_string(jumpId));
  if (txtName) txtName->SetText(mConfigJump ? mConfigJump->jumpDes : std::string());
}

void UIItemDetailsAccessItem::OnClickGoto() {
  if (!mConfigJump) return;
  // Copies first: the goto callback may close, rebind or destroy this row and the popup.
  const std::shared_ptr<const ConfigJump> jump = mConfigJump;
  IItemDetailsFunc* popup = Delegate();
  // The item this row was bound for, even when the callback reopens the popup on another one.
  const int32_t propId = popup ? popup->GetPropId() : 0;
  if (popup) popup->OnGoto();

  switch (jump->jumpId) {
    case 1:
    case 3:
    case 7:
      JumpManager::Jump_Adventure_Copy(jump->parameters);
      break;
    case 2:
      JumpManager::Jump_MainStage();
      break;
    case 4:
      JumpManager::Jump_Sailing(&JumpManager::Guide_Sailing_OpenBox);
      break;
    case 5:
      JumpManager::Jump_Crew();
      break;
    case 6:
      JumpManager::Jump_Shop(propId == 2 ? EShopGoods::diamond : EShopGoods::crewBox);
      break;
    case 8:
      JumpManager::Jump_Adventure_Trails();
      break;
    case 9:
      JumpManager::Jump_PortBuilding(EPortBuilding::Bakery);
      break;
    case 10:
      JumpManager::Jump_PortBuilding(EPortBuilding::Bank);
      break;
    case 11:
      JumpManager::Jump_PortBuilding_Function(EPortBuilding::Trading);
      break;
    default:
      break;
  }
}

}  // namespace tv
