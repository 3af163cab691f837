#pragma once
// The save record of the main line (key MainTask), registered with the data centre through `self`:
// {"doneTask":10020,"progress":3}, the main-task module's last claimed task (left out before the first
// claim) and the current task's stored progress (always written). Load starts from a task with nothing
// done or current and no queued or stored steps: with "doneTask" the row after it is current (none after
// the last row), without it the first task is, and nothing stored leaves the chain to MainTask::Init. A
// stored or first task without a row, or a text that does not read, leaves no current task for the run
// (logged), so the chain is not restarted over what was stored. Main loop only.
#include <optional>
#include <string>

#include "data/DataStructBase.h"

namespace tv {

class MainTaskSave final : public DataStructBase {
 public:
  // The one instance the data centre registers.
  static MainTaskSave self;

  void Save() override;
  void Load() override;
  EGameSaveType GetDataKey() const override { return EGameSaveType::MainTask; }

  // The text Save stores; none on a writer error (described in *error when given).
  static std::optional<std::string> ToJson(std::string* error = nullptr);
};

inline MainTaskSave MainTaskSave::self;

}  // namespace tv
