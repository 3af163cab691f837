/*
 * Tells the player which chapter must be finished first and offers to go to the playable one
 * instead. ShowWindow stores the caller's callback and writes the notice from the row;
 * OnClickEnter runs that callback and leaves the choice of chapter to AdventureManager.
 */
#include "adventure/UIAdventureChapterWarningWindow.h"

#include <string>
#include <utility>

#include "adventure/AdventureManager.h"
#include "engine/core/Delegate.h"
#include "framework/FrameworkEntry.h"

namespace tv {

engine::FieldList UIAdventureChapterWarningWindow::Fields() {
  using W = UIAdventureChapterWarningWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("txtNote", &W::txtNote)
      .Field("btnEnter", &W::btnEnter)
      .Field("btnClose", &W::btnClose);
}

void UIAdventureChapterWarningWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* button = btnEnter.Get())
    button->onClick.Add(engine::Bind<&UIAdventureChapterWarningWindow::OnClickEnter>(this));
  if (engine::Button* button = btnClose.Get())
    button->onClick.Add(engine::Bind<&UIAdventureChapterWarningWindow::OnClickClose>(this));
}

void UIAdventureChapterWarningWindow::ShowWindow(std::shared_ptr<const ConfigAdventureChapter> config,
                                                 EnterCallback enterCallback) {
  Show();
  m_config = std::move(config);
  m_enterCallback = std::move(enterCallback);
  if (!m_config) return;
  // The required chapter is the id less one, so chapter 5 asks for chapter 4; this relies on
  // chapter ids being consecutive.
  if (engine::Text* note = txtNote.Get())
    note->SetText("需要完成第" + std::to_string(m_config->chapterId - 1) + "章节后解锁");
}

void UIAdventureChapterWarningWindow::OnClickEnter() {
  Hide();
  if (m_enterCallback) m_enterCallback();
  const auto manager = FrameworkEntry::GetModule<AdventureManager>();
  if (!manager) return;
  // The stored row is not used here: the manager supplies the chapter, and it must be made current
  // before OpenMap, which takes no argument.
  manager->SetCurrentChapter(manager->GetLastAdventureChapter());
  manager->OpenMap();
}

}  // namespace tv
