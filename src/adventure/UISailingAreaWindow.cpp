/*
 * Decides which sea areas are open and builds the list entries for them. Show asks
 * SailingAreaUnlock about each table row, copies the matching template and passes the row, the
 * state and a closing callback to Refresh. A click on an entry forwards that callback to the note
 * or warning window, whose enter button runs it and so hides the list. The lock state is fixed
 * when an entry is built, so later progress shows at the next showing.
 */
#include "adventure/UISailingAreaWindow.h"

#include <string>
#include <utility>

#include "adventure/AdventureManager.h"
#include "adventure/UISailingAreaNoteWindow.h"
#include "adventure/UISailingAreaWarningWindow.h"
#include "data/ConfigTables.h"
#include "data/PlayerDataSupport.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Delegate.h"
#include "framework/FrameworkEntry.h"
#include "framework/ResLoader.h"
#include "ui/MonoExtension.h"
#include "ui/UI.h"

namespace tv {

namespace {

// First number of an unlock row that asks for a chapter; the second number is then that chapter.
constexpr int32_t kChapterCondition = 1;

// A row that is too short reads as 0 instead of going out of bounds. A row {1}, for example, asks
// for chapter 0, which locks nothing.
int32_t At(const std::vector<int32_t>& row, size_t index) {
  return index < row.size() ? row[index] : 0;
}

}  // namespace

// ---------------------------------------------------------------- SailingAreaUnlock

bool SailingAreaUnlock::IsUnlocked(const ConfigSailingArea& row, int32_t historyChapter) {
  // 0 means that nothing is missing, so a requirement of chapter 0 can't lock an area.
  return MissingChapter(row, historyChapter) == 0;
}

// Rows are tested in their stored order and the first unmet one is returned, not the lowest or the
// highest. With rows {1, 5} and {1, 3} and a history of 2 the answer is 5; at a history of 5 it is
// 0, since an equal chapter counts as completed.
int32_t SailingAreaUnlock::MissingChapter(const ConfigSailingArea& row, int32_t historyChapter) {
  if (!row.unlockCondition) return 0;
  for (const IntArray& condition : *row.unlockCondition) {
    // The null test comes first because the row is dereferenced right after it.
    if (!condition || At(*condition, 0) != kChapterCondition) continue;
    if (const int32_t chapter = At(*condition, 1); chapter > historyChapter) return chapter;
  }
  return 0;
}

void SailingAreaUnlock::SetPicture(engine::RawImage* image, const ConfigSailingArea& row) {
  // Without an image the texture isn't loaded at all.
  if (image) image->SetTexture(ResLoader::LoadTexture("Sailing/Texture/" + row.icon + ".jpg"));
}

// ---------------------------------------------------------------- UISailingAreaItem

engine::FieldList UISailingAreaItem::Fields() {
  using I = UISailingAreaItem;
  return engine::FieldsOf<I>()
      .Field("txtName", &I::txtName)
      .Field("unLockObj", &I::unLockObj)
      .Field("unlockText", &I::unlockText)
      .Field("exploreText", &I::exploreText)
      .Field("alreadySignGo", &I::alreadySignGo)
      .Field("curPlaySignGo", &I::curPlaySignGo)
      .Field("bg1", &I::bg1)
      .Field("bg2", &I::bg2)
      .Field("icon", &I::icon)
      .Field("dotImgList", &I::dotImgList)
      .Field("btnEnter", &I::btnEnter);
}

void UISailingAreaItem::Awake() {
  if (engine::Button* enter = btnEnter.Get())
    enter->onClick.Add(engine::Bind<&UISailingAreaItem::OnClickEnter>(this));
}

void UISailingAreaItem::Refresh(const ConfigRowPtr<ConfigSailingArea>& row, AreaState areaState,
                                std::function<void()> callBack) {
  // The row, state and callback are stored before the null check, so a null row leaves the old
  // visuals but makes OnClickEnter do nothing.
  config = row;
  state = areaState;
  onCallBack = std::move(callBack);
  // Every state but Lock counts as unlocked, so a Playing entry opens the note window as well.
  isUnlock = state != AreaState::Lock;
  isCurPlaying = state == AreaState::Playing;
  if (!row) return;
  if (engine::Text* name = txtName.Get()) name->SetText(row->name);
  if (engine::Object* mark = curPlaySignGo.Get()) mark->SetActive(state == AreaState::Playing);
  if (engine::Object* lock = unLockObj.Get()) lock->SetActive(state == AreaState::Lock);
  if (engine::Object* done = alreadySignGo.Get()) done->SetActive(state == AreaState::Pass);
  SailingAreaUnlock::SetPicture(icon.Get(), *row);
}

void UISailingAreaItem::OnClickEnter() {
  if (!config || !UI::instance) return;
  // The window may go before its enter runs; the callback is the list's own.
  std::function<void()> enter = [callBack = onCallBack] {
    if (callBack) callBack();
  };
  // Both windows get the same wrapped callback, so entering closes the list by either way. If the
  // window can't be had, the click has no effect.
  if (isUnlock) {
    if (auto* note = UI::instance->GetWindow<UISailingAreaNoteWindow>())
      note->ShowWindow(config, std::move(enter));
  } else if (auto* warning = UI::instance->GetWindow<UISailingAreaWarningWindow>()) {
    warning->ShowWindow(config, std::move(enter));
  }
}

// ---------------------------------------------------------------- UISailingAreaWindow

engine::FieldList UISailingAreaWindow::Fields() {
  using W = UISailingAreaWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("Content", &W::Content)
      .Field("prefUISailingAreaItem", &W::prefUISailingAreaItem)
      .Field("smallAreaItem", &W::smallAreaItem)
      .Field("bigAreaItem", &W::bigAreaItem)
      .Field("unLockAreaItem", &W::unLockAreaItem)
      .Field("btnClose", &W::btnClose);
}

void UISailingAreaWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* close = btnClose.Get())
    close->onClick.Add(engine::Bind<&UISailingAreaWindow::OnClickClose>(this));
}

