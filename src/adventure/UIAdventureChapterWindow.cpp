/*
 * Lays out the chapter list again at each showing and returns to the hall when closed. Show walks
 * the chapter table once, picks a template per row from the history and current chapters, and
 * places a link after each entry but the one of the last row. Entries are kept in one list per
 * template plus one for links; four counters say how many of each are in use, and the surplus is
 * hidden at the end.
 */
#include "adventure/UIAdventureChapterWindow.h"

#include <cstddef>

#include "adventure/AdventureManager.h"
#include "adventure/UIAdventureHallWindow.h"
#include "data/ConfigTables.h"
#include "engine/core/Delegate.h"
#include "framework/FrameworkEntry.h"
#include "lobby/UILobbyWindow.h"
#include "ui/UI.h"
#include "ui/UIEntryList.h"

namespace tv {
namespace {

// The entry at `taken` of the list, moved to the end of Content.
template <class T>
T* TakeLast(std::vector<engine::Ref<T>>& list, size_t taken, const engine::Ref<T>& prefab,
            engine::Transform* parent) {
  // The four lists share one parent and their reused objects keep old positions. Moving each to
  // the end as it is taken makes the order of calls the order on screen.
  T* entry = UIEntryList::Take(list, taken, prefab, parent);
  if (entry) entry->GetObject().GetTransform().MoveToLast();
  return entry;
}

}  // namespace

// ---------------------------------------------------------------- UIAdventureChapterPoint

engine::FieldList UIAdventureChapterPoint::Fields() {
  using P = UIAdventureChapterPoint;
  return engine::FieldsOf<P>().Field("objPass", &P::objPass).Field("objLock", &P::objLock);
}

// Exactly one of the two objects is active after the call, provided both are set in the template.
void UIAdventureChapterPoint::SetPassed(bool passed) {
  if (engine::Object* pass = objPass.Get()) pass->SetActive(passed);
  if (engine::Object* lock = objLock.Get()) lock->SetActive(!passed);
}

// ---------------------------------------------------------------- UIAdventureChapterWindow

engine::FieldList UIAdventureChapterWindow::Fields() {
  using W = UIAdventureChapterWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("Content", &W::Content)
      .Field("prefAdventureChapterItemLock", &W::prefAdventureChapterItemLock)
      .Field("prefAdventureChapterItemPass", &W::prefAdventureChapterItemPass)
      .Field("prefAdventureChapterItemPlay", &W::prefAdventureChapterItemPlay)
      .Field("prefAdventureChapterPoint", &W::prefAdventureChapterPoint)
      .Field("btnClose", &W::btnClose);
}

void UIAdventureChapterWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* button = btnClose.Get())
    button->onClick.Add(engine::Bind<&UIAdventureChapterWindow::OnClickClose>(this));
}

void UIAdventureChapterWindow::Show() {
  UIWindow::Show();
  const ConfigTables* tables = ConfigTables::Current();
  const auto manager = FrameworkEntry::GetModule<AdventureManager>();
  // Without a manager both numbers are 0, so chapter 1 takes the passed template and chapters from
  // 2 on are locked.
  const int32_t history = manager ? manager->m_historyChapter : 0;
  const int32_t current = manager && manager->m_currentChapter ? manager->m_currentChapter->GetID() : 0;
  engine::Transform* parent = Content.Get();
  size_t play = 0;
  size_t lock = 0;
  size_t pass = 0;
  size_t points = 0;
  if (tables) {
    const auto& rows = tables->adventureChapterList.values();
    for (size_t i = 0; i < rows.size(); ++i) {
      const auto& row = rows[i];
      if (!row) continue;
      UIAdventureChapterItem* item = nullptr;
      // The current chapter is tested first, so it shows as playing even when already passed. With
      // history 3 and current 2, chapters 1, 3 and 4 take the passed template, 2 the playing one,
      // and 5 onwards the locked one.
      if (row->chapterId == current)
        item = TakeLast(playItemList, play++, prefAdventureChapterItemPlay, parent);
      else if (row->chapterId > history + 1)
        item = TakeLast(lockItemList, lock++, prefAdventureChapterItemLock, parent);
      else
        item = TakeLast(passItemList, pass++, prefAdventureChapterItemPass, parent);
      if (item) item->Init(this, row);
      // The link belongs between neighbours, so the last row gets none.
      if (i + 1 == rows.size()) continue;
      if (UIAdventureChapterPoint* point = TakeLast(pointList, points++, prefAdventureChapterPoint, parent))
        point->SetPassed(history >= row->chapterId);
    }
  }
  // Entries beyond the counters come from an earlier showing with more of that kind, for example
  // locked chapters that have since opened.
  UIEntryList::HideFrom(playItemList, play);
  UIEntryList::HideFrom(lockItemList, lock);
  UIEntryList::HideFrom(passItemList, pass);
  UIEntryList::HideFrom(pointList, points);
}

void UIAdventureChapterWindow::OnClickClose() {
  Hide();
  if (!UI::instance) return;
  UI::instance->ShowWindow<UIAdventureHallWindow>();
  // The bottom bar is switched on only if the lobby was returned and is really visible.
  if (auto* lobby = UI::instance->ShowWindow<UILobbyWindow>(); lobby && lobby->IsVisible())
    lobby->SetBottomBtns(true);
}

}  // namespace tv
