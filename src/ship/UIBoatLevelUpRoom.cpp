/*
 * Draws one room tile and plays its effects on a single skeleton, skeletonLock, which serves as
 * the lock, the unlock effect and the level-up effect. InitItem must bind a room before
 * RefreshShow draws anything, and RefreshShow picks the locked or the open view from that room's
 * level. The level-up effect parks its callback in showUpEffect, and SKGHandleEvent releases it
 * when the skeleton reports its event, so the listener has to be attached before that effect
 * plays.
 */
#include "ship/UIBoatLevelUpRoom.h"

#include <string>
#include <utility>

#include "crew/CrewUi.h"
#include "data/ConfigTables.h"
#include "framework/UtilityText.h"
#include "ui/DynamicEffectManager.h"

namespace tv {

engine::FieldList UIBoatLevelUpRoom::Fields() {
  using T = UIBoatLevelUpRoom;
  return engine::FieldsOf<T>()
      .Field("panelUnlock", &T::panelUnlock)
      .Field("panelLock", &T::panelLock)
      .Field("txtLevel", &T::txtLevel)
      .Field("txtTips", &T::txtTips)
      .Field("txtRoleCount", &T::txtRoleCount)
      .Field("txtMaxRoleCount", &T::txtMaxRoleCount)
      .Field("uiRoomTagPanel", &T::uiRoomTagPanel)
      .Field("skeletonLock", &T::skeletonLock);
}

void UIBoatLevelUpRoom::Start() {
  ListenToSkeleton();
}

void UIBoatLevelUpRoom::ListenToSkeleton() {
  engine::UiSkeleton* skeleton = skeletonLock.Get();
  // Both Start and InitItem come here, so a skeleton that has no state yet is tried again by the
  // later call; the flag keeps a second listener from being added.
  if (listening_ || !skeleton || !skeleton->State()) return;
  listening_ = true;
  DynamicEffectManager::RegisterRequiredEvent(skeleton, std::string(kShowUpEvent),
                                              [this] { SKGHandleEvent(kShowUpEvent); });
}

void UIBoatLevelUpRoom::InitItem(std::shared_ptr<DataBoatRoom> room) {
  mRoom = std::move(room);
  ListenToSkeleton();
  if (UIRoomTagPanel* tags = uiRoomTagPanel.Get()) tags->InitPanel(mRoom);
}

void UIBoatLevelUpRoom::RefreshShow() {
  if (!mRoom) return;
  CrewUi::SetText(txtRoleCount, std::to_string(mRoom->GetRoomRoles().size()));
  CrewUi::SetText(txtMaxRoleCount, "/" + std::to_string(mRoom->GetMaxRoleCount()));
  CrewUi::SetColor(txtRoleCount, mRoom->IsFull() ? FULLCOLOR : UNFULLCOLOR);
  // The captain room counts as open at any level. Another room is locked at level 0 or below, so
  // level 0 shows the lock and level 1 shows "Lv.1".
  const bool locked = !mRoom->IsCaptainRoom() && mRoom->level <= 0;
  CrewUi::SetActive(panelLock, locked);
  CrewUi::SetActive(panelUnlock, !locked);
  CrewUi::SetActive(skeletonLock, locked);
  if (locked) {
    DynamicEffectManager::Play(skeletonLock.Get(), "suo_idle", false);
    const ConfigTables* tables = ConfigTables::Current();
    const int32_t opensAt = tables ? tables->boatList.GetRoomLevelUpBoatLevel(mRoom->roomIndex) : -1;
    CrewUi::SetText(txtTips, Utility::Text::Format("船只等级{0}", opensAt));
  } else {
    CrewUi::SetText(txtLevel, "Lv." + std::to_string(mRoom->IsCaptainRoom() ? 1 : mRoom->level));
  }
  const bool fullGrown = !mRoom->IsCaptainRoom() && mRoom->level == DataBoatRoom::kMaxRoomLevel;
  CrewUi::SetActive(uiRoomTagPanel, fullGrown);
  if (fullGrown) uiRoomTagPanel->RefreshTags();
}

void UIBoatLevelUpRoom::ShowRoomUnlock(Callback callBack) {
  CrewUi::SetActive(skeletonLock, true);
  DynamicEffectManager::PlaySkeletonAnimationCallBack(skeletonLock.Get(), "jiesuo",
                                                      [this, callBack = std::move(callBack)] {
                                                        // The skeleton is hidden before the callback runs,
                                                        // so whatever the callback starts finds this tile's
                                                        // effect already gone.
                                                        HideRoomUnlock();
                                                        if (callBack) callBack();
                                                      });
}

void UIBoatLevelUpRoom::HideRoomUnlock() {
  CrewUi::SetActive(skeletonLock, false);
}

void UIBoatLevelUpRoom::ShowRoomLevelUp(Callback callBack) {
  // Stored before the animation starts, so the event finds it. An empty callback also clears one
  // left by an earlier effect that did not reach its event.
  showUpEffect = std::move(callBack);
  CrewUi::SetActive(skeletonLock, true);
  DynamicEffectManager::PlaySkeletonAnimationCallBack(skeletonLock.Get(), "shengji",
                                                      [this] { HideRoomLevelUp(); });
}

void UIBoatLevelUpRoom::HideRoomLevelUp() {
  CrewUi::SetActive(skeletonLock, false);
}

void UIBoatLevelUpRoom::SKGHandleEvent(std::string_view eventName) {
  if (eventName != kShowUpEvent || !showUpEffect) return;
  // Taken before it runs: it completes the screen's queue, which must happen once per effect.
  Callback effect = std::move(showUpEffect);
  showUpEffect = nullptr;
  effect();
}

}  // namespace tv
