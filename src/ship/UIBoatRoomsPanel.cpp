/*
 * Keeps one stage's tiles bound to the live ship rooms and runs the level-up effects as a queue.
 * The first three steps each end in queueActions.Complete, which moves the queue on, and the last
 * hands control back to the window through FinishAnim. InitShow must run first, since BoatLevelUp
 * does nothing without the window it stores.
 */
#include "ship/UIBoatRoomsPanel.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "data/ConfigTables.h"
#include "data/PlayerRecords.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "engine/ui/Button.h"
#include "ship/DataCenterBoat.h"
#include "ship/UIBoatWindow.h"

namespace tv {

engine::FieldList UIBoatRoomsPanel::Fields() {
  using T = UIBoatRoomsPanel;
  return engine::FieldsOf<T>().Field("stage", &T::stage).Field("rooms", &T::rooms);
}

void UIBoatRoomsPanel::InitShow(UIBoatWindow& window) {
  uiBoatWindow = &window;
  BindRooms();
  for (const auto& room : rooms) {
    UIBoatLevelUpRoom* tile = room.Get();
    if (!tile) continue;
    // The handler reads the tile's room at the tap, not now, so a later rebinding needs no new
    // handler. A second InitShow would add a second handler to each button.
    if (engine::Button* button = tile->GetObject().GetComponent<engine::Button>())
      button->onClick.Add([&window, tile] {
        if (tile->mRoom) window.ShowRoomDetail(tile->mRoom);
      });
  }
}

void UIBoatRoomsPanel::BindRooms() {
  const DataCenterBoat* boat = records::Boat();
  for (size_t k = 0; k < rooms.size(); ++k) {
    UIBoatLevelUpRoom* tile = rooms[k].Get();
    if (!tile) continue;
    std::shared_ptr<DataBoatRoom> room =
        boat && k < boat->m_listDataBoatRooms.size() ? boat->m_listDataBoatRooms[k] : nullptr;
    // Compares pointers, so a tile is rebound only when its room object changes. A tile beyond the
    // record's rooms gets null, which makes its own RefreshShow return early.
    if (room != tile->mRoom) tile->InitItem(std::move(room));
  }
}

void UIBoatRoomsPanel::RefreshShow() {
  const DataCenterBoat* boat = records::Boat();
  const bool current = boat && boat->GetBoatStage() == stage;
  GetObject().SetActive(current);
  if (!current) return;
  BindRooms();
  for (const auto& tile : rooms)
    if (UIBoatLevelUpRoom* room = tile.Get()) room->RefreshShow();
}

void UIBoatRoomsPanel::BoatLevelUp() {
  const DataCenterBoat* boat = records::Boat();
  if (!boat || boat->GetBoatStage() != stage || !uiBoatWindow) return;
  const ConfigTables* tables = ConfigTables::Current();
  const auto raised = tables ? tables->boatList.GetLevelUpRoomIndex(boat->GetBoatLevel()) : std::nullopt;
  // With no raised room there is no queue to reach the final step, so the window is told directly;
  // otherwise its level-up button would stay disabled.
  if (!raised || raised->empty()) {
    uiBoatWindow->FinishAnim();
    return;
  }
  BindRooms();
  std::vector<UIBoatLevelUpRoom*> unlocked;
  std::vector<UIBoatLevelUpRoom*> levelled;
  SplitRaised(*raised, unlocked, levelled);

  UIBoatWindow* window = uiBoatWindow;
  queueActions.Clear();
  // Later steps can run after this method has returned, so the tile lists are captured by copy,
  // not by reference.
  queueActions.Add(
      [this, unlocked] { PlayTiles(unlocked, &UIBoatLevelUpRoom::ShowRoomUnlock, "ui_ship_cabin_unlock"); },
      "unlockAnim");
  queueActions.Add(
      [this, levelled] { PlayTiles(levelled, &UIBoatLevelUpRoom::ShowRoomLevelUp, "ui_ship_cabin_upgrade"); },
      "levelUpAnim");
  queueActions.Add(
      [this, window, isUnlock = !unlocked.empty()] {
        window->PlayUnlockAnim(isUnlock, [this] { queueActions.Complete(); });
      },
      "down_Anim");
  queueActions.Add([window] { window->FinishAnim(); }, "finishAnim");
  queueActions.Start();
}

void UIBoatRoomsPanel::SplitRaised(const std::vector<int32_t>& raised,
                                   std::vector<UIBoatLevelUpRoom*>& unlocked,
                                   std::vector<UIBoatLevelUpRoom*>& levelled) {
  for (const int32_t roomIndex : raised) {
    // Tile 0 is the captain room; ordinary room i is tile i + 1.
    const size_t k = static_cast<size_t>(roomIndex) + 1;
    // Room index 2 gives tile 3, which fits a stage 1 panel of 4 tiles; index 3 gives tile 4 and
    // is skipped. The sign is tested too, because -1 would wrap round to tile 0, the captain room.
    UIBoatLevelUpRoom* tile = roomIndex >= 0 && k < rooms.size() ? rooms[k].Get() : nullptr;
    if (!tile) continue;
    tile->RefreshShow();
    const bool opened = tile->mRoom && tile->mRoom->level == 1;
    (opened ? unlocked : levelled).push_back(tile);
  }
}

void UIBoatRoomsPanel::PlayTiles(const std::vector<UIBoatLevelUpRoom*>& tiles,
                                 void (UIBoatLevelUpRoom::*effect)(UIBoatLevelUpRoom::Callback),
                                 std::string_view cue) {
  if (tiles.empty()) {
    queueActions.Complete();
    return;
  }
  for (size_t i = 0; i < tiles.size(); ++i) {
    // Only the last tile carries the completion: with two tiles, one on each would complete the
    // queue twice for a single step.
    UIBoatLevelUpRoom::Callback done;
    if (i + 1 == tiles.size()) done = [this] { queueActions.Complete(); };
    (tiles[i]->*effect)(std::move(done));
  }
  engine::AudioManager& audio = GetRuntime().Service<engine::AudioManager>();
  audio.StopSound(cue);
  audio.PlaySound(cue);
}

}  // namespace tv
