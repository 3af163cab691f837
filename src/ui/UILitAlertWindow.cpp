/*
 * Hands toast texts to pooled items, either one at once or a list spread over time by the ShowTips
 * routine. Both ShowWindow forms open the window first and stop if that removed it. Both end in
 * ShowTip, which takes an item from TakeIdleItem, starts it and counts it; the item itself lowers
 * the count later.
 */
#include "ui/UILitAlertWindow.h"

#include <utility>

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "ui/TransformEx.h"

namespace tv {

int32_t UILitAlertWindow::CUR_SHOW_NUM = 0;

engine::FieldList UILitAlertWindow::Fields() {
  return engine::FieldsOf<UILitAlertWindow>()
      .Extend(UIWindow::Fields())
      .Field("transItemContent", &UILitAlertWindow::transItemContent)
      .Field("tipItem", &UILitAlertWindow::tipItem);
}

void UILitAlertWindow::ShowWindow(const std::string& text, const std::string& title) {
  const engine::Ref<UILitAlertWindow> self(this);
  Show();
  // Finishing a closing under way runs hide hooks, which may have removed the window.
  if (!self || IsDestroyPending()) return;
  if (CUR_SHOW_NUM < MAX_SHOW_NUM) ShowTip(text, title);
}

void UILitAlertWindow::ShowWindow(const std::vector<std::string>& texts, const std::string& title) {
  const engine::Ref<UILitAlertWindow> self(this);
  Show();
  if (!self || IsDestroyPending()) return;
  StartRoutine(ShowTips(texts, title));
}

// The parameters are taken by value because the routine goes on after ShowWindow has returned,
// when references to the caller's strings could dangle.
engine::Routine UILitAlertWindow::ShowTips(std::vector<std::string> texts, std::string title) {
  if (texts.empty()) {
    co_await engine::NextFrame{};
    co_return;
  }
  for (const std::string& text : texts) {
    ShowTip(text, title);
    // A toast lasts 1.8 s, so a list of ten has about six running at once. That is above
    // MAX_SHOW_NUM, and single toasts are dropped meanwhile.
    co_await engine::WaitSeconds{0.3};
  }
}

void UILitAlertWindow::ShowTip(const std::string& text, const std::string& title) {
  UILitAlertItem* item = TakeIdleItem();
  if (!item) return;
  item->Init(text, title);
  // Counted only once an item has started: a toast dropped for want of an item has no Finish to
  // lower the count again.
  ++CUR_SHOW_NUM;
}

UILitAlertItem* UILitAlertWindow::TakeIdleItem() {
  for (const engine::Ref<UILitAlertItem>& entry : listItemPool)
    if (UILitAlertItem* item = entry.Get(); item && !item->isUse) return item;

  UILitAlertItem* source = tipItem.Get();
  engine::Transform* content = transItemContent.Get();
  if (!source || !content) {
    engine::Log::Error("UILitAlertWindow: no tipItem or transItemContent, the toast is dropped");
    return nullptr;
  }
  engine::Object* copy = engine::Instantiate(source->GetObject());
  UILitAlertItem* item = copy ? copy->GetComponent<UILitAlertItem>() : nullptr;
  if (!item) return nullptr;
  if (engine::RectTransform* rect = engine::RectTransform::Of(*copy))
    TransformEx::SetParent2(*rect, content, engine::KeepWorld::No);
  else
    TransformEx::SetParent2(copy->GetTransform(), content, engine::KeepWorld::No);
  // The copy joins the pool still idle; it counts as taken only when Init sets isUse, so the
  // caller must start it before asking for another.
  listItemPool.emplace_back(item);
  return item;
}

}  // namespace tv
