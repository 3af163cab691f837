/*
 * Runs the shop's scroll list and drives its pages through the UIShopPanel interface. Show
 * subscribes to the shop's events, returns the list to the top, builds the pages once and
 * refreshes them; Hide ends the subscriptions. Between the two, an event refreshes the pages
 * again, while Update passes them the frame time.
 */
#include "progression/UIShopWindow.h"

#include "engine/core/Delegate.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Layout.h"
#include "framework/EventComponent.h"
#include "framework/LobbyEventArgs.h"
#include "framework/PlayerEventArgs.h"
#include "ui/TransformEx.h"

namespace tv {

engine::FieldList UIShopWindow::Fields() {
  using W = UIShopWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("scroll", &W::scroll)
      .Field("content", &W::content)
      .Field("shopPanels", &W::shopPanels)
      .Field("btnBack", &W::btnBack);
}

void UIShopWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* button = btnBack.Get())
    button->onClick.Add(engine::Bind<&UIShopWindow::OnClickBack>(this));
}

void UIShopWindow::ShowWindow(EShopGoods goods) {
  const engine::Ref<UIShopWindow> self(this);
  Show();
  if (!self || IsDestroyPending()) return;
  // Jump has to follow Show, which puts the list back at the top and, the first time, gives the
  // pages the heights the scroll target depends on.
  Jump(goods);
}

void UIShopWindow::Show() {
  const engine::Ref<UIShopWindow> self(this);
  UIWindow::Show();
  if (!self || IsDestroyPending()) return;
  if (EventComponent* bus = EventComponent::instance) {
    // Hide binds the same method and object again, and that equal handler is what it unsubscribes
    // with.
    const auto handler = engine::Bind<&UIShopWindow::OnShopChange>(this);
    bus->Subscribe(InfullSuccessEventArgs::EventId, handler, true);
    bus->Subscribe(PropChangeEventArgs::EventId, handler, true);
    bus->Subscribe(ShopCrewBoxEventArgs::EventId, handler, true);
  }
  if (engine::RectTransform* list = content.Get()) {
    engine::Vector3 position = list->LocalPosition();
    position.y = 0;
    list->SetLocalPosition(position);
  }
  if (m_bFirst) {
    // Cleared before the building starts, so a Show reached from a page's Init would not build the
    // pages twice.
    m_bFirst = false;
    for (const auto& panel : shopPanels)
      if (UIShopPanel* page = panel.Get()) page->Init(this);
    // Resize reads item heights that Init has produced, and the list's layout is rebuilt last
    // because it stacks pages by their final heights.
    for (const auto& panel : shopPanels)
      if (UIShopPanel* page = panel.Get()) page->Resize();
    if (engine::RectTransform* list = content.Get()) engine::Layout::RebuildNow(*list);
  }
  RefreshShow();
}

void UIShopWindow::Hide() {
  UIWindow::Hide();
  if (EventComponent* bus = EventComponent::instance) {
    const auto handler = engine::Bind<&UIShopWindow::OnShopChange>(this);
    bus->Unsubscribe(InfullSuccessEventArgs::EventId, handler);
    bus->Unsubscribe(PropChangeEventArgs::EventId, handler);
    bus->Unsubscribe(ShopCrewBoxEventArgs::EventId, handler);
  }
}

void UIShopWindow::Jump(EShopGoods goods) {
  const auto index = static_cast<size_t>(goods);
  engine::ScrollRect* view = scroll.Get();
  // An index past the last page, or an empty page slot, gives a null page and the list stays where
  // it is.
  UIShopPanel* page = index < shopPanels.size() ? shopPanels[index].Get() : nullptr;
  engine::RectTransform* target = page ? engine::RectTransform::Of(page->GetObject()) : nullptr;
  if (view && target) TransformEx::JumpToTarget(*view, *target, 0);
}

void UIShopWindow::RefreshShow() {
  for (const auto& panel : shopPanels)
    if (UIShopPanel* page = panel.Get()) page->Refresh();
}

void UIShopWindow::OnShowEffectObject() {
  for (const auto& panel : shopPanels)
    if (UIShopPanel* page = panel.Get()) page->ShowEffect();
}

void UIShopWindow::OnHideEffectObject() {
  for (const auto& panel : shopPanels)
    if (UIShopPanel* page = panel.Get()) page->HideEffect();
}

void UIShopWindow::Update() {
  UIWindow::Update();
  const float deltaTime = GetRuntime().DeltaTime();
  for (const auto& panel : shopPanels)
    if (UIShopPanel* page = panel.Get()) page->OnUpdate(deltaTime);
}

// Sender and arguments are ignored: whichever event came, the pages all refresh.
void UIShopWindow::OnShopChange(const std::any&, const std::shared_ptr<GameEventArgs>&) {
  RefreshShow();
}

}  // namespace tv
