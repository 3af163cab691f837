/*
 * Fills the hall from the dungeon and trials modules. Show builds the dungeon entries, registers
 * the trials red-dot listener and refreshes the attempts text; Hide takes back the listeners of
 * the window and of its entries. The trials dot is set from two places: RefreshTimes, which also
 * asks whether the feature is unlocked, and OnTrialsRedDot, which goes by the count alone. The
 * window hands itself to the entries as their hall and to the trials screen as its callback.
 */
#include "adventure/UIAdventureHallWindow.h"

#include "adventure/DungeonManager.h"
#include "adventure/DungeonType.h"
#include "adventure/TrialsManager.h"
#include "adventure/UIAdventureChapterWindow.h"
#include "adventure/UITrialsWindow.h"
#include "data/DataCenterTrials.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "framework/FrameworkEntry.h"
#include "lobby/UILobbyWindow.h"
#include "progression/FunctionManager.h"
#include "ship/UIBoatChatWindow.h"
#include "ui/RedDotComponent.h"
#include "ui/RedDotNode.h"
#include "ui/UI.h"
#include "ui/UIEntryList.h"

namespace tv {

engine::FieldList UIAdventureHallWindow::Fields() {
  using W = UIAdventureHallWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("dungeonItemRoot", &W::dungeonItemRoot)
      .Field("mItemClone", &W::mItemClone)
      .Field("adventureGroup", &W::adventureGroup)
      .Field("txtTrialsTimes", &W::txtTrialsTimes)
      .Field("imgTrialsRedDot", &W::imgTrialsRedDot)
      .Field("btnTrials", &W::btnTrials)
      .Field("btnChapterList", &W::btnChapterList);
}

void UIAdventureHallWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* button = btnTrials.Get())
    button->onClick.Add(engine::Bind<&UIAdventureHallWindow::OnClickAdventureItem>(this));
  if (engine::Button* button = btnChapterList.Get())
    button->onClick.Add(engine::Bind<&UIAdventureHallWindow::OnClickChapterList>(this));
}

void UIAdventureHallWindow::Show() {
  UIWindow::Show();
  if (UI::instance) UI::instance->HideWindow<UIBoatChatWindow>();
  RefreshDungeonItems();
  if (RedDotComponent* redDots = RedDotComponent::instance)
    mTrialsRedDotNode =
        redDots->AddListen(kTrialsRedDotPath, engine::Bind<&UIAdventureHallWindow::OnTrialsRedDot>(this));
  // Has to follow AddListen: the dot is decided from mTrialsRedDotNode, which that call returns
  // and which is null before the first registration.
  RefreshTimes();
}

void UIAdventureHallWindow::Hide() {
  UIWindow::Hide();
  // Shown again only when it was loaded: the ship scene opens it for itself.
  if (UI::instance)
    if (UIBoatChatWindow* chat = UI::instance->FindWindow<UIBoatChatWindow>()) chat->Show();
  // The entries stay in the list for reuse; the next Show runs RefreshShow on them, which listens
  // again.
  for (const engine::Ref<UIAdventureHallItem>& entry : mDungeonItemList)
    if (UIAdventureHallItem* item = entry.Get()) item->RemoveRedDotListener();
  if (RedDotComponent* redDots = RedDotComponent::instance)
    redDots->RemoveListen(kTrialsRedDotPath, engine::Bind<&UIAdventureHallWindow::OnTrialsRedDot>(this));
}

void UIAdventureHallWindow::RefreshDungeonItems() {
  const auto dungeons = FrameworkEntry::GetModule<DungeonManager>();
  if (!dungeons) return;
  size_t index = 0;
  // The index moves on for each type, even when no entry could be taken, so an entry's place in
  // the list stays its type's place in the table.
  for (const std::shared_ptr<DungeonType>& type : dungeons->mDungeonTypes)
    if (UIAdventureHallItem* item =
            UIEntryList::Take(mDungeonItemList, index++, mItemClone, dungeonItemRoot.Get()))
      item->RefreshShow(type, this);
}

std::shared_ptr<engine::Sprite> UIAdventureHallWindow::GetUISprite(std::string_view spriteName) const {
  return GetSprite(spriteName, ESpriteAtlasType::Window);
}

void UIAdventureHallWindow::RefreshTimes() {
  const auto trials = FrameworkEntry::GetModule<TrialsManager>();
  const int32_t limit = trials ? trials->mDailyLimit : 0;
  DataCenterTrials* record = records::Trials();
  // With a limit of 5 and 2 attempts used the text reads "3/5". A missing module counts as limit
  // 0, a missing record as no attempts used.
  const int32_t left = limit - (record ? record->GetChallengedTimes() : 0);
  if (engine::Text* text = txtTrialsTimes.Get())
    text->SetText(std::to_string(left) + "/" + std::to_string(limit));
  const auto functions = FrameworkEntry::GetModule<FunctionManager>();
  // Without the function module the trials count as locked and the dot stays hidden.
  const bool unlocked = functions && functions->IsUnlock(EFunction::Adventure_CrewTrials);
  if (engine::Object* dot = imgTrialsRedDot.Get())
    dot->SetActive(unlocked && mTrialsRedDotNode && mTrialsRedDotNode->GetCount() > 0);
}

void UIAdventureHallWindow::OnTrialsRedDot(int32_t count) {
  // The node's later changes alone decide, as its listeners do elsewhere in the hall.
  if (engine::Object* dot = imgTrialsRedDot.Get()) dot->SetActive(count > 0);
}

void UIAdventureHallWindow::OnClickAdventureItem() {
  if (!UI::instance) return;
  if (auto* trials = UI::instance->GetWindow<UITrialsWindow>()) trials->ShowWindow(this);
}

void UIAdventureHallWindow::OnClickChapterList() {
  // Hiding first ends the hall's red-dot listening before the chapter list takes over.
  Hide();
  if (UI::instance)
    if (auto* lobby = UI::instance->FindWindow<UILobbyWindow>()) lobby->SetBottomBtns(false);
  if (UI::instance) UI::instance->ShowWindow<UIAdventureChapterWindow>();
}

}  // namespace tv