void UISailingAreaWindow::Show() {
  UIWindow::Show();
  // Cleared before the entries themselves are destroyed, so no references to old entries remain
  // even when one of the checks below returns early.
  itemList.clear();
  engine::RectTransform* content = Content.Get();
  if (!content) return;
  MonoExtension::DestroyChildren(content->GetObject());
  const ConfigTables* tables = player_data::Tables();
  if (!tables) return;
  const int32_t history = FrameworkEntry::GetModule<AdventureManager>()->m_historyChapter;
  // The callback outlives this call, as entries and the windows they open keep copies of it. It
  // therefore holds a reference that is tested on use, not a raw pointer.
  const engine::Ref<UISailingAreaWindow> self(this);
  for (const ConfigRowPtr<ConfigSailingArea> row : tables->sailingAreaList.values()) {
    const bool unlocked = SailingAreaUnlock::IsUnlocked(*row, history);
    // This flag picks the template here and the state given to Refresh below, so the two have to
    // stay in step.
    UISailingAreaItem* prototype = unlocked ? smallAreaItem.Get() : unLockAreaItem.Get();
    // A missing template drops only the areas that need it; the other rows are still listed.
    if (!prototype) continue;
    engine::Object* copy = engine::Instantiate(prototype->GetObject(), &content->GetObject());
    UISailingAreaItem* item = copy ? copy->GetComponent<UISailingAreaItem>() : nullptr;
    if (!item) continue;
    item->Refresh(row, unlocked ? AreaState::Pass : AreaState::Lock, [self] {
      if (UISailingAreaWindow* list = self.Get()) list->OnClickClose();
    });
    // Activated after Refresh, so an entry copied from an inactive template first appears with its
    // own data.
    copy->SetActive(true);
    itemList.emplace_back(item);
  }
}

}  // namespace tv
