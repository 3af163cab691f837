/*
 * Runs the accordion of one dungeon type and the battles started from it. ShowWindow loads the
 * dungeons and clears the selection, then RefreshShow fills the rows before choosing one, because
 * the choice works on rows that already exist. Rows call back through the IDungeonNameItemFunc
 * methods for the expanded index, sprites and challenges. A battle's outcome comes back to
 * OnBattleResult, which restores the view, records the result and, after a success, refreshes the
 * list and marks the hall entry for updating on close.
 */
#include "adventure/UIDungeonChoiceWindow.h"

#include <string>

#include "adventure/ChallengeScreenView.h"
#include "adventure/DungeonManager.h"
#include "adventure/IAdventureHallItem.h"
#include "adventure/UIDungeonChoiceNameItem.h"
#include "battle/DataBattleParam.h"
#include "data/DataCenter.h"
#include "data/DataCenterDungeon.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/FrameworkEntry.h"
#include "sailing/SailingTilePool.h"
#include "ui/UI.h"

namespace tv {
namespace {

// A RectTransform is moved by its anchored position, any other transform by its local one; x is
// kept in both cases.
void SetLocalY(engine::Transform& transform, float y) {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform)) {
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    return;
  }
  const engine::Vector3 position = transform.LocalPosition();
  transform.SetLocalPosition({position.x, y, position.z});
}

}  // namespace

engine::FieldList UIDungeonChoiceWindow::Fields() {
  using W = UIDungeonChoiceWindow;
  // Extend brings in the base window's template fields, which this list would otherwise lack.
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("txtDungeonName", &W::txtDungeonName)
      .Field("scrollContent", &W::scrollContent)
      .Field("txtTimes", &W::txtTimes)
      .Field("mNameItemClone", &W::mNameItemClone)
      .Field("btnClose", &W::btnClose)
      .Field("btnFormation", &W::btnFormation);
}

void UIDungeonChoiceWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* button = btnClose.Get())
    button->onClick.Add(engine::Bind<&UIDungeonChoiceWindow::OnClickClose>(this));
  if (engine::Button* button = btnFormation.Get())
    button->onClick.Add(engine::Bind<&UIDungeonChoiceWindow::OnClickFormation>(this));
}

void UIDungeonChoiceWindow::ShowWindow(int32_t typeId, IAdventureHallItem* hallItem) {
  const auto manager = FrameworkEntry::GetModule<DungeonManager>();
  std::shared_ptr<DungeonType> type = manager->GetDungeonTypeById(typeId);
  // Leaves before any field changes, so an unknown type does not disturb the list already held.
  if (!type) return;
  mDungeonType = std::move(type);
  mDelegate = hallItem;
  mIsUpdateTimes = false;
  // -1 means no row is expanded, so the first pass draws all rows collapsed and ChoiceNameItem
  // then opens one.
  mCurChoiceIndex = -1;
  mDungeons = manager->GetDungeonListByType(typeId);
  RefreshShow();
  Show();
}

void UIDungeonChoiceWindow::RefreshShow() {
  if (!mDungeonType) return;
  const auto manager = FrameworkEntry::GetModule<DungeonManager>();
  RefreshListShow();
  ChoiceNameItem(manager->GetNotCompleteDungeonIndex(mDungeonType->GetId()));
  const int32_t limit = mDungeonType->GetDailyLimit();
  const DataCenter* centre = DataCenter::instance;
  // Missing dungeon data counts as no attempts used. A limit of 3 with 1 used reads "2/3".
  const int32_t used = centre && centre->m_dataCenterDungeon
                           ? centre->m_dataCenterDungeon->GetChallengedTimes(mDungeonType->GetId())
                           : 0;
  // Not clamped: a month card that ended after attempts were used shows a negative remainder.
  if (engine::Text* text = txtTimes.Get())
    text->SetText(std::to_string(limit - used) + "/" + std::to_string(limit));
  if (engine::Text* text = txtDungeonName.Get()) text->SetText(mDungeonType->GetName());
}

