#include "progression/MainTask.h"

namespace tv {

void MainTask::UpdateProgress(ETaskType eTaskType, const std::vector<int32_t>& parameters) {
  if (!HasCurrentTask()) return;
  BaseTask::UpdateProgress(eTaskType, parameters);
}

}  // namespace tv
