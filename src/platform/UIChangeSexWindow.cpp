/*
 * Lets the player pick a sex, pay for the change and apply it. Each Show reads the cost afresh and
 * pre-selects the current sex; clicks only move the selection held in m_iSex. The user's data
 * changes on confirm, after the cost has been spent.
 */
#include "platform/UIChangeSexWindow.h"

#include <utility>

#include "data/DataCenter.h"
#include "data/PlayerRecords.h"
#include "data/WorldParamName.h"
#include "engine/core/Delegate.h"
#include "platform/ProfileScreenSupport.h"

namespace tv {

engine::FieldList UIChangeSexWindow::Fields() {
  return engine::FieldsOf<UIChangeSexWindow>()
      .Extend(UIWindow::Fields())
      .Field("imgMaleSelect", &UIChangeSexWindow::imgMaleSelect)
      .Field("imgFemaleSelect", &UIChangeSexWindow::imgFemaleSelect)
      .Field("imgPropIcon", &UIChangeSexWindow::imgPropIcon)
      .Field("txtCount", &UIChangeSexWindow::txtCount)
      .Field("panelTips", &UIChangeSexWindow::panelTips)
      .Field("txtTips", &UIChangeSexWindow::txtTips)
      .Field("imgBottom", &UIChangeSexWindow::imgBottom)
      .Field("btnMale", &UIChangeSexWindow::btnMale)
      .Field("btnFemale", &UIChangeSexWindow::btnFemale)
      .Field("btnConfirm", &UIChangeSexWindow::btnConfirm)
      .Field("btnCancel", &UIChangeSexWindow::btnCancel);
}

void UIChangeSexWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* male = btnMale.Get())
    male->onClick.Add(engine::Bind<&UIChangeSexWindow::OnClickMale>(this));
  if (engine::Button* female = btnFemale.Get())
    female->onClick.Add(engine::Bind<&UIChangeSexWindow::OnClickFemale>(this));
  if (engine::Button* confirm = btnConfirm.Get())
    confirm->onClick.Add(engine::Bind<&UIChangeSexWindow::OnClickConfirm>(this));
  if (engine::Button* cancel = btnCancel.Get())
    cancel->onClick.Add(engine::Bind<&UIChangeSexWindow::OnClickCancel>(this));
}

// The action is replaced on each call, and an empty one removes it. Calling Show directly would
// keep the action of an earlier opening.
void UIChangeSexWindow::ShowWindow(BackAction back) {
  backCallBack = std::move(back);
  Show();
}

void UIChangeSexWindow::Show() {
  UIWindow::Show();
  // Read on every show, because the player may have gained or used a potion since. The same pair
  // is shown and later spent by OnClickConfirm.
  consumption =
      profile_screen::ReadCost(static_cast<int32_t>(EPropId::SexChangePotion), WorldParamName::regender_cost);
  profile_screen::ShowCost(consumption, imgPropIcon.Get(), txtCount.Get(), imgBottom.Get());
  const DataCenterUser* user = records::User();
  // With no user the 0 selects female, as does any stored value but 1.
  const int32_t sex = user ? user->m_iSex : 0;
  Select(sex == kMale ? kMale : kFemale);
}

// Both marks follow from one test, so they cannot be on together.
void UIChangeSexWindow::Select(int32_t sex) {
  m_iSex = sex;
  if (engine::Object* male = imgMaleSelect.Get()) male->SetActive(sex == kMale);
  if (engine::Object* female = imgFemaleSelect.Get()) female->SetActive(sex != kMale);
}

void UIChangeSexWindow::OnClickConfirm() {
  DataCenter* center = DataCenter::instance;
  if (!center) return;
  // Tested before the cost, so confirming the current sex spends nothing.
  if (m_iSex == center->m_dataCenterUser->m_iSex) {
    profile_screen::ShowTip(*this, panelTips.Get(), txtTips.Get(), kSexUnchanged);
    return;
  }
  // Must stay the last check: when it succeeds the cost is already gone. On refusal the sex is
  // unchanged, and the window stays open behind the prompt.
  if (!center->m_dataCenterProp->JudgeAndDescProp(DataCenterProp::Entry(consumption),
                                                  PropSource::ChangeRoleInfo)) {
    profile_screen::AskToBuyDiamonds(*this);
    return;
  }
  center->m_dataCenterUser->SetSex(m_iSex, true);
  Hide();
}

void UIChangeSexWindow::OnClickCancel() {
  // The action is optional and stays stored after it runs, until the next ShowWindow.
  if (backCallBack) backCallBack();
  Hide();
}

}  // namespace tv
