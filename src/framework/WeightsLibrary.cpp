/*
 * Turns the cell's text into id and weight entries once, in the constructor; drawing and lookup
 * then only read that list.
 */
#include "framework/WeightsLibrary.h"

#include <utility>

#include "framework/Log.h"
#include "framework/UtilString.h"

namespace tv {

WeightsLibrary::WeightsLibrary(std::string_view data, std::string functionName, int32_t objectId)
    : mFunctionName(std::move(functionName)), mObjectId(objectId) {
  const IntRows rows = UtilString::SplitStrToIntArr2(data, ";", ",");
  if (!rows) {
    Log::Error("权重随机配置格式错误  功能名:{0}  编号:{1}", mFunctionName, mObjectId);
    return;
  }
  for (const IntArray& row : *rows) {
    // Numbers after the second are ignored: "5,10,99" gives id 5 with weight 10.
    if (!row || row->size() < 2) continue;
    mRandoms.push_back(std::make_shared<WeightsObject>((*row)[0], (*row)[1]));
  }
}

int32_t WeightsLibrary::Random(engine::Runtime& runtime) const {
  return UtilWeights::GetRandom(mRandoms, mFunctionName, mObjectId, runtime);
}

// A linear search by id alone; the weight plays no part.
bool WeightsLibrary::Contains(int32_t id) const {
  for (const auto& entry : mRandoms)
    if (entry->GetId() == id) return true;
  return false;
}

}  // namespace tv
