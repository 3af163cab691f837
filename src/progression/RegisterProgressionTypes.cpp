#include "progression/RegisterProgressionTypes.h"

#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "progression/BattlePassManager.h"
#include "progression/FunctionManager.h"
#include "progression/MainStageManager.h"
#include "progression/RegularTaskManager.h"
#include "progression/SevenTaskManager.h"
#include "progression/ShopManager.h"
#include "progression/TaskManager.h"
#include "progression/UIFunction.h"
#include "progression/UIMainStageDetailsWindow.h"
#include "progression/UIMonthCardWindow.h"
#include "ui/UIWindow.h"

namespace tv::progression {

void RegisterProgressionTypes(engine::TypeRegistry& registry) {
  RegisterClass<MainStageManager, FrameworkModule>(registry);
  RegisterClass<TaskManager, FrameworkModule>(registry);
  RegisterClass<RegularTaskManager, FrameworkModule>(registry);
  RegisterClass<SevenTaskManager, FrameworkModule>(registry);
  RegisterClass<ShopManager, FrameworkModule>(registry);
  RegisterClass<BattlePassManager, FrameworkModule>(registry);
  RegisterClass<UIMainStageDetailsWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIMonthCardWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<FunctionManager, FrameworkModule>(registry);
  RegisterClass<UIFunction, engine::Behaviour, engine::Component>(registry);
  engine::ComponentKinds::Global().DeclareFields<UIFunction>(UIFunction::Fields());
}

}  // namespace tv::progression
