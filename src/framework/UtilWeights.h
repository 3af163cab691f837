#pragma once
// Weighted random picks over entries that carry an id and a weight. The pick draws r from [0, total) with
// the runtime's shared generator and walks the entries subtracting weights until r turns negative.
// Main loop only.
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/Runtime.h"

namespace tv {

// One weighted entry.
class IWeights {
 public:
  virtual ~IWeights() = default;
  virtual int32_t GetId() const = 0;
  virtual int32_t GetWeights() const = 0;
};

// An entry read from a row of integers: element 0 the id, element 1 the weight.
class WeightsObject final : public IWeights {
 public:
  WeightsObject(int32_t param, int32_t weights) : mParam(param), mWeights(weights) {}
  int32_t GetId() const override { return mParam; }
  int32_t GetWeights() const override { return mWeights; }

  int32_t mParam = 0;
  int32_t mWeights = 0;
};

namespace detail {
template <class P>
concept PointerLike = requires(const P& p) {
  { *p } -> std::convertible_to<const IWeights&>;
};

template <class E>
const IWeights& AsWeights(const E& entry) {
  if constexpr (PointerLike<E>)
    return *entry;
  else
    return entry;
}
}  // namespace detail

class UtilWeights {
 public:
  // `list` is any range of entries: IWeights values, or raw or smart pointers to them (never null).
  // functionName and objectId only name the caller; the pick does not use them.
  // The picked entry's id; 0 for an empty list or when no entry is reached (every weight 0).
  template <class List>
  static int32_t GetRandom(const List& list, std::string_view functionName, int32_t objectId,
                           engine::Runtime& runtime = engine::Runtime::Current());
  // The picked entry's index; −1 for an empty list or when no entry is reached.
  template <class List>
  static int32_t GetRandomIndex(const List& list, std::string_view functionName, int32_t objectId,
                                engine::Runtime& runtime = engine::Runtime::Current());
};

template <class List>
int32_t UtilWeights::GetRandomIndex(const List& list, std::string_view /*functionName*/, int32_t /*objectId*/,
                                    engine::Runtime& runtime) {
  if (std::empty(list)) return -1;
  // Summed in 64 bits, then narrowed as the original's 32-bit sum wraps.
  int64_t sum = 0;
  for (const auto& entry : list) sum += detail::AsWeights(entry).GetWeights();
  int64_t r = runtime.GetRandom().Range(0, static_cast<int32_t>(sum));
  int32_t index = 0;
  for (const auto& entry : list) {
    r -= detail::AsWeights(entry).GetWeights();
    if (r < 0) return index;
    ++index;
  }
  return -1;
}

template <class List>
int32_t UtilWeights::GetRandom(const List& list, std::string_view functionName, int32_t objectId,
                               engine::Runtime& runtime) {
  const int32_t index = GetRandomIndex(list, functionName, objectId, runtime);
  if (index < 0) return 0;
  auto it = std::begin(list);
  std::advance(it, index);
  return detail::AsWeights(*it).GetId();
}

}  // namespace tv
