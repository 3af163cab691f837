#pragma once
// The jumps from anywhere into a feature of the lobby (static). The port jumps and the guides are
// complete; the other jumps forward to their hooks, which the lobby's own work fills in (empty: the jump
// does nothing). Main loop only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/ConfigAdventure.h"
#include "data/ConfigEnums.h"
#include "framework/GameEnums.h"
#include "lobby/EShopGoods.h"

namespace tv {

class JumpManager {
 public:
  JumpManager() = delete;

  // What a jump runs once it has arrived (empty: none); typically opens the jump guide.
  using GuideAction = std::function<void()>;

  static void Jump_MainStage(GuideAction guide = {}) {
    if (jumpMainStageHook) jumpMainStageHook(std::move(guide));
  }
  // The main stage of that id in the main-stage table (held to the progress).
  static void Jump_MainStage(int32_t stageId, GuideAction guide) {
    if (jumpMainStageByIdHook) jumpMainStageByIdHook(stageId, std::move(guide));
  }
  static void Jump_Sailing(GuideAction guide = {}) {
    if (jumpSailingHook) jumpSailingHook(std::move(guide));
  }
  static void Jump_Crew(GuideAction guide = {}) {
    if (jumpCrewHook) jumpCrewHook(std::move(guide));
  }
  static void Jump_Formation(GuideAction guide = {}) {
    if (jumpFormationHook) jumpFormationHook(std::move(guide));
  }
  // The jump of a battle task condition [type, target, kind, sub kind]: with three cells kind 1 the
  // adventure, 2 the current main stage with its challenge guide, 4 the trials; with four cells kind 3
  // the dungeon of the sub kind; any other kind nothing; without a kind the adventure.
  static void Jump_Battle(const std::vector<int32_t>& condition);
  static void Jump_Adventure(GuideAction guide = {}) {
    if (jumpAdventureHook) jumpAdventureHook(std::move(guide));
  }
  // The port jumps: each asks the port feature first (its locked note ends the jump), then opens the
  // Town tab. Jump_Port runs the guide at once; the others move the port camera to the building and hold
  // the building and the guide until the camera has arrived (a later focus drops them).
  static void Jump_Port(GuideAction guide = {});
  // After the shop's feature: the shop window on that panel.
  static void Jump_Shop(EShopGoods panel, GuideAction guide = {});
  // After the daily-task feature: the daily and weekly task window.
  static void Jump_RegularTask(GuideAction guide = {});
  static void Jump_Adventure_Trails(GuideAction guide = {}) {
    if (jumpAdventureTrailsHook) jumpAdventureTrailsHook(std::move(guide));
  }
  // dungeonType: a dungeon type of the dungeon table (a jump row's parameters).
  static void Jump_Adventure_Copy(int32_t dungeonType, GuideAction guide = {}) {
    if (jumpAdventureCopyHook) jumpAdventureCopyHook(dungeonType, std::move(guide));
  }
  static void Jump_PortBuilding(EPortBuilding building, GuideAction guide = {});
  // On arrival: an idle building opens its menu and points at the upgrade button; a finished build points
  // at its mark on the map; a build still under way gets nothing.
  static void Jump_PortBuilding_Upgrade(EPortBuilding building);
  // As Jump_PortBuilding_Upgrade after the building's own feature (museum 11, dormitory 10, shipyard 12),
  // except that an idle building points at its function button, or at upgrading while its level is 0.
  static void Jump_PortBuilding_Function(EPortBuilding building);

  // Points the player at the treasure box of the sailing screen: the jump guide with the one click
  // path kSailingBoxPath. Nothing without a window manager or a guide window.
  static void Guide_Sailing_OpenBox();
  // Points the player at the challenge button of the main-stage details.
  static void Guide_MainStage_Battle() {
    if (guideMainStageBattleHook) guideMainStageBattleHook();
  }
  // Points the player at taking the main task.
  static void Guide_MainTask() {
    if (guideMainTaskHook) guideMainTaskHook();
  }
  // The item popup's way to where an item comes from, by the access row's jumpId: 1, 3 and 7 the
  // dungeon of the row's parameters, 2 the main stages, 4 sailing with the box guide, 5 the crew, 6 the
  // shop's diamonds (item 2) or crew boxes, 8 the trials, 9 the bakery, 10 the bank, 11 the trading
  // post's function. Other ids do nothing.
  static void JumpByAccess(const ConfigJump& jump, int32_t propId);
  static constexpr const char* kSailingBoxPath[] = {"UI", "UISailingWindow", "Content/boxContent/btnBox"};
  // Points the player at the formation window's confirm button (kFormationFastPath). Nothing without a
  // window manager or a guide window.
  static void Guide_Formation_Fast();
  static constexpr const char* kFormationFastPath[] = {"UI", "UIFormationWindow",
                                                       "Content/panelBottom/btnConfirm"};
  // Points the player at collecting the building's output on the port map: the jump guide with the one
  // click path "PORT", "ViewRect/Canvas/buildings/" + the building's member name + "/imgResBg". Nothing
  // without a window manager or a guide window.
  static void Guide_PortBuilding_CollectRes(EPortBuilding building);
  // The click path of Guide_PortBuilding_CollectRes.
  static std::vector<std::string> PortBuildingCollectResPath(EPortBuilding building);
  // Points at the finished-build mark of the building on the port map.
  static void Guide_PortBuilding_EnterUpgrade(EPortBuilding building);
  // Point at the building menu's upgrade and function buttons.
  static void Guide_PortBuilding_Upgrade();
  static void Guide_PortBuilding_Function();

  static inline std::function<void(GuideAction)> jumpMainStageHook;
  static inline std::function<void(int32_t, GuideAction)> jumpMainStageByIdHook;
  static inline std::function<void()> guideMainStageBattleHook;
  static inline std::function<void()> guideMainTaskHook;
  static inline std::function<void(GuideAction)> jumpSailingHook;
  static inline std::function<void(GuideAction)> jumpCrewHook;
  static inline std::function<void(GuideAction)> jumpFormationHook;
  static inline std::function<void(GuideAction)> jumpAdventureHook;
  static inline std::function<void(GuideAction)> jumpAdventureTrailsHook;
  static inline std::function<void(int32_t, GuideAction)> jumpAdventureCopyHook;
};

}  // namespace tv
