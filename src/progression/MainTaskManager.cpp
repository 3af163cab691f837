/*
 * Judges a main-line task by its table position against the last claimed one.
 */
#include "progression/MainTaskManager.h"

#include "data/ConfigTables.h"
#include "framework/Log.h"

namespace tv {

bool MainTaskManager::IsComplete(int32_t taskId) const {
  const ConfigTables* tables = ConfigTables::Current();
  const auto row = tables ? tables->mainTaskList.GetConfig(taskId) : nullptr;
  if (!row) {
    Log::Error("[主线任务] 任务Id:{0}不存在", taskId);
    return false;
  }
  // With row 4 claimed last, rows 0 to 4 are complete and row 5 is not.
  return mainTask->m_doneTask && mainTask->m_doneTask->index >= row->index;
}

}  // namespace tv
