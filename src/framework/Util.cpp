/*
 * Stateless helpers for display text, weighted draws, reward rows, file digests and layout. Random
 * draws come from the runtime passed in, and reward names come through the rewardWordOf hook,
 * which has to be installed before names can be found. The reward-row functions work on copies and
 * return the result, so a caller has to keep the returned value. Counts are added with 32-bit
 * wrap-around, and the file digest overloads narrow step by step from a path to bytes to the
 * shared provider.
 */
#include "framework/Util.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "framework/Log.h"
#include "framework/Utf16.h"
#include "framework/UtilTime.h"

namespace tv {
namespace {

// The original's 32-bit sums: added in 64 bits, then narrowed the way its unchecked arithmetic wraps.
int32_t Sum32(std::span<const int32_t> values) {
  int64_t sum = 0;
  for (const int32_t v : values) sum += v;
  return static_cast<int32_t>(sum);
}

// Adds as unsigned because signed overflow is undefined: 2147483647 + 1 becomes -2147483648.
int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The -1 for a character that is no digit lets HexToColor turn the whole pair into 0.
int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// A row that can take part in a merge: present, with an id and a count.
bool IsRewardRow(const IntArray& row) {
  return row && row->size() >= 2;
}

// Index 1 is the count and is left out of the comparison. [5,2,7] matches [5,9,7], but [5,2] does
// not match [5,2,7] because the lengths differ.
bool SameButCount(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (i != 1 && a[i] != b[i]) return false;
  return true;
}

}  // namespace

std::string Util::GetShowNum(int64_t number, bool round, int32_t n) {
  // Negative numbers of any size also leave here, written in full.
  if (number < 1000) return std::to_string(number);
  int32_t power = 3;
  const char* unit = "k";
  // The unit is chosen from the exact number before any rounding: 999999 is still k and 1000000 is
  // the first M.
  if (number > 999'999'999'999) {
    power = 12;
    unit = "T";
  } else if (number > 999'999'999) {
    power = 9;
    unit = "B";
  } else if (number > 999'999) {
    power = 6;
    unit = "M";
  }
  const Decimal quotient = Decimal(number).DivideByPowerOfTen(power);
  const Decimal shown = round ? quotient.RoundHalfEven(n) : CutDecimalWithN(quotient, n);
  return shown.ToString() + unit;
}

Decimal Util::CutDecimalWithN(const Decimal& value, int32_t n) {
  // Written out, a value with at least n decimals is cut there; one with fewer is padded with zeros.
  if (value.Scale() > 0 && value.Scale() >= n) return value.Truncate(n);
  return value.PadScale(n);
}

int32_t Util::DoubleToInt(double value) {
  // NaN has to go first: it fails both limit comparisons below and would reach the cast, which is
  // undefined for it.
  if (std::isnan(value)) return 0;
  const double rounded = std::round(value);
  // The limits are tested while the value is still a double, since casting an out-of-range double
  // is undefined.
  if (rounded <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (rounded >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(rounded);
}

engine::Color Util::HexToColor(std::string_view hex) {
  std::u16string text = Utf16::FromUtf8(hex);
  if (!text.empty() && text.front() == u'#') text.erase(0, 1);
  const auto channel = [&](size_t pair, float missing) {
    // Half a pair counts as missing. After the # is dropped, "#FF8" gives red 255/255, while green
    // and blue fall back to 0 and alpha to 1.
    if (text.size() < pair * 2 + 2) return missing;
    const int high = HexDigit(text[pair * 2]);
    const int low = HexDigit(text[pair * 2 + 1]);
    if (high < 0 || low < 0) return 0.0f;
    return static_cast<float>(high * 16 + low) / 255.0f;
  };
  return {channel(0, 0.0f), channel(1, 0.0f), channel(2, 0.0f), channel(3, 1.0f)};
}

// Within one second, the random part alone tells two ids apart.
std::string Util::GetUniqueIdNumber(engine::Runtime& runtime) {
  return std::to_string(UtilTime::GetLocalTime(runtime)) +
         std::to_string(runtime.GetRandom().Range(10'000'000, 99'999'999));
}

std::string Util::GetRewardWordTip(int32_t id, int32_t count) {
  std::string name;
  int32_t quality = 0;
  // The hook is tested first because calling an empty std::function throws.
  if (const std::optional<RewardWord> word = rewardWordOf ? rewardWordOf(id) : std::nullopt) {
    name = word->name;
    quality = word->quality;
  }
  // A missing name is logged but does not stop the line: without a row, quality stays 0 and the
  // text shows empty brackets with the count.
  if (name.empty()) Log::Error("错误：未找到道具,id" + std::to_string(id));

  const char* opening = nullptr;
  const char* middle = "]</color> <color=#F7B289FF>x";
  switch (quality) {
    case 0:
    case 1:
      opening = "<color=#F7B289FF>[";
      break;
    case 2:
      opening = "<color=#32A3CFFF>[";
      break;
    case 3:
      opening = "<color=#C64ED8FF>[";
      break;
    case 4:
      opening = "<color=#EBAF45FF>[";
      middle = "]</color> <color=#F7B289FF>x ";
      break;
    default:
      return "";
  }
  return opening + name + middle + std::to_string(count) + "</color>";
}

// With rates {10, 30, 60} and r = 10, the running sum 10 does not exceed r but 40 does, so index 1
// is picked; r = 9 picks index 0. A total above the sum leaves room for no pick: with total 200,
// draws from 100 up return -1. Empty rates also return -1.
int32_t Util::GetRandomIndexFromRates(std::span<const int32_t> rates, int32_t total,
                                      engine::Runtime& runtime) {
  const int32_t sum = Sum32(rates);
  const int64_t r = runtime.GetRandom().Range(0, total == 0 ? sum : total);
  int64_t running = 0;
  for (size_t i = 0; i < rates.size(); ++i) {
    running += rates[i];
    if (running > r) return static_cast<int32_t>(i);
  }
  return -1;
}

// Rates {1, 2} give 33.33 and 66.67. Each share is rounded by itself, so the results need not add
// up to 100: {1, 1, 1} gives three times 33.33.
std::vector<float> Util::RatesToPer(std::span<const int32_t> rates) {
  const int32_t sum = Sum32(rates);
  std::vector<float> percentages;
  percentages.reserve(rates.size());
  for (const int32_t rate : rates) {
    if (sum == 0) {
      percentages.push_back(0.0f);
      continue;
    }
    const float share = static_cast<float>(rate) * 100.0f / static_cast<float>(sum);
    // Two decimals through ×100 in double, halves to even (nearbyint in the default rounding mode).
    percentages.push_back(static_cast<float>(std::nearbyint(static_cast<double>(share) * 100.0) / 100.0));
  }
  return percentages;
}

// The upper bound is excluded, so with min 0, max 100 and target 30 the draws 0 to 29 succeed and
// a target of 100 always does.
bool Util::RandomCalculate(int32_t min, int32_t max, int32_t target, engine::Runtime& runtime) {
  return runtime.GetRandom().Range(min, max) < target;
}

IntRows Util::combAwardArray(const IntRows& rows, const IntRows& rowsToAdd) {
  if (!rowsToAdd) return rows;
  IntRows result = rows;
  // Each row is merged into the result so far, so added rows also merge with one another: [[1,5]]
  // plus [[1,2],[2,3],[2,4]] gives [[1,7],[2,7]].
  for (const IntArray& row : *rowsToAdd) result = combAwardArray(result, row);
  return result;
}

IntRows Util::combAwardArray(const IntRows& rows, const IntArray& row) {
  if (!IsRewardRow(row)) return rows;
  if (rows) {
    for (size_t i = 0; i < rows->size(); ++i) {
      const IntArray& existing = (*rows)[i];
      if (!IsRewardRow(existing) || !SameButCount(*existing, *row)) continue;
      // The copy is made once a match is found, and the count is changed in the copy; existing
      // still refers to the caller's row.
      IntRows result = rows;
      std::vector<int32_t>& merged = *(*result)[i];
      merged[1] = WrappingAdd(merged[1], (*row)[1]);
      return result;
    }
  }
  return addToIntArr2(rows, row);
}

// Appends without checking the row, even a none row; combAwardArray filters before it calls this.
IntRows Util::addToIntArr2(const IntRows& rows, const IntArray& row) {
  std::vector<IntArray> result = rows.value_or(std::vector<IntArray>{});
  result.push_back(row);
  return result;
}

// Compares the id alone, unlike combAwardArray: [[5,1,7],[5,2,9]] becomes [[5,3,7]]. None stays
// none, while a list whose rows are all skipped becomes an empty list.
IntRows Util::MergeSameProp(const IntRows& rows) {
  if (!rows) return rows;
  std::vector<IntArray> merged;
  for (const IntArray& row : *rows) {
    if (!row || row->size() < 2) continue;
    const auto same = std::find_if(merged.begin(), merged.end(),
                                   [&row](const IntArray& kept) { return kept->front() == row->front(); });
    if (same == merged.end())
      merged.push_back(row);
    else
      (**same)[1] = WrappingAdd((**same)[1], (*row)[1]);
  }
  return merged;
}

bool Util::IsMobile(const engine::Runtime& runtime) {
  const engine::PlatformKind kind = runtime.Platform();
  return kind == engine::PlatformKind::Android || kind == engine::PlatformKind::IPhone;
}

bool Util::IsEditor(const engine::Runtime& runtime) {
  const engine::PlatformKind kind = runtime.Platform();
  return kind == engine::PlatformKind::WindowsEditor || kind == engine::PlatformKind::MacEditor;
}

// The desktop editors are not counted here; they answer to IsEditor.
bool Util::IsPC(const engine::Runtime& runtime) {
  const engine::PlatformKind kind = runtime.Platform();
  return kind == engine::PlatformKind::WindowsPlayer || kind == engine::PlatformKind::MacPlayer;
}

void Util::CreateFileDir(const std::string& filePath) {
  const std::filesystem::path folder = std::filesystem::path(filePath).parent_path();
  // A bare file name has no folder part, so there is nothing to create. Folders that already exist
  // are no error.
  if (!folder.empty()) std::filesystem::create_directories(folder);
}

const Util::Md5Provider Util::mMd5Provider{};

std::string Util::Md5Provider::ComputeHash(std::span<const uint8_t> bytes) const {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1)
    throw std::runtime_error("MD5 failed");
  // Each byte gives two digits, high half first, so the 16-byte digest becomes 32 characters.
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    hex += kDigits[digest[i] >> 4];
    hex += kDigits[digest[i] & 0x0F];
  }
  return hex;
}

std::string Util::CalcFileMd5(const Md5Provider& provider, std::span<const uint8_t> bytes) {
  return provider.ComputeHash(bytes);
}

std::string Util::CalcFileMd5(std::span<const uint8_t> bytes) {
  return CalcFileMd5(mMd5Provider, bytes);
}

std::string Util::CalcFileMd5(const std::string& filePath) {
  std::error_code error;
  // The error_code overload does not throw on a file system error, so such a path takes the same
  // logged branch as a missing file or a folder.
  if (!std::filesystem::is_regular_file(filePath, error)) {
    engine::Log::Error("文件未找到，filePath = " + filePath);
    throw std::runtime_error("Could not find file '" + filePath + "'");
  }
  std::ifstream file(filePath, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) throw std::runtime_error("Could not read file '" + filePath + "'");
  return CalcFileMd5(bytes);
}

void Util::SetAlphaZero(engine::Graphic& graphic) {
  SetPictureAlpha(graphic, 0.0f);
}

// Reads the colour, replaces its alpha and writes it back, so red, green and blue are kept. Alpha
// is passed on without a limit.
void Util::SetPictureAlpha(engine::Graphic& graphic, float alpha) {
  engine::Color color = graphic.GetColor();
  color.a = alpha;
  graphic.SetColor(color);
}

namespace {

// An inactive object ends the walk for its whole subtree. A transform that is not a rectangle is
// not rebuilt itself, but its children are still visited.
void RebuildActiveBelow(engine::Transform& transform) {
  if (!transform.GetObject().IsActiveInTree()) return;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform)) engine::Layout::RebuildNow(*rect);
  for (size_t i = 0; i < transform.ChildCount(); ++i) RebuildActiveBelow(*transform.GetChild(i));
}

}  // namespace

// The given rectangle is rebuilt without the active check that applies to everything below it.
void Util::ForceRefresh(engine::RectTransform& rect) {
  engine::Layout::RebuildNow(rect);
  for (size_t i = 0; i < rect.ChildCount(); ++i) RebuildActiveBelow(*rect.GetChild(i));
}

// Interpolates along both legs, then between the two points found. The curve starts at from and
// ends at to but is merely pulled towards middle: for x values 0, 10, 0 and w = 0.25 the legs give
// 2.5 and 7.5, and the result is 3.75.
engine::Vector3 Util::BezierCurve(engine::Vector3 from, engine::Vector3 middle, engine::Vector3 to, float w) {
  const float t = std::clamp(w, 0.0f, 1.0f);
  const auto lerp = [t](engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  };
  return lerp(lerp(from, middle), lerp(middle, to));
}

}  // namespace tv
