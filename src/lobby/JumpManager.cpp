/*
 * Carries the player to a lobby feature and then points at what to tap. A jump asks its feature
 * gates where it has them, switches the tab or opens a window, and runs its guide action last, so
 * that the guide's target has been asked for first. Missing UI, modules or windows skip their own
 * step, and outside the building jumps the guide action still runs. The building jumps finish
 * later, in a callback once the port camera has arrived. JumpByAccess and Jump_Battle translate
 * configured numbers into these jumps.
 */
#include "lobby/JumpManager.h"

#include <string>
#include <vector>

#include "adventure/DungeonDefine.h"
#include "adventure/UIAdventureHallWindow.h"
#include "adventure/UIDungeonChoiceWindow.h"
#include "adventure/UITrialsWindow.h"
#include "crew/UIRoleMainWindow.h"
#include "data/ConfigPort.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DataCenterMainStage.h"
#include "engine/core/Log.h"
#include "framework/EnumText.h"
#include "framework/FrameworkEntry.h"
#include "framework/UtilTime.h"
#include "framework/UtilityAssembly.h"
#include "lobby/UIJumpGuideWindow.h"
#include "lobby/UILobbyWindow.h"
#include "port/PortBuilding.h"
#include "port/PortManager.h"
#include "port/PortMap.h"
#include "port/PortMapBuilding.h"
#include "port/UIPortBuildingMenuWindow.h"
#include "progression/FunctionManager.h"
#include "progression/MainStageManager.h"
#include "progression/UIMainStageWindow.h"
#include "progression/UIRegularTaskWindow.h"
#include "progression/UIShopWindow.h"
#include "ship/UIFormationWindow.h"
#include "ui/UI.h"

