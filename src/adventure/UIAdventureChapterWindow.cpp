#include "adventure/UIAdventureChapterWindow.h"

#include <cstddef>

#include "adventure/AdventureManager.h"
#include "adventure/UIAdventureHallWindow.h"
#include "data/ConfigTables.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Delegate.h"
#include "framework/FrameworkEntry.h"
#include "lobby/UILobbyWindow.h"
#include "ui/UI.h"

namespace tv {
namespace {

// The entry at `taken` of the list, or a new copy of the template under the parent; then moved last.
template <class T>
T* TakeOrMake(std::vector<engine::Ref<T>>& list, size_t taken, const engine::Ref<T>& prefab,
              engine::Transform* parent) {
  T* entry = taken < list.size() ? list[taken].Get() : nullptr;
  if (!entry) {
    T* original = prefab.Get();
    if (!original || !parent) return nullptr;
    engine::Object* copy = engine::Instantiate(original->GetObject(), &parent->GetObject());
    entry = copy ? copy->GetComponent<T>() : nullptr;
    if (!entry) return nullptr;
    if (taken < list.size())
      list[taken] = engine::Ref<T>(entry);
    else
      list.emplace_back(entry);
  }
  entry->GetObject().SetActive(true);
  entry->GetObject().GetTransform().MoveToLast();
  return entry;
}

template <class T>
void DeactivateFrom(const std::vector<engine::Ref<T>>& list, size_t first) {
  for (size_t i = first; i < list.size(); ++i)
    if (T* entry = list[i].Get()) entry->GetObject().SetActive(false);
}

}  // namespace

// ---------------------------------------------------------------- UIAdventureChapterPoint

engine::FieldList UIAdventureChapterPoint::TemplateFields() {
  using P = UIAdventureChapterPoint;
  return engine::FieldsOf<P>().Field("objPass", &P::objPass).Field("objLock", &P::objLock);
}

void UIAdventureChapterPoint::SetPassed(bool passed) {
  if (engine::Object* pass = objPass.Get()) pass->SetActive(passed);
  if (engine::Object* lock = objLock.Get()) lock->SetActive(!passed);
}

// ---------------------------------------------------------------- UIAdventureChapterWindow

engine::FieldList UIAdventureChapterWindow::TemplateFields() {
  using W = UIAdventureChapterWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::TemplateFields())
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
      if (row->chapterId == current)
        item = TakeOrMake(playItemList, play++, prefAdventureChapterItemPlay, parent);
      else if (row->chapterId > history + 1)
        item = TakeOrMake(lockItemList, lock++, prefAdventureChapterItemLock, parent);
      else
        item = TakeOrMake(passItemList, pass++, prefAdventureChapterItemPass, parent);
      if (item) item->Init(this, row);
      if (i + 1 == rows.size()) continue;
      if (UIAdventureChapterPoint* point = TakeOrMake(pointList, points++, prefAdventureChapterPoint, parent))
        point->SetPassed(history >= row->chapterId);
    }
  }
  DeactivateFrom(playItemList, play);
  DeactivateFrom(lockItemList, lock);
  DeactivateFrom(passItemList, pass);
  DeactivateFrom(pointList, points);
}

void UIAdventureChapterWindow::OnClickClose() {
  Hide();
  if (!UI::instance) return;
  UI::instance->ShowWindow<UIAdventureHallWindow>();
  if (auto* lobby = UI::instance->ShowWindow<UILobbyWindow>(); lobby && lobby->IsVisible())
    lobby->SetBottomBtns(true);
}

}  // namespace tv
