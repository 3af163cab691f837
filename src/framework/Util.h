#pragma once
// Number and colour display, weighted picks over plain integer arrays, and reward-row merging.
// Random draws use the runtime's shared generator: an integer from min up to but not including max
// (min itself for an empty range), so tests can script them. Main loop only.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "framework/Decimal.h"
#include "framework/IntArray.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace tv {

class Util {
 public:
  // --- display
  // Below 1000 the plain number; otherwise k, M, B or T with the quotient rounded (halves to even, never
  // adding decimals) or cut to n decimals (0..28): (1234, false, 1) "1.2k", (1000, true, 1) "1k".
  static std::string GetShowNum(int64_t number, bool round, int32_t n);
  // Cut (not rounded) to n decimals, and written with exactly n: 1 → 1.0, 1.59 → 1.5 (n 1).
  static Decimal CutDecimalWithN(const Decimal& value, int32_t n);
  // Nearest integer, halves away from zero; NaN gives 0 and values beyond 32 bits the nearest limit.
  static int32_t DoubleToInt(double value);
  // "#RRGGBBAA" (any prefix of it): a missing pair 0 (alpha 255), a pair that is not hexadecimal 0.
  static engine::Color HexToColor(std::string_view hex);
  // The device clock's rounded seconds followed by a random number in [10000000, 99999999).
  static std::string GetUniqueIdNumber(engine::Runtime& runtime = engine::Runtime::Current());

  // The reward as one rich-text line, "[name]" coloured by quality then "x" and the count, from the item
  // row of the id, else its crew row. No row, or a row without a name, logs "错误：未找到道具,id" + id and
  // writes an empty name (quality 0 without a row). A quality above 4 or below 0 gives "".
  static std::string GetRewardWordTip(int32_t id, int32_t count);
  // The name and quality of an item or crew id as the tables give them, for GetRewardWordTip; the data
  // layer installs it when it registers its classes. Empty, or nothing for the id: no row.
  struct RewardWord {
    std::string name;
    int32_t quality = 0;
  };
  static inline std::function<std::optional<RewardWord>(int32_t id)> rewardWordOf;

  // --- weighted picks
  // The first index whose running sum exceeds r, r drawn from [0, total) or from [0, sum) when total is 0;
  // −1 when none does.
  static int32_t GetRandomIndexFromRates(std::span<const int32_t> rates, int32_t total = 0,
                                         engine::Runtime& runtime = engine::Runtime::Current());
  // Each rate as a percentage of the sum, two decimals (halves to even); all 0 when the rates sum to 0.
  static std::vector<float> RatesToPer(std::span<const int32_t> rates);
  // A draw from [min, max) below target.
  static bool RandomCalculate(int32_t min, int32_t max, int32_t target,
                              engine::Runtime& runtime = engine::Runtime::Current());
  // Fisher-Yates from the last index down to 0, j drawn from [0, i + 1).
  template <class T>
  static void Shuffle(std::vector<T>& list, engine::Runtime& runtime = engine::Runtime::Current());

  // --- reward rows [id, count, ...]. Neither argument changes. None rows and rows shorter than two
  // numbers are never merged into and never added.
  // Every row to add merged in turn; nothing to add gives the rows back.
  [[nodiscard]] static IntRows combAwardArray(const IntRows& rows, const IntRows& rowsToAdd);
  // The first row equal to `row` in every element but the count takes its count; otherwise the row is
  // appended (a single row when there were none).
  [[nodiscard]] static IntRows combAwardArray(const IntRows& rows, const IntArray& row);
  // The rows followed by a copy of the row.
  [[nodiscard]] static IntRows addToIntArr2(const IntRows& rows, const IntArray& row);
  // Rows of one id merged into the first (its count grows, its other numbers stay), in order of first
  // appearance. None rows and rows shorter than two numbers are skipped.
  [[nodiscard]] static IntRows MergeSameProp(const IntRows& rows);

  // --- platform
  static bool IsMobile(const engine::Runtime& runtime = engine::Runtime::Current());
  static bool IsEditor(const engine::Runtime& runtime = engine::Runtime::Current());
  static bool IsPC(const engine::Runtime& runtime = engine::Runtime::Current());
  // Creates the folder holding the file and every missing folder above it.
  static void CreateFileDir(const std::string& filePath);

  // --- file digests: 32 upper-case hexadecimal digits
  // One MD5 computation; `mMd5Provider` is the shared one.
  class Md5Provider {
   public:
    std::string ComputeHash(std::span<const uint8_t> bytes) const;
  };
  static const Md5Provider mMd5Provider;
  static std::string CalcFileMd5(const Md5Provider& provider, std::span<const uint8_t> bytes);
  static std::string CalcFileMd5(std::span<const uint8_t> bytes);
  // A missing or unreadable file logs "文件未找到，filePath = " + path and raises std::runtime_error.
  static std::string CalcFileMd5(const std::string& filePath);

  // --- graphics and layout
  static void SetAlphaZero(engine::Graphic& graphic);
  static void SetPictureAlpha(engine::Graphic& graphic, float alpha);
  // Rebuilds the rectangle's layout at once, then that of every active rectangle below it, parents first.
  static void ForceRefresh(engine::RectTransform& rect);
  // The quadratic curve's point at w limited to 0..1.
  static engine::Vector3 BezierCurve(engine::Vector3 from, engine::Vector3 middle, engine::Vector3 to,
                                     float w);
};

template <class T>
void Util::Shuffle(std::vector<T>& list, engine::Runtime& runtime) {
  engine::Random& random = runtime.GetRandom();
  for (int64_t i = static_cast<int64_t>(list.size()) - 1; i >= 0; --i) {
    const int32_t j = random.Range(0, static_cast<int32_t>(i + 1));
    using std::swap;
    swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
  }
}

}  // namespace tv
