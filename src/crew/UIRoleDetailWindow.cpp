/*
 * Draws one crew member out of a list and keeps that drawing in step with the player's records.
 * Both ShowWindow forms lead to Show, which picks the record in RefreshRole and then subscribes to
 * changes. Arrow clicks go back through RefreshRole, events usually through the lighter
 * RefreshBaseInfo, and a tab click only through RefreshOpenPanel. They all share m_BaseRole, which
 * points either into the roster or at m_previewRole, so ownership is told by comparing the two
 * pointers. RefreshRole needs a non-empty roleList, which its callers ensure.
 */
#include "crew/UIRoleDetailWindow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "crew/CrewUi.h"
#include "crew/DataCenterRole.h"
#include "crew/RoleRedDotManager.h"
#include "crew/UIRoleMainWindow.h"
#include "data/ConfigTables.h"
#include "data/PlayerPrefsUtil.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTween.h"
#include "framework/EventComponent.h"
#include "framework/Log.h"
#include "framework/PlayerEventArgs.h"
#include "lobby/UILobbyWindow.h"
#include "ui/DynamicEffectManager.h"
#include "ui/UI.h"

namespace tv {
namespace {

// ShowTipsPanel cancels and schedules the delayed hide under this one name, so both calls must
// keep using it.
constexpr const char* kHideTipsInvoke = "HideTips";

}  // namespace

engine::FieldList UIRoleDetailWindow::Fields() {
  using W = UIRoleDetailWindow;
  // The strings are the names the template binds by; UIWindow's own fields are joined in so that
  // the base class is filled too.
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("imgBg", &W::imgBg)
      .Field("uiRoleDetailItem", &W::uiRoleDetailItem)
      .Field("btnLeft", &W::btnLeft)
      .Field("btnRight", &W::btnRight)
      .Field("btnBack", &W::btnBack)
      .Field("btnHome", &W::btnHome)
      .Field("selectButtons", &W::selectButtons)
      .Field("redPoint", &W::redPoint)
      .Field("infoPanel", &W::infoPanel)
      .Field("starPanel", &W::starPanel)
      .Field("upEffect", &W::upEffect)
      .Field("sgFigure", &W::sgFigure)
      .Field("uiRoleAnim", &W::uiRoleAnim)
      .Field("txtPower", &W::txtPower)
      .Field("tipsPanel", &W::tipsPanel)
      .Field("txtTips", &W::txtTips);
}

void UIRoleDetailWindow::Awake() {
  UIWindow::Awake();
  if (engine::RectTransform* background = imgBg.Get(); background && UI::instance) {
    // The larger ratio wins so that the background covers the screen in both directions: 1080 x
    // 2400 gives 1.0 and about 1.11, so 1.11 is used. It multiplies the template's own scale
    // instead of replacing it.
    const float scale = std::max(UI::instance->screenWidth / 1080.0f, UI::instance->screenHeight / 2160.0f);
    const engine::Vector3 own = background->LocalScale();
    background->SetLocalScale({own.x * scale, own.y * scale, own.z * scale});
  }
  if (UIRoleDetailInfoPanel* panel = infoPanel.Get()) panel->SetWindow(this);
  if (UIRoleDetailStarUpPanel* panel = starPanel.Get()) panel->SetWindow(this);
  if (UIRoleUpEffect* effect = upEffect.Get()) effect->SetWindow(this);
  for (const auto& button : selectButtons) {
    UIRoleSelectButton* tab = button.Get();
    engine::Button* control = tab ? tab->GetObject().GetComponent<engine::Button>() : nullptr;
    if (!control) continue;
    const engine::Ref<UIRoleDetailWindow> self(this);
    // The click keeps the index the tab had at this moment, while OnClickSelectButton compares
    // with the tab's current one, so a tab's index must not change after Awake.
    const int32_t index = tab->index;
    control->onClick.Add([self, index] {
      if (UIRoleDetailWindow* window = self.Get()) window->OnClickSelectButton(index);
    });
  }
  if (btnLeft) btnLeft->onClick.Add(engine::Bind<&UIRoleDetailWindow::OnClickLeft>(this));
  if (btnRight) btnRight->onClick.Add(engine::Bind<&UIRoleDetailWindow::OnClickRight>(this));
  if (btnBack) btnBack->onClick.Add(engine::Bind<&UIRoleDetailWindow::OnClickBack>(this));
  if (btnHome) btnHome->onClick.Add(engine::Bind<&UIRoleDetailWindow::OnClickHome>(this));
}

void UIRoleDetailWindow::ShowWindow(const RoleRows& roles, int32_t index, BackAction back) {
  // The negative test comes before the cast to size_t, and a null row is refused like a bad index.
  // On failure the list, index and back action of the previous showing stay as they were.
  if (roles.empty() || index < 0 || static_cast<size_t>(index) >= roles.size() ||
      !roles[static_cast<size_t>(index)]) {
    Log::Error("UIRoleDetailWindow: no crew member at index " + std::to_string(index) + " of a list of " +
               std::to_string(roles.size()));
    return;
  }
  backCallBack = std::move(back);
  roleList = roles;
  m_iIndex = index;
  // Show reads roleList and m_iIndex, so both are set first. The information tab is picked
  // afterwards, here and not in Show, so a return through ReturnHere keeps the tab that was open.
  Show();
  OnClickSelectButton(0);
}

void UIRoleDetailWindow::ShowWindow(int32_t roleId, BackAction back) {
  const ConfigTables* tables = ConfigTables::Current();
  const auto row = tables ? tables->roleList.GetRoleById(roleId) : nullptr;
  if (!row) {
    Log::Error("UIRoleDetailWindow: crew " + std::to_string(roleId) + " has no crew row");
    return;
  }
  // With one row both arrows are hidden, because index 0 is the first and also the last.
  ShowWindow(RoleRows{row}, 0, std::move(back));
}

void UIRoleDetailWindow::Show() {
  UIWindow::Show();
  // RefreshRole would clamp to an upper bound of -1 and index an empty vector, so it must not run
  // without rows.
  if (roleList.empty()) return;
  RefreshRole();
  Subscribe();
}

void UIRoleDetailWindow::Hide() {
  Unsubscribe();
  UIWindow::Hide();
}

UIRoleDetailWindow::BackAction UIRoleDetailWindow::ReturnHere() {
  const engine::Ref<UIRoleDetailWindow> self(this);
  // Calls Show and not ShowWindow, so the list, the index and the back action survive the detour
  // through the other window.
  return [self] {
    if (UIRoleDetailWindow* window = self.Get()) window->Show();
  };
}

void UIRoleDetailWindow::Subscribe() {
  EventComponent* bus = EventComponent::instance;
  if (!bus) return;
  // Show can run twice with no Hide between, for instance when ShowWindow is called on an open
  // window, hence the repeat check asked for by the last argument.
  bus->Subscribe(RoleInfoChangeEventArgs::EventId, engine::Bind<&UIRoleDetailWindow::OnRoleInfoChange>(this),
                 true);
  bus->Subscribe(PropChangeEventArgs::EventId, engine::Bind<&UIRoleDetailWindow::OnPropChange>(this), true);
}

void UIRoleDetailWindow::Unsubscribe() {
  EventComponent* bus = EventComponent::instance;
  if (!bus) return;
  // The delegates are built anew here, so they must name the same object and methods as in
  // Subscribe for the bus to match them.
  bus->Unsubscribe(RoleInfoChangeEventArgs::EventId,
                   engine::Bind<&UIRoleDetailWindow::OnRoleInfoChange>(this));
  bus->Unsubscribe(PropChangeEventArgs::EventId, engine::Bind<&UIRoleDetailWindow::OnPropChange>(this));
}

void UIRoleDetailWindow::RefreshRole() {
  // Pulls an index left over from a longer list back into range: 5 on a list of three becomes 2.
  m_iIndex = std::clamp<int32_t>(m_iIndex, 0, static_cast<int32_t>(roleList.size()) - 1);
  config = roleList[static_cast<size_t>(m_iIndex)];
  DataCenterRole* roster = records::Roster();
  // The roster owns this record; the window only borrows the pointer and looks it up again on each
  // RefreshRole.
  m_BaseRole = roster ? roster->GetRoleById(config->roleId) : nullptr;
  if (m_BaseRole) {
    // m_BaseRole has already left the preview here, so freeing it leaves no dangling pointer. With
    // m_previewRole null, IsOwned turns true.
    m_previewRole.reset();
  } else {
    m_previewRole = std::make_unique<BaseRole>();
    m_previewRole->Init(config->roleId);
    m_previewRole->UpToMax();
    m_BaseRole = m_previewRole.get();
  }
  // An effect started for the member shown before must not play on over the next one.
  if (UIRoleUpEffect* effect = upEffect.Get()) effect->HideStarUp();
  RefreshBaseInfo();
  if (UIRoleDetailItem* header = uiRoleDetailItem.Get())
    header->RefreshStar(m_BaseRole->roleStarLevel, false);
  DynamicEffectManager::ChanageSkeletonSkin(sgFigure.Get(), config->modelName, "idle1", true);
  if (UIRoleAnim* anim = uiRoleAnim.Get()) anim->ActivateAnim();
  // Sets the number outright, since stepping to another member is not growth; OnRoleInfoChange
  // uses ShowText for that.
  if (TextJump* power = txtPower.Get()) power->SetText(m_BaseRole->GetPower());
}

void UIRoleDetailWindow::RefreshBaseInfo() {
  if (!m_BaseRole) return;
  const BaseRole& role = *m_BaseRole;
  if (UIRoleDetailItem* header = uiRoleDetailItem.Get()) header->RefreshShow(role);
  // On a list of three, index 0 hides the left arrow, index 2 hides the right one (2 + 1 equals
  // the size), and index 1 shows both.
  CrewUi::SetActive(btnLeft, m_iIndex != 0);
  CrewUi::SetActive(btnRight, static_cast<size_t>(m_iIndex) + 1 != roleList.size());
  RefreshOpenPanel();
  // Entry 0 marks the information tab and entry 1 the star tab; a shorter list is tolerated.
  if (!redPoint.empty()) CrewUi::SetActive(redPoint[0], role.CanSkillUp() || role.CanLevelUp());
  if (redPoint.size() > 1) CrewUi::SetActive(redPoint[1], role.CanStarUp());
  const bool isNew = PlayerPrefsUtil::GetBool(PlayerPrefsUtil::RoleNewRedPoint, role.Id);
  if (UIRoleDetailItem* header = uiRoleDetailItem.Get()) header->ShowNew(isNew);
  if (!isNew) return;
  // The flag was read before this, so the mark still shows for this draw and goes with the next.
  // It is cleared before the list is refreshed because the list entries read the same flag.
  PlayerPrefsUtil::SetBool(PlayerPrefsUtil::RoleNewRedPoint, role.Id, false);
  if (UI::instance)
    if (UIRoleMainWindow* list = UI::instance->FindWindow<UIRoleMainWindow>()) list->RefreshItem(m_iIndex);
  RoleRedDotManager::ChangeRedPoint(role.Id);
}

void UIRoleDetailWindow::RefreshOpenPanel() {
  if (!m_BaseRole) return;
  const bool owned = IsOwned();
  // A closed panel is skipped and may hold old values; OnClickSelectButton redraws it when it
  // opens.
  if (UIRoleDetailInfoPanel* panel = infoPanel.Get(); panel && panel->GetObject().IsActiveSelf())
    panel->RefreshShow(*m_BaseRole, owned);
  if (UIRoleDetailStarUpPanel* panel = starPanel.Get(); panel && panel->GetObject().IsActiveSelf())
    panel->RefreshShow(*m_BaseRole, owned);
}

void UIRoleDetailWindow::OnClickSelectButton(int32_t index) {
  for (const auto& button : selectButtons)
    if (UIRoleSelectButton* tab = button.Get()) tab->SetSelected(tab->index == index, this);
  // Activation has to come before RefreshOpenPanel, which draws only active panels. An index other
  // than 0 or 1 closes both.
  CrewUi::SetActive(infoPanel, index == 0);
  CrewUi::SetActive(starPanel, index == 1);
  RefreshOpenPanel();
}

void UIRoleDetailWindow::OnClickLevelUp() {
  CrewUi::SetActive(infoPanel, false);
  CrewUi::SetActive(starPanel, false);
}

void UIRoleDetailWindow::OnClickLeft() {
  if (m_iIndex <= 0) return;
  --m_iIndex;
  RefreshRole();
}

void UIRoleDetailWindow::OnClickRight() {
  if (static_cast<size_t>(m_iIndex) + 1 >= roleList.size()) return;
  ++m_iIndex;
  RefreshRole();
}

void UIRoleDetailWindow::OnClickBack() {
  Hide();
  // The action is kept, not consumed, until the next ShowWindow replaces it. An empty one is
  // tested for because calling it would throw.
  if (backCallBack) backCallBack();
}

void UIRoleDetailWindow::OnClickHome() {
  Hide();
  if (UI::instance)
    if (UILobbyWindow* lobby = UI::instance->FindWindow<UILobbyWindow>())
      lobby->OnClickBtn(ELobbyBtnType::Sail);
}

void UIRoleDetailWindow::OnRoleInfoChange(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  const auto* change = dynamic_cast<const RoleInfoChangeEventArgs*>(e.get());
  if (!change || roleList.empty()) return;
  // A member gained while previewed is drawn from its own record from now on.
  if (!IsOwned() && records::Roster() && config && records::Roster()->GetRoleById(config->roleId)) {
    // A full redraw swaps the preview for the owned record and already includes the base
    // information, so nothing more is done.
    RefreshRole();
    return;
  }
  if (!m_BaseRole) return;
  // Relies on the order of RoleInfoEventType: values up to SKILL_RESET count the power up. An
  // entry inserted before it joins that group.
  if (static_cast<int32_t>(change->roleInfoEventType) <= static_cast<int32_t>(RoleInfoEventType::SKILL_RESET))
    if (TextJump* power = txtPower.Get()) power->ShowText(m_BaseRole->GetPower());
  RefreshBaseInfo();
}

void UIRoleDetailWindow::OnPropChange(const std::any&, const std::shared_ptr<GameEventArgs>&) {
  RefreshBaseInfo();
}

void UIRoleDetailWindow::ShowTipsPanel(const std::string& text) {
  engine::CanvasGroup* strip = tipsPanel.Get();
  if (!strip) return;
  CrewUi::SetText(txtTips, text);
  strip->GetObject().SetActive(true);
  // A fade-out still running from an earlier tip would end by deactivating the strip under the new
  // text.
  engine::TweenManager::Of(GetRuntime()).KillFor(*strip);
  engine::UiTween::Fade(*strip, 1, kTipsFade);
  // Only the latest tip's timer may run: a second tip at 0.5 s moves the start of hiding from 0.7
  // s to 1.2 s.
  CancelInvokes(kHideTipsInvoke);
  const engine::Ref<UIRoleDetailWindow> self(this);
  Invoke(
      kHideTipsInvoke,
      [self] {
        if (UIRoleDetailWindow* window = self.Get()) window->HideTips();
      },
      kTipsShown);
}

void UIRoleDetailWindow::HideTips() {
  engine::CanvasGroup* strip = tipsPanel.Get();
  if (!strip) return;
  const engine::Ref<engine::CanvasGroup> kept(strip);
  // Deactivation waits for the end of the fade, or the strip would vanish at once.
  engine::UiTween::Fade(*strip, 0, kTipsFade).OnComplete([kept] {
    if (engine::CanvasGroup* group = kept.Get()) group->GetObject().SetActive(false);
  });
}

void UIRoleDetailWindow::PlayLevelUpAnim() {
  if (UIRoleUpEffect* effect = upEffect.Get()) effect->PlayLevelUp();
}

void UIRoleDetailWindow::PlayLevelUpMaxAnim() {
  if (UIRoleUpEffect* effect = upEffect.Get()) effect->PlayLevelUpMax();
}

void UIRoleDetailWindow::PlayStarUpAnim() {
  if (UIRoleUpEffect* effect = upEffect.Get()) effect->PlayStarUp();
}

}  // namespace tv
