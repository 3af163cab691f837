#pragma once
// The jumps from anywhere into a feature of the lobby, and the guides that point at what to tap there
// (static, no state). Main loop only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ConfigAdventure.h"
#include "data/ConfigEnums.h"
#include "framework/GameEnums.h"
#include "lobby/EShopGoods.h"

namespace tv {

class MainStage;

class JumpManager {
 public:
  JumpManager() = delete;

  // What a jump runs once it has arrived (empty: none); typically opens the jump guide.
  using GuideAction = std::function<void()>;

  // A gated jump first asks its features in order (FunctionManager::IsUnlockAlert); the first locked one
  // has toasted its note and ends the jump, guide action included. Tabs switch through the lobby window;
  // the guide action runs at once after the rest (the port jumps: once the camera has arrived).

  // The current main stage (the progress index), then as the stage form.
  static void Jump_MainStage(GuideAction guide = {});
  // The main-stage row of that id, taken no further than the progress: the stage at min(row index,
  // progress). An id without a row does nothing (logged).
  static void Jump_MainStage(int32_t stageId, GuideAction guide);
  // The Sail tab, then the strip's challenge of the stage (its details unless the strip is moving).
  static void Jump_MainStage(const std::shared_ptr<MainStage>& stage, GuideAction guide);
  // The Sail tab.
  static void Jump_Sailing(GuideAction guide = {});
  // The Crew tab.
  static void Jump_Crew(GuideAction guide = {});
  // The Sail tab, then the formation window on the main formation.
  static void Jump_Formation(GuideAction guide = {});
  // The jump of a battle task condition [type, target, kind, sub kind]: with three cells kind 1 the
  // adventure, 2 the current main stage with its challenge guide, 4 the trials; with four cells kind 3
  // the dungeon of the sub kind; any other kind nothing; without a kind the adventure.
  static void Jump_Battle(const std::vector<int32_t>& condition);
  // After the adventure feature: the Adventure tab.
  static void Jump_Adventure(GuideAction guide = {});
  // The port jumps: each asks the port feature first (its locked note ends the jump), then opens the
  // Town tab. Jump_Port runs the guide at once; the others move the port camera to the building and hold
  // the building and the guide until the camera has arrived (a later focus drops them).
  static void Jump_Port(GuideAction guide = {});
  // After the shop's feature: the shop window on that panel.
  static void Jump_Shop(EShopGoods panel, GuideAction guide = {});
  // After the daily-task feature: the daily and weekly task window.
  static void Jump_RegularTask(GuideAction guide = {});
  // After the adventure and the crew trials features: the Adventure tab, then the trials window.
  static void Jump_Adventure_Trails(GuideAction guide = {});
  // dungeonType: a dungeon type of the dungeon table (a jump row's parameters). After the adventure
  // feature and the type's own one: the Adventure tab, then the type's dungeon choice.
  static void Jump_Adventure_Copy(int32_t dungeonType, GuideAction guide = {});
  static void Jump_PortBuilding(EPortBuilding building, GuideAction guide = {});
  // On arrival: an idle building opens its menu and points at the upgrade button; a finished build points
  // at its mark on the map; a build still under way gets nothing.
  static void Jump_PortBuilding_Upgrade(EPortBuilding building);
  // As Jump_PortBuilding_Upgrade after the building's own feature (museum 11, dormitory 10, shipyard 12),
  // except that an idle building points at its function button, or at upgrading while its level is 0.
  static void Jump_PortBuilding_Function(EPortBuilding building);

  // The guides: each shows the jump guide on its click paths; nothing without a window manager or a
  // guide window.
  // The treasure box of the sailing screen (kSailingBoxPath).
  static void Guide_Sailing_OpenBox();
  // The challenge button of the main-stage details.
  static void Guide_MainStage_Battle();
  // The lobby's main-task panel, then the task detail's confirm button.
  static void Guide_MainTask();
  // The first crew card of the crew list, then the crew detail's level-up or star-up button.
  static void Guide_Crew_UpLevel();
  static void Guide_Crew_UpStar();
  // The adventure hall's entry of that dungeon type, or of the trials.
  static void Guide_Adventure_Copy(int32_t dungeonType);
  static void Guide_Adventure_Trails();
  // The item popup's way to where an item comes from, by the access row's jumpId: 1, 3 and 7 the
  // dungeon of the row's parameters, 2 the main stages, 4 sailing with the box guide, 5 the crew, 6 the
  // shop's diamonds (item 2) or crew boxes, 8 the trials, 9 the bakery, 10 the bank, 11 the trading
  // post's function. Other ids do nothing.
  static void JumpByAccess(const ConfigJump& jump, int32_t propId);
  static constexpr const char* kSailingBoxPath[] = {"UI", "UISailingWindow", "Content/boxContent/btnBox"};
  // The formation window's confirm button (kFormationFastPath).
  static void Guide_Formation_Fast();
  static constexpr const char* kFormationFastPath[] = {"UI", "UIFormationWindow",
                                                       "Content/panelBottom/btnConfirm"};
  // Collecting the building's output on the port map: the one click path "PORT",
  // "ViewRect/Canvas/buildings/" + the building's member name + "/imgResBg".
  static void Guide_PortBuilding_CollectRes(EPortBuilding building);
  // The click path of Guide_PortBuilding_CollectRes.
  static std::vector<std::string> PortBuildingCollectResPath(EPortBuilding building);
  // Points at the finished-build mark of the building on the port map.
  static void Guide_PortBuilding_EnterUpgrade(EPortBuilding building);
  // Point at the building menu's upgrade and function buttons.
  static void Guide_PortBuilding_Upgrade();
  static void Guide_PortBuilding_Function();
};

}  // namespace tv
