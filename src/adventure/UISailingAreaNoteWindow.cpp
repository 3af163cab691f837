/*
 * Shows one sea area and hands the player's choice back to the code that opened the window.
 * ShowWindow stores the row and the callback, then writes the name, the description and the
 * picture; OnClickEnter later hides the window and runs that callback. The buttons are bound in
 * Awake, so a new showing only replaces the stored callback.
 */
#include "adventure/UISailingAreaNoteWindow.h"

#include <utility>

#include "adventure/UISailingAreaWindow.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

namespace tv {

engine::FieldList UISailingAreaNoteWindow::Fields() {
  using W = UISailingAreaNoteWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("infoText", &W::infoText)
      .Field("areaIcon", &W::areaIcon)
      .Field("rewardfTrans", &W::rewardfTrans)
      .Field("rewardItem", &W::rewardItem)
      .Field("nameText", &W::nameText)
      .Field("btnEnter", &W::btnEnter)
      .Field("btnClose", &W::btnClose);
}

void UISailingAreaNoteWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* enter = btnEnter.Get())
    enter->onClick.Add(engine::Bind<&UISailingAreaNoteWindow::OnClickEnter>(this));
  if (engine::Button* close = btnClose.Get())
    close->onClick.Add(engine::Bind<&UISailingAreaNoteWindow::OnClickClose>(this));
}

void UISailingAreaNoteWindow::ShowWindow(const ConfigRowPtr<ConfigSailingArea>& row,
                                         std::function<void()> enterCallback) {
  Show();
  config = row;
  m_enterCallback = std::move(enterCallback);
  // A null row keeps the texts and picture of the previous showing, but the new callback is
  // already in place.
  if (!row) return;
  if (engine::Text* name = nameText.Get()) name->SetText(row->name);
  if (engine::Text* info = infoText.Get()) info->SetText(row->note);
  SailingAreaUnlock::SetPicture(areaIcon.Get(), *row);
  for (const engine::Ref<UIRewardItem>& tile : rewardList)
    if (UIRewardItem* item = tile.Get()) item->GetObject().SetActive(false);
}

void UISailingAreaNoteWindow::OnClickEnter() {
  Hide();
  // Calling an empty std::function would throw, so a window shown without a callback just hides.
  if (m_enterCallback) m_enterCallback();
}

}  // namespace tv
