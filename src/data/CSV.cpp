#include "data/CSV.h"

#include <fstream>
#include <limits>
#include <utility>

#include "framework/LenientNumber.h"
#include "framework/Log.h"
#include "framework/UtilString.h"

namespace tv {
namespace {

constexpr std::string_view kHeadTrim = " \t\r\n";

std::string_view TrimHead(std::string_view name) {
  const size_t first = name.find_first_not_of(kHeadTrim);
  if (first == std::string_view::npos) return {};
  const size_t last = name.find_last_not_of(kHeadTrim);
  return name.substr(first, last - first + 1);
}

bool IsAsciiWhiteSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// LenientNumber's rules for an unsigned value: white space around, an optional sign ("-" only before
// zero), digits that fit 32 bits.
std::optional<uint32_t> ParseUInt32(std::string_view text) {
  while (!text.empty() && IsAsciiWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsAsciiWhiteSpace(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
    if (value > std::numeric_limits<uint32_t>::max()) return std::nullopt;
  }
  if (negative && value != 0) return std::nullopt;
  return static_cast<uint32_t>(value);
}

// Splits on any of the separators, dropping empty parts.
template <class F>
void ForEachPart(std::string_view text, std::string_view separators, F&& part) {
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && separators.find(text[i]) == std::string_view::npos) continue;
    if (i > start) part(text.substr(start, i - start));
    start = i + 1;
  }
}

bool ContainsFlagText(std::string_view raw) {
  std::string lower(raw);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower.find("true") != std::string::npos || lower.find('1') != std::string::npos;
}

const std::string kEmpty;

}  // namespace

std::string CSV::Row::ToString() const {
  std::string out = "[line]";
  for (const std::string& value : values) {
    out += value;
    out += ',';
  }
  return out;
}

CSV::CSV(std::string_view text, char separator) {
  size_t lineStart = 0;
  bool header = true;
  while (true) {
    const size_t lineEnd = text.find('\n', lineStart);
    const std::string_view line = text.substr(
        lineStart, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - lineStart);
    if (header) {
      size_t cellStart = 0;
      while (true) {
        const size_t cellEnd = line.find(separator, cellStart);
        mHeadNames.emplace_back(TrimHead(line.substr(cellStart, cellEnd - cellStart)));
        if (cellEnd == std::string_view::npos) break;
        cellStart = cellEnd + 1;
      }
      header = false;
    } else {
      size_t cells = 1;
      for (const char c : line)
        if (c == separator) ++cells;
      if (cells == mHeadNames.size()) {
        Row& row = mRows.emplace_back();
        row.values.reserve(cells);
        size_t cellStart = 0;
        while (true) {
          const size_t cellEnd = line.find(separator, cellStart);
          row.values.emplace_back(line.substr(cellStart, cellEnd - cellStart));
          if (cellEnd == std::string_view::npos) break;
          cellStart = cellEnd + 1;
        }
      }
    }
    if (lineEnd == std::string_view::npos) break;
    lineStart = lineEnd + 1;
  }
}

int32_t CSV::GetNameIndex(std::string_view name) const {
  for (size_t i = 0; i < mHeadNames.size(); ++i)
    if (mHeadNames[i] == name) return static_cast<int32_t>(i);
  return -1;
}

const std::string* CSV::Cell(int32_t row, std::string_view name) const {
  if (row < 0 || row >= GetRowNum()) return nullptr;
  const int32_t column = GetNameIndex(name);
  if (column < 0) return nullptr;
  return &mRows[static_cast<size_t>(row)].values[static_cast<size_t>(column)];
}

const std::string* CSV::Cell(int32_t row, int32_t column) const {
  if (row < 0 || row >= GetRowNum() || column < 0 || static_cast<size_t>(column) >= mHeadNames.size())
    return nullptr;
  return &mRows[static_cast<size_t>(row)].values[static_cast<size_t>(column)];
}

std::string CSV::ConvertText(std::string_view raw) {
  std::string text;
  text.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
      text.push_back('\n');
      ++i;
    } else {
      text.push_back(raw[i]);
    }
  }
  // Quotes go before CRs, so the closing quote of a quoted last cell on a CR LF line survives.
  const size_t first = text.find_first_not_of('"');
  if (first == std::string::npos) return {};
  text.erase(0, first);
  text.erase(text.find_last_not_of('"') + 1);
  const size_t last = text.find_last_not_of('\r');
  text.erase(last == std::string::npos ? 0 : last + 1);
  return text;
}

bool CSV::Converted(int32_t row, std::string_view name, std::string& text) const {
  const std::string* cell = Cell(row, name);
  if (!cell) return false;
  text = ConvertText(*cell);
  return true;
}