void UIDungeonChoiceWindow::RefreshListShow() {
  UIDungeonChoiceNameItem* prototype = mNameItemClone.Get();
  if (prototype) prototype->GetObject().SetActive(false);
  engine::Object* parent = scrollContent ? &scrollContent->GetObject() : &GetObject();
  float lastY = 0;
  size_t used = 0;
  for (size_t i = 0; i < mDungeons.size(); ++i) {
    UIDungeonChoiceNameItem* row = sailing_tiles::PooledTile(mDungeonItemList, i, prototype, parent);
    if (!row) continue;
    ++used;
    const auto index = static_cast<int32_t>(i);
    row->GetObject().SetName("item_" + std::to_string(i));
    row->GetObject().SetActive(true);
    // Rows run downwards in steps of 130, and those after the expanded one sink 286 more. With row
    // 1 expanded, rows 0 to 2 lie at 0, -130 and -546.
    float y = -kRowHeight * static_cast<float>(index);
    // The test for 0 or more matters: without it, -1 would count as a row above and push the whole
    // list down.
    if (mCurChoiceIndex >= 0 && mCurChoiceIndex < index) y -= kDetailsHeight;
    SetLocalY(row->GetTransform(), y);
    lastY = y;
    // The row asks this window for the expanded index while refreshing, so a refresh keeps the
    // current row open.
    row->RefreshShow(index, mDungeons[i], this);
  }
  sailing_tiles::HideSpareTiles(mDungeonItemList, used);
  // Three collapsed rows end at lastY -260, giving 130 + 286 + 260 = 676, the height needed with
  // any one of them open. ChoiceNameItem relies on this reserve, as it moves rows without resizing
  // the content.
  if (engine::RectTransform* content = scrollContent.Get())
    content->SetSizeDelta({content->SizeDelta().x, kRowHeight + kDetailsHeight - lastY});
}

void UIDungeonChoiceWindow::ChoiceNameItem(int32_t index) {
  // Tapping the expanded row again therefore leaves it open.
  if (index == mCurChoiceIndex) return;
  // Gives null for -1 or an index past the list, so nothing is expanded or collapsed for such an
  // index.
  const auto rowAt = [this](int32_t i) -> UIDungeonChoiceNameItem* {
    if (i < 0 || static_cast<size_t>(i) >= mDungeonItemList.size()) return nullptr;
    return mDungeonItemList[static_cast<size_t>(i)].Get();
  };
  // Has to come before mCurChoiceIndex is overwritten, which is the only record of the row to
  // collapse.
  if (UIDungeonChoiceNameItem* expanded = rowAt(mCurChoiceIndex)) expanded->CancelChoice();
  mCurChoiceIndex = index;
  if (UIDungeonChoiceNameItem* chosen = rowAt(index)) chosen->Choice();
  // Places all rows again because the 286 gap moves with the choice: going from row 0 to row 2
  // lifts row 1 from -416 to -130.
  for (size_t i = 0; i < mDungeonItemList.size(); ++i) {
    UIDungeonChoiceNameItem* row = mDungeonItemList[i].Get();
    if (!row) continue;
    float y = -kRowHeight * static_cast<float>(i);
    if (static_cast<int32_t>(i) > index) y -= kDetailsHeight;
    SetLocalY(row->GetTransform(), y);
  }
}

std::shared_ptr<engine::Sprite> UIDungeonChoiceWindow::GetAtlasSprite(std::string_view spriteName) const {
  return GetSprite(spriteName, ESpriteAtlasType::Window);
}

void UIDungeonChoiceWindow::OnClickChallenge(const Dungeon& dungeon) {
  const auto manager = FrameworkEntry::GetModule<DungeonManager>();
  // The screen's own handle keeps the dungeon while its battle runs.
  std::shared_ptr<Dungeon> kept;
  // The row passes only a const reference, so the address is matched against mDungeons to get the
  // shared, modifiable handle. A dungeon no longer in the list is ignored.
  for (const auto& candidate : mDungeons)
    if (candidate.get() == &dungeon) kept = candidate;
  if (!kept) return;
  mChallengeDungeon = kept;
  // The callback holds a Ref and not a bare pointer, and looks the window up again when the battle
  // ends.
  const engine::Ref<UIDungeonChoiceWindow> self(this);
  manager->Challenge(*kept, [self](const BattleResult& result) {
    if (UIDungeonChoiceWindow* window = self.Get()) window->OnBattleResult(result);
  });
}

void UIDungeonChoiceWindow::OnBattleResult(const BattleResult& result) {
  // A local handle keeps the dungeon alive to the end of this call, even if the field is replaced
  // meanwhile.
  const std::shared_ptr<Dungeon> dungeon = mChallengeDungeon;
  if (result.isHaveJump)
    ChallengeScreenView::RestoreAfterJump();
  else
    ShowAllUI();
  if (!dungeon) return;
  const auto manager = FrameworkEntry::GetModule<DungeonManager>();
  // Recorded for every response, and before RefreshShow, which reads the attempts and the next
  // dungeon from the data.
  manager->RecordBattleResult(*dungeon, result);
  if (result.Response == EBattleResponse::Success) {
    RefreshShow();
    mIsUpdateTimes = true;
  }
}

void UIDungeonChoiceWindow::OnClickClose() {
  Hide();
  // The hall entry is told only after a success since the last ShowWindow, which clears the flag.
  if (mIsUpdateTimes && mDelegate) mDelegate->RefreshTimes();
}

void UIDungeonChoiceWindow::OnClickFormation() {
  ChallengeScreenView::OpenFormation(*this);
}

void UIDungeonChoiceWindow::ShowAllUI() {
  ChallengeScreenView::ShowAllUI(*this);
}

}  // namespace tv
