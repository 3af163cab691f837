/*
 * Enters the classes for main stages, tasks, check-in, shop, month card, functions and the
 * beginner guide into the given registry, so that they can be made by class name. Modules, stage
 * conditions and interface classes share one flat list. RegisterTypes runs it after
 * RegisterGiftTypes, which holds the shop and battle pass windows, and lists the save records
 * afterwards.
 */
#include "progression/RegisterProgressionTypes.h"

#include "framework/Register.h"
#include "progression/BattlePassManager.h"
#include "progression/BeginnerManager.h"
#include "progression/FunctionManager.h"
#include "progression/MainStageManager.h"
#include "progression/MainTaskManager.h"
#include "progression/RegularTaskManager.h"
#include "progression/SevenTaskManager.h"
#include "progression/ShopManager.h"
#include "progression/TaskManager.h"
#include "progression/UIBeginnerGuideWindow.h"
#include "progression/UIFunction.h"
#include "progression/UIHandAni.h"
#include "progression/UILobbyMainTaskPanel.h"
#include "progression/UIMainStageCondition.h"
#include "progression/UIMainStageDetailsWindow.h"
#include "progression/UIMainStageNode.h"
#include "progression/UIMainStageReward.h"
#include "progression/UIMainStageWindow.h"
#include "progression/UIMainTaskDetailRewardItem.h"
#include "progression/UIMainTaskDetailWindow.h"
#include "progression/UIMonthCardWindow.h"
#include "progression/UIRegularTaskItem.h"
#include "progression/UIRegularTaskPointDetailItem.h"
#include "progression/UIRegularTaskPointItem.h"
#include "progression/UIRegularTaskRewardItem.h"
#include "progression/UIRegularTaskType.h"
#include "progression/UIRegularTaskWindow.h"
#include "progression/UISevenCheckInItem.h"
#include "progression/UISevenCheckInWindow.h"
#include "progression/UISevenTaskDay.h"
#include "progression/UISevenTaskItem.h"
#include "progression/UISevenTaskScoreItem.h"
#include "progression/UISevenTaskWindow.h"
#include "progression/UITargetAni.h"

namespace tv::progression {

void RegisterProgressionTypes(engine::TypeRegistry& registry) {
  Register<MainStageManager>(registry);
  // Each of the four stage conditions is entered as a class of its own, so a further kind of
  // condition needs its own line here besides its code.
  Register<MainStageConditionUnConditional>(registry);
  Register<MainStageConditionUserLevel>(registry);
  Register<MainStageConditionBuildingLevel>(registry);
  Register<MainStageConditionMainTask>(registry);
  Register<TaskManager>(registry);
  Register<MainTaskManager>(registry);
  // RegularTaskSave and RedDotRegularTask fetch this module through FrameworkEntry::GetModule,
  // which makes modules by class name. The entry must therefore exist before the task record is
  // loaded or saved and before the badge is counted.
  Register<RegularTaskManager>(registry);
  Register<SevenTaskManager>(registry);
  // The next two modules are fetched the same way, by RedDotShopBox and RedDotBattlePass, so they
  // too must be entered before the login counts are taken.
  Register<ShopManager>(registry);
  Register<BattlePassManager>(registry);
  Register<UIMainStageDetailsWindow>(registry);
  Register<UIMonthCardWindow>(registry);
  Register<UIMainStageWindow>(registry);
  Register<UIMainStageNode>(registry);
  Register<UIMainStageReward>(registry);
  Register<UIMainStageCondition>(registry);
  Register<UIMainTaskDetailWindow>(registry);
  Register<UIRegularTaskWindow>(registry);
  Register<UIMainTaskDetailRewardItem>(registry);
  Register<UIRegularTaskType>(registry);
  Register<UIRegularTaskItem>(registry);
  Register<UIRegularTaskRewardItem>(registry);
  Register<UIRegularTaskPointItem>(registry);
  Register<UIRegularTaskPointDetailItem>(registry);
  Register<UISevenCheckInWindow>(registry);
  Register<UISevenCheckInItem>(registry);
  Register<UISevenTaskWindow>(registry);
  Register<UISevenTaskDay>(registry);
  Register<UISevenTaskItem>(registry);
  Register<UISevenTaskScoreItem>(registry);
  Register<FunctionManager>(registry);
  Register<BeginnerManager>(registry);
  Register<UILobbyMainTaskPanel>(registry);
  Register<UIFunction>(registry);
  Register<UIBeginnerGuideWindow>(registry);
  Register<UIHandAni>(registry);
  Register<UITargetAni>(registry);
}

}  // namespace tv::progression
