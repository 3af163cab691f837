/*
 * Names the chapter that still keeps a sea area locked. ShowWindow takes the highest completed
 * chapter from AdventureManager, and NoteText puts it through SailingAreaUnlock, the same rule by
 * which the area list chooses this window. OnClickEnter runs the stored callback first and only
 * then changes the current chapter.
 */
#include "adventure/UISailingAreaWarningWindow.h"

#include <memory>
#include <utility>

#include "adventure/AdventureManager.h"
#include "adventure/UISailingAreaWindow.h"
#include "engine/core/Delegate.h"
#include "framework/FrameworkEntry.h"
#include "framework/UtilityText.h"

namespace tv {

engine::FieldList UISailingAreaWarningWindow::Fields() {
  using W = UISailingAreaWarningWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("txtNote", &W::txtNote)
      .Field("btnEnter", &W::btnEnter)
      .Field("btnClose", &W::btnClose);
}

std::string UISailingAreaWarningWindow::NoteText(const ConfigSailingArea& row, int32_t historyChapter) {
  // With code-1 rows for chapters 3 and 7, a history of 2 names chapter 3 and a history of 4 names
  // chapter 7.
  const int32_t chapter = SailingAreaUnlock::MissingChapter(row, historyChapter);
  return chapter == 0 ? std::string() : Utility::Text::Format("需要完成第{0}章节后解锁", chapter);
}

void UISailingAreaWarningWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* enter = btnEnter.Get())
    enter->onClick.Add(engine::Bind<&UISailingAreaWarningWindow::OnClickEnter>(this));
  if (engine::Button* close = btnClose.Get())
    close->onClick.Add(engine::Bind<&UISailingAreaWarningWindow::OnClickClose>(this));
}

void UISailingAreaWarningWindow::ShowWindow(const ConfigRowPtr<ConfigSailingArea>& row,
                                            std::function<void()> enterCallback) {
  Show();
  m_config = row;
  m_enterCallback = std::move(enterCallback);
  if (!row) return;
  // Read at each showing, so the text follows the player's progress.
  const int32_t history = FrameworkEntry::GetModule<AdventureManager>()->m_historyChapter;
  if (engine::Text* note = txtNote.Get()) note->SetText(NoteText(*row, history));
}

void UISailingAreaWarningWindow::OnClickEnter() {
  Hide();
  // When the area list opened this window, the callback hides that list, so both are hidden before
  // the current chapter changes.
  if (m_enterCallback) m_enterCallback();
  const std::shared_ptr<AdventureManager> adventure = FrameworkEntry::GetModule<AdventureManager>();
  adventure->SetCurrentChapter(adventure->GetLastAdventureChapter());
}

}  // namespace tv
