/*
 * Drives the rename dialog from opening to payment. A caller enters through ShowWindow, which
 * keeps its back action before Show reads the current cost into consumption; Confirm later tests
 * and spends that same consumption. The typed name reaches m_sName only when editing ends, and
 * Confirm takes it from there.
 */
#include "platform/UIRenameWindow.h"

#include <utility>

#include "data/DataCenter.h"
#include "data/WorldParamName.h"
#include "engine/core/Delegate.h"
#include "platform/ProfileScreenSupport.h"

namespace tv {

engine::FieldList UIRenameWindow::Fields() {
  return engine::FieldsOf<UIRenameWindow>()
      .Extend(UIWindow::Fields())
      .Field("inputField", &UIRenameWindow::inputField)
      .Field("imgIcon", &UIRenameWindow::imgIcon)
      .Field("txtCount", &UIRenameWindow::txtCount)
      .Field("panelTips", &UIRenameWindow::panelTips)
      .Field("txtTips", &UIRenameWindow::txtTips)
      .Field("imgBottom", &UIRenameWindow::imgBottom)
      .Field("btnConfirm", &UIRenameWindow::btnConfirm)
      .Field("btnCancel", &UIRenameWindow::btnCancel);
}

void UIRenameWindow::Awake() {
  UIWindow::Awake();
  if (engine::InputField* input = inputField.Get())
    input->onEndEdit.Add(engine::Bind<&UIRenameWindow::OnEndEdit>(this));
  if (engine::Button* confirm = btnConfirm.Get())
    confirm->onClick.Add(engine::Bind<&UIRenameWindow::OnClickConfirm>(this));
  if (engine::Button* cancel = btnCancel.Get())
    cancel->onClick.Add(engine::Bind<&UIRenameWindow::OnClickCancel>(this));
}

void UIRenameWindow::ShowWindow(BackAction back) {
  backCallBack = std::move(back);
  Show();
}

void UIRenameWindow::Show() {
  UIWindow::Show();
  // Read again on every show, because holding a permit or not decides between the permit and the
  // gold price.
  consumption =
      profile_screen::ReadCost(static_cast<int32_t>(EPropId::RenamePermit), WorldParamName::rename_cost);
  profile_screen::ShowCost(consumption, imgIcon.Get(), txtCount.Get(), imgBottom.Get());
}

void UIRenameWindow::OnClickConfirm() {
  DataCenter* center = DataCenter::instance;
  if (!center) return;
  if (!center->m_dataCenterProp->HaveEnoughProp(DataCenterProp::Entry(consumption))) {
    profile_screen::AskToBuyDiamonds(*this);
    return;
  }
  DataCenterUser& user = *center->m_dataCenterUser;
  if (!DataCenterUser::CheckName(m_sName)) {
    ShowTips(kNameRefused);
    return;
  }
  // With no stored name there is nothing to compare, so the typed name counts as changed.
  if (user.m_sName && *user.m_sName == m_sName) {
    ShowTips(kNameUnchanged);
    return;
  }
  user.SetName(m_sName, true);
  // Spent last: both refusals above return first, so a refused or unchanged name costs nothing.
  center->m_dataCenterProp->DescProp(DataCenterProp::Entry(consumption), PropSource::ChangeRoleInfo);
  Hide();
}

void UIRenameWindow::OnClickCancel() {
  // Runs before Hide, so the caller's window is back before this one closes.
  if (backCallBack) backCallBack();
  Hide();
}

void UIRenameWindow::ShowTips(const std::string& text) {
  profile_screen::ShowTip(*this, panelTips.Get(), txtTips.Get(), text);
}

}  // namespace tv
