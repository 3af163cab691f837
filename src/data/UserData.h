#pragma once
// A save record (key UserData, 14) that no part of the game creates or registers, so nothing is ever
// stored under its key. Saved whole.
#include <cstdint>
#include <vector>

#include "data/DataStructBase.h"

namespace tv {

class UserData final : public DataStructAuto<UserData> {
 public:
  static RecordFieldList<UserData> Fields();

  void Load() override { LoadFields(); }
  EGameSaveType GetDataKey() const override { return EGameSaveType::UserData; }

  int32_t id = 0;
  std::vector<int32_t> heroList{1, 2};
  float resumeTime = 0.5f;
};

}  // namespace tv
