/*
 * Fills the player bar from the user and ship records and the level table. RefreshShow sets which
 * parts are visible and brings their contents up to date, while the bus events lead to the
 * narrower RefreshUserInfo and RefreshPower. Values are read from the records at each refresh and
 * not from the events, so a record has to be updated before its event is handled. A missing
 * reference skips its own part only.
 */
#include "lobby/UITopBanner.h"

#include <string>

#include "data/ConfigTables.h"
#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Button.h"
#include "framework/EventComponent.h"
#include "framework/Log.h"
#include "framework/PlayerEventArgs.h"
#include "framework/ShipEventArgs.h"
#include "platform/UIUserDetailWindow.h"
#include "ship/DataCenterBoat.h"
#include "ui/DynamicEffectManager.h"
#include "ui/RectTransformExtension.h"
#include "ui/UI.h"

namespace tv {
engine::FieldList UITopBanner::Fields() {
  return engine::FieldsOf<UITopBanner>()
      .Field("panelUserInfo", &UITopBanner::panelUserInfo)
      .Field("UITopcurrency", &UITopBanner::UITopcurrency)
      .Field("UITopMaterial", &UITopBanner::UITopMaterial)
      .Field("sanguang", &UITopBanner::sanguang)
      .Field("headPanel", &UITopBanner::headPanel)
      .Field("txtNickname", &UITopBanner::txtNickname)
      .Field("txtLvNum", &UITopBanner::txtLvNum)
      .Field("txtPower", &UITopBanner::txtPower)
      .Field("rectProgress", &UITopBanner::rectProgress)
      .Field("objHeadRedDot", &UITopBanner::objHeadRedDot)
      .Field("totalWidth", &UITopBanner::totalWidth);
}

void UITopBanner::Awake() {
  // Templates cannot name click handlers: the head panel's own button opens the player details.
  if (UIHeadPanel* head = headPanel.Get())
    if (engine::Button* button = head->GetObject().GetComponent<engine::Button>())
      button->onClick.Add(engine::Bind<&UITopBanner::OnClickHead>(this));
  // The head click is bound above this point, so it works even without an event bus.
  EventComponent* bus = EventComponent::instance;
  if (!bus) return;
  // Both user events lead to one handler, which redraws the whole user part.
  bus->Subscribe(UserExpEventArgs::EventId, engine::Bind<&UITopBanner::OnUserInfoChange>(this), true);
  bus->Subscribe(UserBaseInfoChangeEventArgs::EventId, engine::Bind<&UITopBanner::OnUserInfoChange>(this),
                 true);
  bus->Subscribe(PowerChangeEventArgs::EventId, engine::Bind<&UITopBanner::OnPowerChange>(this), true);
}

// The delegates are built anew here, so object and method must be the same as in Awake for the
// removal to find them.
void UITopBanner::OnDestroy() {
  EventComponent* bus = EventComponent::instance;
  if (!bus) return;
  bus->Unsubscribe(UserExpEventArgs::EventId, engine::Bind<&UITopBanner::OnUserInfoChange>(this));
  bus->Unsubscribe(UserBaseInfoChangeEventArgs::EventId, engine::Bind<&UITopBanner::OnUserInfoChange>(this));
  bus->Unsubscribe(PowerChangeEventArgs::EventId, engine::Bind<&UITopBanner::OnPowerChange>(this));
}

void UITopBanner::OnUserInfoChange(const std::any&, const std::shared_ptr<GameEventArgs>&) {
  RefreshUserInfo();
}

void UITopBanner::OnPowerChange(const std::any&, const std::shared_ptr<GameEventArgs>&) {
  RefreshPower();
}

void UITopBanner::RefreshShow(bool showUserInfo, bool showMaterial, bool showCurrency) {
  if (engine::Object* panel = panelUserInfo.Get()) panel->SetActive(showUserInfo);
  // A hidden panel is not refreshed, so it must be shown through RefreshShow to be up to date.
  if (showUserInfo) RefreshUserInfo();
  if (engine::Object* material = UITopMaterial.Get()) material->SetActive(showMaterial);
  if (engine::Object* currency = UITopcurrency.Get()) currency->SetActive(showCurrency);
  // Refreshed whichever parts are shown, since the power label does not depend on the three flags
  // here.
  RefreshPower();
  if (engine::Object* dot = objHeadRedDot.Get()) {
    const DataCenterUser* user = records::User();
    // All conditions must hold, so without a user record the dot is hidden. The events do not
    // recompute it; a change in the record shows at the next RefreshShow.
    dot->SetActive(user && user->GetLoginType() == kGuestLogin && user->m_dayFirstLogin && isShowHeadRedDot);
  }
}

void UITopBanner::RefreshUserInfo() {
  // Runs before the profile check, so the head is refreshed even when the rest has nothing to
  // show.
  if (UIHeadPanel* head = headPanel.Get()) head->RefreshShow(0, 0);
  const DataCenterUser* user = records::User();
  if (!user) {
    Log::Error("UITopBanner: no player profile to show");
    return;
  }
  // A profile without a name gives an empty label, not the previous player's name.
  if (engine::Text* name = txtNickname.Get()) name->SetText(user->m_sName.value_or(std::string()));
  if (engine::Text* level = txtLvNum.Get()) level->SetText(std::to_string(user->m_iLevel));
  engine::RectTransform* bar = rectProgress.Get();
  if (!bar) return;
  const ConfigTables* tables = ConfigTables::Current();
  // Missing tables and a missing row both end as a null row and share the branch below.
  const auto row = tables ? tables->userLevelList.GetConfig(user->m_iLevel) : nullptr;
  if (!row || row->exp <= 0) {
    // Nothing to divide by: a level past the table (or one needing no experience) reads as full.
    Log::Error("UITopBanner: no experience needed for level " + std::to_string(user->m_iLevel) +
               " in user_level; the bar shows full");
    RectTransformExtension::SetSizeWidth(*bar, totalWidth);
    return;
  }
  // With a totalWidth of 250, 30 experience out of 120 gives 250 × 30 / 120 = 62.5.
  RectTransformExtension::SetSizeWidth(
      *bar, totalWidth * static_cast<float>(user->m_iExp) / static_cast<float>(row->exp));
}

void UITopBanner::RefreshPower() {
  engine::Text* label = txtPower.Get();
  // Checked before the record, so a bar without a power label logs no error.
  if (!label) return;
  const DataCenterBoat* boat = records::Boat();
  // Without a ship record the label keeps its last text.
  if (!boat) {
    Log::Error("UITopBanner: no ship record to read the power from");
    return;
  }
  label->SetText(std::to_string(boat->m_iTotalPower));
}

void UITopBanner::PlayLevelUpEffect() {
  engine::UiSkeleton* glow = sanguang.Get();
  if (!glow) {
    Log::Error("UITopBanner: no level-up glow");
    return;
  }
  // Switched on before the play call; this method does not switch it off again, so the glow object
  // stays active after it returns.
  glow->GetObject().SetActive(true);
  DynamicEffectManager::Play(glow, "animation", false, 0, 0);
}

void UITopBanner::OnClickHead() {
  // The flag is static and so shared by all bars, but only this bar's dot is hidden at once;
  // another bar follows at its next RefreshShow.
  isShowHeadRedDot = false;
  if (engine::Object* dot = objHeadRedDot.Get()) dot->SetActive(false);
  if (UI::instance) UI::instance->ShowWindow<UIUserDetailWindow>();
}

}  // namespace tv
