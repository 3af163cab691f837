#pragma once
// The save record of the daily and weekly tasks (key RegularTask, 19), registered with the data centre
// through `self`. It has no fields of its own: it writes and reads the centres of RegularTaskManager,
// fetched anew at each call, as
//   {"taskCenters":{"1":{"updateTime":…,"donePointTasks":"[301,302]","point":60,
//                        "tasks":{"1001":{"progress":2,"isGet":1}}},"2":{…}}}
// with every member written, zeros included, and the claimed point rewards a JSON array held as text.
// Load builds one centre per kind of the task table (in order of first appearance) and copies the
// stored kinds and tasks the tables still hold; a container of the wrong kind leaves the fresh centres
// unread. Main loop only.
#include <optional>
#include <string>

#include "data/DataStructBase.h"

namespace tv {

class RegularTaskSave final : public DataStructBase {
 public:
  // The one instance the data centre registers.
  static RegularTaskSave self;

  void Save() override;
  void Load() override;
  EGameSaveType GetDataKey() const override { return EGameSaveType::RegularTask; }

  // The text Save stores; none on a writer error (described in *error when given).
  static std::optional<std::string> ToJson(std::string* error = nullptr);
};

inline RegularTaskSave RegularTaskSave::self;

}  // namespace tv
