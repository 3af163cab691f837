#pragma once
// The save record of the seven-day tasks (key SevenTask, 23), registered with the data centre through
// `self`. It has no fields of its own: it writes and reads SevenTaskManager, fetched anew at each call, as
//   {"taskMap":{"7001":{"progress":1,"geted":true}},"score":3,"getScoreList":"[1]","getFinalList":"[1]"}
// with every member written and the claimed score ids and final days JSON arrays held as text. Load makes
// one fresh task per table row, score 0 and no claims, then copies what is stored for the ids the table
// holds; an absent key keeps its empty value and a container of the wrong kind leaves it all fresh.
// SevenTaskManager::Init must follow every Load. Main loop only.
#include <optional>
#include <string>

#include "data/DataStructBase.h"

namespace tv {

class SevenTaskSave final : public DataStructBase {
 public:
  // The one instance the data centre registers.
  static SevenTaskSave self;

  void Save() override;
  void Load() override;
  EGameSaveType GetDataKey() const override { return EGameSaveType::SevenTask; }

  // The text Save stores; none on a writer error (described in *error when given).
  static std::optional<std::string> ToJson(std::string* error = nullptr);
};

inline SevenTaskSave SevenTaskSave::self;

}  // namespace tv
