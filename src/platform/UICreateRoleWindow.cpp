/*
 * Lets the player choose a sex and a name, then turns the pair into a new captain. ShowWindow
 * stores the result action and resets the form. The button handlers and the input's end-of-edit
 * handler then keep m_iSex and m_sName current, and confirming reads only those two fields, not
 * the widgets. A confirm that passes its checks writes the record before firing the event, then
 * hides the window, and from there on works without touching the window's members.
 */
#include "platform/UICreateRoleWindow.h"

#include <utility>

#include "crew/BaseRole.h"
#include "crew/DataCenterRole.h"
#include "data/Config.h"
#include "data/DataCenter.h"
#include "data/DataCenterProp.h"
#include "data/DataCenterUser.h"
#include "data/PlayerDataSupport.h"
#include "data/WorldParamName.h"
#include "engine/core/Delegate.h"
#include "engine/core/Runtime.h"
#include "engine/tween/UiTween.h"
#include "framework/FrameworkEntry.h"
#include "framework/GameEnums.h"
#include "framework/PlayerEventArgs.h"
#include "framework/UtilString.h"
#include "platform/AttributionTools.h"
#include "sailing/SailingManager.h"
#include "ship/DataCenterBoat.h"

namespace tv {

namespace {

constexpr int32_t kMale = 1;
constexpr int32_t kFemale = 2;
constexpr std::string_view kHideRepeatTips = "HideRepeatTips";

}  // namespace

engine::FieldList UICreateRoleWindow::Fields() {
  return engine::FieldsOf<UICreateRoleWindow>()
      .Extend(UIWindow::Fields())
      .Field("imgMaleTick", &UICreateRoleWindow::imgMaleTick)
      .Field("imgFemaleTick", &UICreateRoleWindow::imgFemaleTick)
      .Field("inputField", &UICreateRoleWindow::inputField)
      .Field("panelRepeatTips", &UICreateRoleWindow::panelRepeatTips)
      .Field("panelTip", &UICreateRoleWindow::panelTip)
      .Field("btnMale", &UICreateRoleWindow::btnMale)
      .Field("btnFemale", &UICreateRoleWindow::btnFemale)
      .Field("btnRefresh", &UICreateRoleWindow::btnRefresh)
      .Field("btnConfirm", &UICreateRoleWindow::btnConfirm);
}

void UICreateRoleWindow::Awake() {
  UIWindow::Awake();
  if (btnMale) btnMale->onClick.Add(engine::Bind<&UICreateRoleWindow::OnClickMale>(this));
  if (btnFemale) btnFemale->onClick.Add(engine::Bind<&UICreateRoleWindow::OnClickFemale>(this));
  if (btnRefresh) btnRefresh->onClick.Add(engine::Bind<&UICreateRoleWindow::OnClickRefresh>(this));
  if (btnConfirm) btnConfirm->onClick.Add(engine::Bind<&UICreateRoleWindow::OnClickConfirm>(this));
  if (!inputField) return;
  const engine::Ref<UICreateRoleWindow> self(this);
  // The handler holds a Ref and looks the window up on each call, so an edit ending after the
  // window is gone does nothing. Text still being typed is not in m_sName until the edit ends.
  inputField->onEndEdit.Add([self](const std::string& text) {
    if (UICreateRoleWindow* window = self.Get()) window->m_sName = text;
  });
}

void UICreateRoleWindow::ShowWindow(std::function<void()> resultCallback) {
  m_resultCallback = std::move(resultCallback);
  const engine::Ref<UICreateRoleWindow> self(this);
  Show();
  // Finishing a closing under way runs hide hooks, which may have removed the window.
  if (!self || IsDestroyPending()) return;
  // The sex is set before the name is drawn, because OnClickRefresh picks from the list of the
  // current m_iSex. In the other order, a window last left on female would offer a female name
  // beside the male tick.
  OnClickMale();
  OnClickRefresh();
}

void UICreateRoleWindow::OnClickMale() {
  SetSex(kMale);
}

void UICreateRoleWindow::OnClickFemale() {
  SetSex(kFemale);
}

void UICreateRoleWindow::SetSex(int32_t sex) {
  m_iSex = sex;
  if (imgMaleTick) imgMaleTick->GetObject().SetActive(sex == kMale);
  if (imgFemaleTick) imgFemaleTick->GetObject().SetActive(sex == kFemale);
}

void UICreateRoleWindow::OnClickRefresh() {
  const Config* config = Config::instance;
  // Without a config the name becomes empty and the input is cleared as well, so the field and
  // m_sName stay equal either way.
  m_sName = config ? config->userNameList.GetRandomName(m_iSex, GetRuntime()) : std::string();
  if (inputField) inputField->SetText(m_sName);
}

void UICreateRoleWindow::OnClickConfirm() {
  // The name is checked before the tip's state, so the tip stays up for as long as the name is
  // invalid. For example, a first press with a bad name shows the tip, a press after correcting
  // the name only hides it, and the next press creates the captain.
  if (!DataCenterUser::CheckName(m_sName)) {
    if (panelTip) panelTip->SetActive(true);
    return;
  }
  if (panelTip && panelTip->IsActiveSelf()) {
    panelTip->SetActive(false);
    return;
  }

  if (DataCenter* data = DataCenter::instance) {
    data->m_dataCenterUser->SetSex(m_iSex, true);
    data->m_dataCenterUser->SetName(m_sName, true);
  }
  FrameworkEntry::GetModule<SailingManager>()->isOfflineReward = true;
  player_data::Fire(this, CreateUserEventArgs::Create(m_iSex, m_sName));

  // Hiding may complete at once and let the window go; what follows needs only these.
  engine::Runtime& runtime = GetRuntime();
  std::function<void()> callback = m_resultCallback;
  Hide();
  GrantStartingItemsAndCrew();
  AttributionTools::SendRegisterAccount(runtime);
  if (callback) callback();
}

// Static because it runs after Hide, when the window may already be gone; it reaches everything
// through the global config and data instances.
void UICreateRoleWindow::GrantStartingItemsAndCrew() {
  const Config* config = Config::instance;
  DataCenter* data = DataCenter::instance;
  if (!config || !data) return;

  // Semicolons separate the rows and commas the numbers within a row, so "1,10;2,5" gives the rows
  // {1, 10} and {2, 5}.
  const std::string props = config->wordParamDic.GetParamValue(WorldParamName::player_init_prop, "");
  if (const IntRows rows = UtilString::SplitStrToIntArr2(props, ";", ","))
    data->m_dataCenterProp->AddProp(rows, PropSource::MainTask);

  const IntArray roleIds = config->wordParamDic.GetParamValue(WorldParamName::player_init_role, IntArray{});
  if (!roleIds) return;
  for (const int32_t roleId : *roleIds) {
    data->m_dataCenterRole->AddRole(roleId, PropSource::Init);
    // The role is looked up again by id after being added, and one that cannot be found is left
    // unseated while the loop goes on.
    if (BaseRole* role = data->m_dataCenterRole->GetRoleById(roleId))
      data->m_dataCenterBoat->AddRole(*role, ESeatFormation::Outside);
  }
}

void UICreateRoleWindow::ShowRepeatTips() {
  FadeRepeatTips(1.0f);
  // Drops a hide still pending from an earlier show. With shows at 0 s and 0.6 s, the panel starts
  // to fade out at 1.6 s; without this line the first timer would fade it at 1.0 s.
  CancelInvokes(kHideRepeatTips);
  const engine::Ref<UICreateRoleWindow> self(this);
  Invoke(
      std::string(kHideRepeatTips),
      [self] {
        if (UICreateRoleWindow* window = self.Get()) window->HideRepeatTips();
      },
      kRepeatTipsShowSeconds);
}

void UICreateRoleWindow::HideRepeatTips() {
  FadeRepeatTips(0.0f);
}

void UICreateRoleWindow::FadeRepeatTips(float alpha) {
  if (!panelRepeatTips) return;
  // Stops the fade still running before starting the next, so that two tweens never drive the same
  // alpha in opposite directions.
  m_repeatTipsFade.Kill();
  m_repeatTipsFade = engine::UiTween::Fade(*panelRepeatTips, alpha, kRepeatTipsFadeSeconds);
}

}  // namespace tv
