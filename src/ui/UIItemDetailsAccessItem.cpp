#include "ui/UIItemDetailsAccessItem.h"

#include <string>

#include "data/ConfigTables.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/Log.h"

namespace tv {

engine::FieldList UIItemDetailsAccessItem::Fields() {
  return engine::FieldsOf<UIItemDetailsAccessItem>().Field("txtName", &UIItemDetailsAccessItem::txtName);
}

void UIItemDetailsAccessItem::Awake() {
  if (auto* button = GetObject().GetComponent<engine::Button>())
    button->onClick.Add(engine::Bind<&UIItemDetailsAccessItem::OnClickGoto>(this));
}

IItemDetailsFunc* UIItemDetailsAccessItem::Delegate() const {
  return mDelegate.Get();
}

void UIItemDetailsAccessItem::RefreshShow(int32_t jumpId, IItemDetailsFunc* popup) {
  const ConfigTables* tables = ConfigTables::Current();
  mConfigJump = tables ? tables->jumpList.GetJump(jumpId) : nullptr;
  mDelegate = popup;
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

  if (jumpTo) jumpTo(*jump, propId);
}

}  // namespace tv
