/*
 * Opens and closes the crew collection list and keeps it current while it is on screen. Show
 * prepares the list and then subscribes to the two events that can change it; Hide drops those
 * subscriptions before the base window hides. Both event handlers end in the same redraw without
 * re-sorting, so entries do not move under the player's finger.
 */
#include "crew/UIRoleCollectWindow.h"

#include <utility>

#include "engine/core/Delegate.h"
#include "framework/EventComponent.h"
#include "framework/PlayerEventArgs.h"

namespace tv {

engine::FieldList UIRoleCollectWindow::Fields() {
  return engine::FieldsOf<UIRoleCollectWindow>()
      .Extend(UIWindow::Fields())
      .Field("uiRoleCollectFoldPanel", &UIRoleCollectWindow::uiRoleCollectFoldPanel)
      .Field("btnBack", &UIRoleCollectWindow::btnBack);
}

void UIRoleCollectWindow::Awake() {
  UIWindow::Awake();
  if (btnBack) btnBack->onClick.Add(engine::Bind<&UIRoleCollectWindow::OnClickBack>(this));
}

void UIRoleCollectWindow::ShowWindow(std::function<void()> backAction) {
  backCallBack = std::move(backAction);
  Show();
}

void UIRoleCollectWindow::Show() {
  UIWindow::Show();
  if (UIRoleCollecFoldPanel* panel = uiRoleCollectFoldPanel.Get()) {
    // Entries must exist before AutoSelect sorts them and selects the first, so the one-time build
    // comes first.
    if (m_bFirstInit) panel->InitList();
    panel->AutoSelect();
  }
  m_bFirstInit = false;
  if (EventComponent* bus = EventComponent::instance) {
    bus->Subscribe(RoleInfoChangeEventArgs::EventId,
                   engine::Bind<&UIRoleCollectWindow::OnRoleInfoChange>(this), true);
    bus->Subscribe(RoleCollectEventArgs::EventId, engine::Bind<&UIRoleCollectWindow::OnRoleCollect>(this),
                   true);
  }
}

void UIRoleCollectWindow::Hide() {
  // Must name the same events and handlers as Show, otherwise a hidden window would go on
  // redrawing its list.
  Unsubscribe();
  UIWindow::Hide();
}

void UIRoleCollectWindow::Unsubscribe() {
  if (EventComponent* bus = EventComponent::instance) {
    bus->Unsubscribe(RoleInfoChangeEventArgs::EventId,
                     engine::Bind<&UIRoleCollectWindow::OnRoleInfoChange>(this));
    bus->Unsubscribe(RoleCollectEventArgs::EventId, engine::Bind<&UIRoleCollectWindow::OnRoleCollect>(this));
  }
}

void UIRoleCollectWindow::OnRoleInfoChange(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  const auto* change = dynamic_cast<const RoleInfoChangeEventArgs*>(e.get());
  // Other role changes, such as those of a member already owned, do not redraw the list. A null or
  // differently typed event fails the cast and is ignored too.
  if (!change || change->roleInfoEventType != RoleInfoEventType::ADD_ROLE) return;
  if (UIRoleCollecFoldPanel* panel = uiRoleCollectFoldPanel.Get()) panel->RefreshShow(false);
}

void UIRoleCollectWindow::OnRoleCollect(const std::any&, const std::shared_ptr<GameEventArgs>&) {
  if (UIRoleCollecFoldPanel* panel = uiRoleCollectFoldPanel.Get()) panel->RefreshShow(false);
}

void UIRoleCollectWindow::OnClickBack() {
  Hide();
  // Runs after Hide, so the action finds this window already closed and unsubscribed. The action
  // stays stored and serves later shows until ShowWindow replaces it.
  if (backCallBack) backCallBack();
}

}  // namespace tv
