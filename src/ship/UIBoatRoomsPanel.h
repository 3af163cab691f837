#pragma once
// The room tiles of one ship stage on the shipyard screen (entry k shows ship room k, 0 the captain
// room), and the level-up animation of the rooms one ship level raised: unlock effects, then level-up
// effects, then the screen's closing effect, then the level-up button back, each step starting when the
// one before has finished.
//
// Template fields: stage, rooms (paths, one per room of the stage: stage × 3 + 1).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "framework/QueueActions.h"
#include "ship/UIBoatLevelUpRoom.h"

namespace tv {

class UIBoatWindow;

class UIBoatRoomsPanel : public engine::Behaviour {
 public:
  TV_CLASS(UIBoatRoomsPanel, engine::Behaviour);
  static engine::FieldList Fields();

  // Binds tile k to ship room k, and each tile's tap to the window's room details.
  void InitShow(UIBoatWindow& window);
  // Shown, with its tiles refreshed, while its stage is the ship's; hidden otherwise.
  void RefreshShow();
  // The animation of the rooms raised at the ship's current level (see the header); nothing unless its
  // stage is the ship's.
  void BoatLevelUp();

  // --- template
  int32_t stage = 0;
  std::vector<engine::Ref<UIBoatLevelUpRoom>> rooms;
  // --- state
  QueueActions queueActions;
  UIBoatWindow* uiBoatWindow = nullptr;

 private:
  // Tile k follows ship room k of the live record: the record is replaced on an account change, so a
  // tile bound on the first showing would otherwise keep the old account's room.
  void BindRooms();
  // The tiles of the unlocked (level 1) and of the otherwise raised rooms, in the order given.
  void SplitRaised(const std::vector<int32_t>& raised, std::vector<UIBoatLevelUpRoom*>& unlocked,
                   std::vector<UIBoatLevelUpRoom*>& levelled);
  // Each tile's effect, the completion on the last one, then the cue restarted; completes at once when
  // there is no tile.
  void PlayTiles(const std::vector<UIBoatLevelUpRoom*>& tiles,
                 void (UIBoatLevelUpRoom::*effect)(UIBoatLevelUpRoom::Callback), std::string_view cue);
};

}  // namespace tv
