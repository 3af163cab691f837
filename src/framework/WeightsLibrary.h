#pragma once
// A weighted random table written in a configuration cell as "id,weight;id,weight". Built once per owning
// row and never changed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "framework/UtilWeights.h"

namespace tv {

class WeightsLibrary {
 public:
  // A text that gives no rows logs "权重随机配置格式错误  功能名:{0}  编号:{1}" and leaves the table empty;
  // rows that are none or shorter than two numbers are skipped.
  WeightsLibrary(std::string_view data, std::string functionName, int32_t objectId);

  // A weighted random id; 0 for an empty table.
  int32_t Random(engine::Runtime& runtime = engine::Runtime::Current()) const;
  bool Contains(int32_t id) const;

  std::vector<std::shared_ptr<IWeights>> mRandoms;
  std::string mFunctionName;
  int32_t mObjectId = 0;
};

}  // namespace tv