const std::string& CSV::GetRowValue(int32_t row, std::string_view name) const {
  const std::string* cell = Cell(row, name);
  return cell ? *cell : kEmpty;
}

void CSV::GetRowValue(int32_t row, std::string_view name, std::string& value) const {
  if (!Converted(row, name, value)) value.clear();
}

void CSV::GetRowValue(int32_t row, std::string_view name, int32_t& value, int32_t defaultValue) const {
  const std::string* cell = Cell(row, name);
  value = !cell || cell->empty() ? defaultValue : LenientNumber::ParseInt32(*cell).value_or(0);
}

void CSV::GetRowValue(int32_t row, std::string_view name, float& value) const {
  const std::string* cell = Cell(row, name);
  value = cell ? LenientNumber::ParseFloat(*cell).value_or(0.0f) : 0.0f;
}

void CSV::GetRowValue(int32_t row, std::string_view name, uint32_t& value) const {
  const std::string* cell = Cell(row, name);
  value = cell ? ParseUInt32(*cell).value_or(0) : 0;
}

void CSV::GetRowValue(int32_t row, std::string_view name, bool& value) const {
  const std::string* cell = Cell(row, name);
  value = cell && ContainsFlagText(*cell);
}

void CSV::GetRowValue(int32_t row, std::string_view name, StringList& value) const {
  value = StringList();
  std::string text;
  if (Converted(row, name, text)) value.Parse(text);
}

void CSV::GetRowValue(int32_t row, std::string_view name, std::vector<int32_t>& value) const {
  value.clear();
  std::string text;
  if (!Converted(row, name, text)) return;
  ForEachPart(text, "|;=,", [&](std::string_view part) {
    if (const auto number = LenientNumber::ParseInt32(part)) value.push_back(*number);
  });
}

void CSV::GetRowValue(int32_t row, std::string_view name, std::vector<float>& value) const {
  value.clear();
  std::string text;
  if (!Converted(row, name, text)) return;
  ForEachPart(text, "|;=,", [&](std::string_view part) {
    if (const auto number = LenientNumber::ParseFloat(part)) value.push_back(*number);
  });
}

void CSV::GetRowValue(int32_t row, std::string_view name, std::vector<std::string>& value) const {
  value.clear();
  std::string text;
  if (!Converted(row, name, text)) return;
  ForEachPart(text, "|;=", [&](std::string_view part) { value.emplace_back(part); });
}

void CSV::GetRowValue(int32_t row, std::string_view name, IntRows& value) const {
  std::string text;
  if (!Converted(row, name, text) || text.empty() || text == "0") {
    value.reset();
    return;
  }
  value = UtilString::SplitStrToIntArr2(text, ";", ",");
}

void CSV::GetRowValue(int32_t row, std::string_view name, IntArray& value) const {
  std::string text;
  if (!Converted(row, name, text) || text.empty() || text == "0") {
    value.reset();
    return;
  }
  value = UtilString::SplitToInt(text, ",");
}

void CSV::GetRowValue(int32_t row, std::string_view name, std::optional<std::vector<float>>& value) const {
  std::string text;
  if (!Converted(row, name, text) || text.empty() || text == "0") {
    value.reset();
    return;
  }
  value = UtilString::SplitToFloat(text, ",");
}

void CSV::GetRowValue(int32_t row, int32_t column, std::string& value) const {
  const std::string* cell = Cell(row, column);
  if (!cell) {
    value.clear();
    return;
  }
  const size_t first = cell->find_first_not_of('"');
  if (first == std::string::npos) {
    value.clear();
    return;
  }
  value = cell->substr(first, cell->find_last_not_of('"') - first + 1);
}

void CSV::GetRowValue(int32_t row, int32_t column, uint32_t& value) const {
  const std::string* cell = Cell(row, column);
  value = cell ? ParseUInt32(*cell).value_or(0) : 0;
}

void CSV::PushHead(std::vector<std::string> names) {
  mHeadNames = std::move(names);
}

void CSV::PushData(std::vector<std::string> cells) {
  if (cells.size() != mHeadNames.size()) {
    Log::Error("CSV PushData not equal");
    return;
  }
  mRows.push_back(Row{std::move(cells)});
}

void CSV::Save(const std::filesystem::path& path) const {
  std::string text;
  const auto appendLine = [&](const std::vector<std::string>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
      text += cells[i];
      text += i + 1 == mHeadNames.size() ? '\n' : '\t';
    }
  };
  appendLine(mHeadNames);
  for (const Row& row : mRows) appendLine(row.values);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (file) file.close();
  if (!file) Log::Error("CSV Save failed: " + path.string());
}

}  // namespace tv
