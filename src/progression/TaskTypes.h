#pragma once
// The 46 condition strategies, TaskType_01 to TaskType_45 and TaskType_99, made once for
// TaskManager::TASK_TYPE_DIC. Main loop only.
#include <map>
#include <memory>

#include "progression/ETaskType.h"
#include "progression/TaskType.h"

namespace tv {

using TaskTypeDic = std::map<ETaskType, std::unique_ptr<const TaskType>>;

// One instance of each strategy under its value.
TaskTypeDic CreateTaskTypes();

}  // namespace tv
