#pragma once
// The shipyard screen where the player raises the ship's level: ship level, class and box capacity, the
// rooms of the current stage, the costs and unmet conditions of the next level, and the level-up button.
// The button stays pressable and only its look tells whether a level-up would pass; a refused request
// toasts its reason. A level-up is answered by the room animations (after the new-ship celebration
// when the level starts a stage), during which the button is off.
//
// It listens to level-ups, item changes and player experience from Show to Hide only; a level-up while
// hidden shows, without animation, at the next Show. Openers from the formation screens pass a back
// action for that opening; the port opens it with a plain Show and gets none.
//
// Template fields (besides UIWindow's): panelConsumption, uIBoatLevelUpConsumption, uITopBanner,
// txtLevel, txtBoatType, imgLevelUp, txtLevelUp, txtConditions, txtBoxMax, panels (one per stage),
// panelMax, panelNormal, objUnlock, objLevelUp, skeletonUnlock, btnLevelUp, btnBack, uiRoomDetailInfo
// (paths).
#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/ConfigShip.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"
#include "framework/IEventManager.h"
#include "lobby/UITopBanner.h"
#include "ship/UIBoatLevelUpConsumptionItem.h"
#include "ship/UIBoatRoomDetailInfo.h"
#include "ship/UIBoatRoomsPanel.h"
#include "ui/UIWindow.h"

namespace tv {

class UIBoatWindow : public UIWindow {
 public:
  TV_CLASS(UIBoatWindow, UIWindow);
  static engine::FieldList Fields();

  using BackAction = std::function<void()>;  // empty: none

  static constexpr std::string_view kHullCue = "ui_ship_hull_upgrade";

  // Keeps the back action for this opening, then shows.
  void ShowWindow(BackAction callBack);
  // Tiles bound on the first showing, closing effect hidden, button on, everything refreshed, the three
  // handlers registered.
  void Show() override;
  // Handlers removed and the back action dropped.
  void Hide() override;

  void InitShow();
  void RefreshShow();
  void RefreshBoatInfo();
  void RefreshBaseInfo();
  void RefreshBtnInfo();
  void RefreshConsumption();
  void RefreshConditions();
  void RefreshLevel();
  void RefreshBoxMax();
  void RefreshBoatType();

  // The back action of this opening, when there is one, then Hide.
  void OnClickBack();
  // Asks the ship record for a level-up; a refusal toasts its reason, the top level (nothing to ask)
  // stays silent.
  void OnClickLevelUp();
  // Opens the room's detail panel.
  void ShowRoomDetail(const std::shared_ptr<DataBoatRoom>& room);

  void BoatLevelUp(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void PropChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void UserLevelUp(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);

  // Every stage panel active in the scene runs its room animation.
  void PlayAnim();
  // The closing effect: "jiesuo_down" with the unlock caption or "shengji_down" with the level-up
  // caption; the callback at its end.
  void PlayUnlockAnim(bool isUnlock, std::function<void()> callBack);
  // The level-up button on again.
  void FinishAnim();

  // The row of the ship's current level; none without a ship record or row.
  ConfigBoatList::RowPtr configBoat() const;

  // --- template
  engine::Ref<engine::Object> panelConsumption;
  engine::Ref<UIBoatLevelUpConsumptionItem> uIBoatLevelUpConsumption;
  engine::Ref<UITopBanner> uITopBanner;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Text> txtBoatType;
  engine::Ref<engine::Image> imgLevelUp;
  engine::Ref<engine::Text> txtLevelUp;
  engine::Ref<engine::Text> txtConditions;
  engine::Ref<engine::Text> txtBoxMax;
  std::vector<engine::Ref<UIBoatRoomsPanel>> panels;
  engine::Ref<engine::Object> panelMax;
  engine::Ref<engine::Object> panelNormal;
  engine::Ref<engine::Object> objUnlock;
  engine::Ref<engine::Object> objLevelUp;
  engine::Ref<engine::UiSkeleton> skeletonUnlock;
  engine::Ref<engine::Button> btnLevelUp;
  engine::Ref<engine::Button> btnBack;
  engine::Ref<UIBoatRoomDetailInfo> uiRoomDetailInfo;
  // --- state
  bool m_bFirstInit = true;
  std::vector<engine::Ref<UIBoatLevelUpConsumptionItem>> consumptionItems;
  GameEventHandler boatLevelUpHandler;
  BackAction backCallBack;

 protected:
  void Awake() override;

 private:
  void SubscribeEvent();
  void UnSubscribeEvent();
};

}  // namespace tv