namespace tv {
namespace {

// Each inner list is one click path. Interface paths have three cells ("UI", the window's class
// name, the path inside it); port map paths have two ("PORT" and the path).
void ShowGuide(std::vector<std::vector<std::string>> paths) {
  if (!UI::instance) return;
  if (UIJumpGuideWindow* guide = UI::instance->GetWindow<UIJumpGuideWindow>())
    guide->ShowWindow(std::move(paths));
}

// The module when its class is registered (created on first request, as everywhere); null in a world
// without it.
template <class M>
std::shared_ptr<M> Module() {
  if (!Utility::Assembly::GetType(FrameworkEntry::ModuleTypeName(M::kClassName))) return nullptr;
  return FrameworkEntry::GetModule<M>();
}

// The feature is unlocked; a locked one has toasted its note. Without the feature module nothing is locked.
bool Unlocked(EFunction function) {
  const std::shared_ptr<FunctionManager> functions = Module<FunctionManager>();
  // Asking has a visible effect, the toast, so callers ask each feature once and stop at the first
  // refusal.
  return !functions || functions->IsUnlockAlert(function);
}

// The lobby's tab switch (the Town tab shows the port map).
void OpenTab(ELobbyBtnType tab) {
  if (!UI::instance) return;
  if (UILobbyWindow* lobby = UI::instance->GetWindow<UILobbyWindow>()) lobby->ChangeMenuWindow(tab);
}
void OpenTownTab() {
  OpenTab(ELobbyBtnType::Town);
}

// Shared by both crew guides. It has to match the object names inside UIRoleMainWindow, ending in
// the item numbered 0.
constexpr const char* kFirstCrewCard = "Content/panelRole/Scroll View/Viewport/Content/UIRoleMainItem0";

// Calling an empty std::function throws std::bad_function_call, so this check is what lets the
// jumps default their guide to {}.
void Run(const JumpManager::GuideAction& guide) {
  if (guide) guide();
}

// The window, loaded on first use; null without a window manager or its template.
template <class W>
W* Window() {
  return UI::instance ? UI::instance->GetWindow<W>() : nullptr;
}

// Without a data centre or its main-stage part the progress counts as 0, so the jumps fall back to
// the stage at index 0.
int32_t CurProgress() {
  const DataCenter* centre = DataCenter::instance;
  return centre && centre->m_dataCenterMainStage ? centre->m_dataCenterMainStage->GetCurProgressIndex() : 0;
}

std::shared_ptr<MainStage> StageAt(int32_t index) {
  const std::shared_ptr<MainStageManager> stages = Module<MainStageManager>();
  return stages ? stages->GetMainStageByIndex(index) : nullptr;
}

// The raw pointer is meant for use at once. Code that runs later, such as the camera callback, has
// to ask again.
PortMap* ShownPortMap() {
  const std::shared_ptr<PortManager> port = FrameworkEntry::GetModule<PortManager>();
  return port ? port->m_portMap.Get() : nullptr;
}

PortMapBuilding* MapBuilding(EPortBuilding building) {
  PortMap* map = ShownPortMap();
  return map ? map->GetPortMapBuilding(building) : nullptr;
}

// The Town tab, then the camera to the building; `arrived` runs with the building once it is there.
void FocusBuilding(EPortBuilding building, std::function<void(PortMapBuilding&)> arrived) {
  // The tab switches before the building is looked up, so a missing map or building still leaves
  // the player on the Town tab, but `arrived` is then never called.
  OpenTownTab();
  PortMap* map = ShownPortMap();
  PortMapBuilding* target = map ? map->GetPortMapBuilding(building) : nullptr;
  if (!target) return;
  // The callback outlives this call, so it owns its copies of `building` and `arrived`; capturing
  // `target` or a reference would leave it dangling if the map changes.
  map->FocusPosition(target->GetWorldPosition(), [building, arrived = std::move(arrived)] {
    // The map may have been rebuilt while the camera moved: look the building up again.
    if (PortMapBuilding* there = MapBuilding(building)) arrived(*there);
  });
}

// On arrival of an upgrade or function jump: an idle building opens its menu and runs `idleGuide`; a
// finished build points at its mark; a build under way gets nothing.
void ArriveForBuildingMenu(PortMapBuilding& target, EPortBuilding building,
                           void (*idleGuide)(const PortBuilding&)) {
  const PortBuilding* model = target.GetPortBuilding();
  if (!model) return;
  // An end time of 0 means no build. Otherwise it is compared with the server clock in
  // milliseconds: with an end time of 5000, 4999 is still under way and 5000 is finished.
  if (model->m_upgradeEndTime == 0) {
    if (UI::instance)
      if (auto* menu = UI::instance->GetWindow<UIPortBuildingMenuWindow>()) menu->ShowWindow(target);
    // Runs after the menu is shown because the idle guides point at buttons inside that menu.
    idleGuide(*model);
  } else if (UtilTime::GetServerMSTime() >= model->m_upgradeEndTime) {
    JumpManager::Guide_PortBuilding_EnterUpgrade(building);
  }
}

}  // namespace

void JumpManager::Guide_Sailing_OpenBox() {
  ShowGuide({std::vector<std::string>(std::begin(kSailingBoxPath), std::end(kSailingBoxPath))});
}

// `parameters` matters only to ids 1, 3 and 7, and `propId` only to id 6. Id 4 passes a guide
// action and id 11 shows its own guide on arrival; the other ids arrive without one.
void JumpManager::JumpByAccess(const ConfigJump& jump, int32_t propId) {
  switch (jump.jumpId) {
    case 1:
    case 3:
    case 7:
      Jump_Adventure_Copy(jump.parameters);
      break;
    case 2:
      Jump_MainStage();
      break;
    case 4:
      Jump_Sailing(&Guide_Sailing_OpenBox);
      break;
    case 5:
      Jump_Crew();
      break;
    case 6:
      Jump_Shop(propId == 2 ? EShopGoods::diamond : EShopGoods::crewBox);
      break;
    case 8:
      Jump_Adventure_Trails();
      break;
    case 9:
      Jump_PortBuilding(EPortBuilding::Bakery);
      break;
    case 10:
      Jump_PortBuilding(EPortBuilding::Bank);
      break;
    case 11:
      Jump_PortBuilding_Function(EPortBuilding::Trading);
      break;
    default:
      break;
  }
}

void JumpManager::Guide_Formation_Fast() {
  ShowGuide({std::vector<std::string>(std::begin(kFormationFastPath), std::end(kFormationFastPath))});
}

void JumpManager::Guide_MainStage_Battle() {
  ShowGuide({{"UI", "UIMainStageDetailsWindow", "root/btnChallenge"}});
}

void JumpManager::Guide_MainTask() {
  ShowGuide({{"UI", "UILobbyWindow", "UILobbyMainTaskPanel/btnGet"},
             {"UI", "UIMainTaskDetailWindow", "imgPanel/btnConfirm"}});
}

void JumpManager::Guide_Crew_UpLevel() {
  ShowGuide({{"UI", "UIRoleMainWindow", kFirstCrewCard},
             {"UI", "UIRoleDetailWindow", "content/functionPanel/panelButton/btnLvelUp"}});
}

void JumpManager::Guide_Crew_UpStar() {
  ShowGuide({{"UI", "UIRoleMainWindow", kFirstCrewCard},
             {"UI", "UIRoleDetailWindow", "content/functionPanel/panelButton/btnStars"}});
}

// The type becomes the suffix of the entry's name, so type 3 points at UIAdventureChapterItem3.
// The number is not checked here.
void JumpManager::Guide_Adventure_Copy(int32_t dungeonType) {
  ShowGuide({{"UI", "UIAdventureHallWindow",
              "root/copyScroll/Viewport/Content/dungeonRoot/UIAdventureChapterItem" +
                  std::to_string(dungeonType)}});
}

void JumpManager::Guide_Adventure_Trails() {
  ShowGuide({{"UI", "UIAdventureHallWindow", "root/copyScroll/Viewport/Content/adventureRoot"}});
}

void JumpManager::Jump_MainStage(GuideAction guide) {
  Jump_MainStage(StageAt(CurProgress()), std::move(guide));
}

void JumpManager::Jump_MainStage(int32_t stageId, GuideAction guide) {
  const ConfigTables* tables = ConfigTables::Current();
  const auto row = tables ? tables->mainStageList.GetConfig(stageId) : nullptr;
  if (!row) {
    engine::Log::Error("JumpManager: no main stage " + std::to_string(stageId));
    return;
  }
  // The cap keeps a jump from passing the player's progress: row index 12 with progress 7 opens
  // stage 7, while row index 5 opens stage 5.
  Jump_MainStage(StageAt(std::min(row->index, CurProgress())), std::move(guide));
}

void JumpManager::Jump_MainStage(const std::shared_ptr<MainStage>& stage, GuideAction guide) {
  OpenTab(ELobbyBtnType::Sail);
  // A null stage, as StageAt gives without the stage module, skips only the challenge; the tab has
  // already switched and the guide still runs.
  if (stage)
    if (UIMainStageWindow* strip = Window<UIMainStageWindow>()) strip->HandleChallenge(stage, nullptr);
  Run(guide);
}

void JumpManager::Jump_Sailing(GuideAction guide) {
  OpenTab(ELobbyBtnType::Sail);
  Run(guide);
}

void JumpManager::Jump_Crew(GuideAction guide) {
  OpenTab(ELobbyBtnType::Crew);
  Run(guide);
}

void JumpManager::Jump_Formation(GuideAction guide) {
  OpenTab(ELobbyBtnType::Sail);
  if (UIFormationWindow* formation = Window<UIFormationWindow>())
    formation->ShowWindow(EFormationType::main, {});
  Run(guide);
}

void JumpManager::Jump_Adventure(GuideAction guide) {
  if (!Unlocked(EFunction::Adventure)) return;
  OpenTab(ELobbyBtnType::Adventure);
  Run(guide);
}

void JumpManager::Jump_Adventure_Trails(GuideAction guide) {
  // The || stops at the first locked feature, so the player sees one note at most, and the
  // adventure's comes before the trials'.
  if (!Unlocked(EFunction::Adventure) || !Unlocked(EFunction::Adventure_CrewTrials)) return;
  OpenTab(ELobbyBtnType::Adventure);
  if (UITrialsWindow* trials = Window<UITrialsWindow>()) trials->ShowWindow(nullptr);
  Run(guide);
}

void JumpManager::Jump_Adventure_Copy(int32_t dungeonType, GuideAction guide) {
  // The general gate comes first, then the type's own. IsKnownType must stay ahead of the FUNC_ID
  // lookup, since the type is used directly as the array index.
  if (!Unlocked(EFunction::Adventure)) return;
  // A type outside the table has no feature of its own; its choice window refuses it.
  if (DungeonDefine::IsKnownType(dungeonType) &&
      !Unlocked(DungeonDefine::FUNC_ID[static_cast<size_t>(dungeonType)]))
    return;
  OpenTab(ELobbyBtnType::Adventure);
  if (UIDungeonChoiceWindow* choice = Window<UIDungeonChoiceWindow>())
    choice->ShowWindow(dungeonType, nullptr);
  Run(guide);
}

void JumpManager::Jump_Battle(const std::vector<int32_t>& condition) {
  // The exact size decides which cells may be read. {type, target, 2} opens the main stage and
  // {type, target, 3, 5} opens dungeon type 5, but kind 3 without a fourth cell does nothing.
  // Every other size, the empty list included, opens the adventure.
  if (condition.size() == 3) {
    switch (static_cast<EEnterBattleType>(condition[2])) {
      case EEnterBattleType::Adventure:
        Jump_Adventure();
        break;
      case EEnterBattleType::MainStage:
        Jump_MainStage(&Guide_MainStage_Battle);
        break;
      case EEnterBattleType::Trials:
        Jump_Adventure_Trails();
        break;
      default:
        break;
    }
  } else if (condition.size() == 4) {
    if (static_cast<EEnterBattleType>(condition[2]) == EEnterBattleType::Dungeon)
      Jump_Adventure_Copy(condition[3]);
  } else {
    Jump_Adventure();
  }
}

// The building's text form is part of the object path, so Bank gives
// "ViewRect/Canvas/buildings/Bank/imgResBg". Renaming an enum member or a map object breaks the
// path.
std::vector<std::string> JumpManager::PortBuildingCollectResPath(EPortBuilding building) {
  return {"PORT", "ViewRect/Canvas/buildings/" + ToText(building) + "/imgResBg"};
}

void JumpManager::Guide_PortBuilding_CollectRes(EPortBuilding building) {
  ShowGuide({PortBuildingCollectResPath(building)});
}

void JumpManager::Guide_PortBuilding_EnterUpgrade(EPortBuilding building) {
  ShowGuide({{"PORT", "ViewRect/Canvas/buildings/" + ToText(building) + "/imgUpgraded"}});
}

void JumpManager::Guide_PortBuilding_Upgrade() {
  ShowGuide({{"UI", "UIPortBuildingMenuWindow", "panelMenu/btnUpgrade"}});
}

void JumpManager::Guide_PortBuilding_Function() {
  ShowGuide({{"UI", "UIPortBuildingMenuWindow", "panelMenu/btnFunction"}});
}

void JumpManager::Jump_Port(GuideAction guide) {
  if (!Unlocked(EFunction::Port)) return;
  OpenTownTab();
  if (guide) guide();
}

// Switches no tab: the shop is a window of its own, opened from wherever the player is.
void JumpManager::Jump_Shop(EShopGoods panel, GuideAction guide) {
  if (!Unlocked(EFunction::Shop)) return;
  if (UIShopWindow* shop = Window<UIShopWindow>()) shop->ShowWindow(panel);
  Run(guide);
}

void JumpManager::Jump_RegularTask(GuideAction guide) {
  if (!Unlocked(EFunction::DailyTask)) return;
  if (UI::instance) UI::instance->ShowWindow<UIRegularTaskWindow>();
  Run(guide);
}

void JumpManager::Jump_PortBuilding(EPortBuilding building, GuideAction guide) {
  if (!Unlocked(EFunction::Port)) return;
  // The guide moves into the callback, so it runs only on arrival and not at all when the building
  // is missing. Jump_Port, in contrast, runs its guide at once.
  FocusBuilding(building, [guide = std::move(guide)](PortMapBuilding&) {
    if (guide) guide();
  });
}

void JumpManager::Jump_PortBuilding_Upgrade(EPortBuilding building) {
  if (!Unlocked(EFunction::Port)) return;
  // `building` is captured by value because the callback runs after this function has returned.
  // `target` is the building found on arrival.
  FocusBuilding(building, [building](PortMapBuilding& target) {
    ArriveForBuildingMenu(target, building, [](const PortBuilding&) { Guide_PortBuilding_Upgrade(); });
  });
}

void JumpManager::Jump_PortBuilding_Function(EPortBuilding building) {
  if (!Unlocked(EFunction::Port)) return;
  // Only these three buildings have a feature of their own. The rest map to None, which skips the
  // second gate, so Trading, for example, needs just the port feature.
  const EFunction own = building == EPortBuilding::Museum      ? EFunction::Port_Museum_Collection
                        : building == EPortBuilding::Dormitory ? EFunction::Port_Dormitory_CrewList
                        : building == EPortBuilding::Shipyard  ? EFunction::Port_Shipyard_BoatUpgrade
                                                               : EFunction::None;
  if (own != EFunction::None && !Unlocked(own)) return;
  FocusBuilding(building, [building](PortMapBuilding& target) {
    ArriveForBuildingMenu(target, building, [](const PortBuilding& model) {
      // A model without a config row is treated like level 0 and points at the upgrade button;
      // level 1 and above point at the function button.
      if (model.m_config && model.m_config->level > 0)
        Guide_PortBuilding_Function();
      else
        Guide_PortBuilding_Upgrade();
    });
  });
}

}  // namespace tv
