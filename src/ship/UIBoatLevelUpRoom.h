#pragma once
// One room tile of the shipyard screen: seated crew against seats, the level or the lock with the ship
// level that opens the room, the tags of a full-grown room, and the tile's lock, unlock and level-up
// effects. The level-up effect hands its callback on at the effect's "showupdown" event, not at its end,
// so the next step of the screen's queue overlaps the effect's tail; art without that event stalls the
// queue, which is why the listener warns when the skeleton lacks it.
//
// Template fields: panelUnlock, panelLock, txtLevel, txtTips, txtRoleCount, txtMaxRoleCount,
// uiRoomTagPanel, skeletonLock (paths).
#include <functional>
#include <memory>
#include <string_view>

#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ship/DataBoatRoom.h"
#include "ship/UIRoomTagPanel.h"

namespace tv {

class UIBoatLevelUpRoom : public engine::Behaviour {
 public:
  TV_CLASS(UIBoatLevelUpRoom, engine::Behaviour);
  static engine::FieldList Fields();

  using Callback = std::function<void()>;  // empty: none

  static constexpr std::string_view FULLCOLOR = "FFFFFF";
  static constexpr std::string_view UNFULLCOLOR = "FF382B";
  static constexpr std::string_view kShowUpEvent = "showupdown";

  // Binds the tile, and its tag panel, to the room.
  void InitItem(std::shared_ptr<DataBoatRoom> room);
  void RefreshShow();
  // "jiesuo" once, then the skeleton hidden and the callback.
  void ShowRoomUnlock(Callback callBack);
  void HideRoomUnlock();
  // "shengji" once, hidden at its end; the callback at its "showupdown".
  void ShowRoomLevelUp(Callback callBack);
  void HideRoomLevelUp();
  void SKGHandleEvent(std::string_view eventName);

  // --- template
  engine::Ref<engine::Object> panelUnlock;
  engine::Ref<engine::Object> panelLock;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Text> txtTips;
  engine::Ref<engine::Text> txtRoleCount;
  engine::Ref<engine::Text> txtMaxRoleCount;
  engine::Ref<UIRoomTagPanel> uiRoomTagPanel;
  engine::Ref<engine::UiSkeleton> skeletonLock;
  // --- state
  std::shared_ptr<DataBoatRoom> mRoom;
  Callback showUpEffect;

 protected:
  void Start() override;

 private:
  // Adds the "showupdown" listener once, as soon as the skeleton has its state: at the binding on the
  // first showing (a tile of a panel hidden in that same frame starts only when its stage comes), else
  // at the tile's start.
  void ListenToSkeleton();

  bool listening_ = false;
};

}  // namespace tv
