/*
 * Cuts a table text into cells once and converts a cell only when a getter asks for it. The
 * constructor copies the text, reads the header and passes each later line to AddLine, which
 * stores offsets into that copy. Accepted rows all have the header's width, so a cell is found by
 * arithmetic alone. The getters by name go through Cell, which checks the row and finds the column
 * through the lookup memo; numbers and flags are then read from the raw cell, texts and lists from
 * Converted. A converted view may point into the caller's scratch string, so scratch has to
 * outlive it.
 */
#include "data/CSV.h"

#include <algorithm>
#include <cstring>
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
  // A name made only of trimmed characters becomes an empty name; the constructor still counts it
  // as a column.
  if (first == std::string_view::npos) return {};
  const size_t last = name.find_last_not_of(kHeadTrim);
  return name.substr(first, last - first + 1);
}

// The range from TAB to CR also takes in LF, vertical tab and form feed. Unlike std::isspace, the
// test does not depend on the locale.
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
  // Blank text and a sign with no digits are unparsable here, not 0.
  if (text.empty()) return std::nullopt;
  // The sum is 64 bits wide and checked after each digit, so it is at most 4294967295 before the
  // next step and times ten plus nine still fits. "4294967295" is accepted; "4294967296" gives
  // none at its last digit.
  uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
    if (value > std::numeric_limits<uint32_t>::max()) return std::nullopt;
  }
  // "-0" gives 0, while "-5" gives none and does not wrap to a large number.
  if (negative && value != 0) return std::nullopt;
  return static_cast<uint32_t>(value);
}

// One search call per line beats a byte loop on long texts.
size_t CountLineFeeds(std::string_view text) {
  size_t count = 0;
  for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) ++count;
  return count;
}

// The separators of the list getters.
bool IsListSeparator(char c) {
  return c == '|' || c == ';' || c == '=' || c == ',';
}
bool IsTextListSeparator(char c) {
  return c == '|' || c == ';' || c == '=';
}

// At most the number of parts ForEachPart gives.
template <class Separator>
size_t PartBound(std::string_view text, Separator isSeparator) {
  // Counts the separators plus one, empty parts included, so a reserve made from it is never too
  // small. "1||2" gives 3, while ForEachPart passes on only two parts.
  if (text.empty()) return 0;
  size_t parts = 1;
  for (const char c : text)
    if (isSeparator(c)) ++parts;
  return parts;
}

// Splits where isSeparator holds, dropping empty parts.
template <class Separator, class F>
void ForEachPart(std::string_view text, Separator isSeparator, F&& part) {
  size_t start = 0;
  // The loop runs one step past the end so that a last part with no separator behind it is passed
  // on too. For "1|2;" the parts come at i = 1 and i = 3, and at i = 4 nothing is left.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !isSeparator(text[i])) continue;
    if (i > start) part(text.substr(start, i - start));
    start = i + 1;
  }
}

// The search is for a substring, so "10" and "TRUE" are true, while "0", "2" and an empty cell are
// false.
bool ContainsFlagText(std::string_view raw) {
  std::string lower(raw);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower.find("true") != std::string::npos || lower.find('1') != std::string::npos;
}

}  // namespace

std::string CSV::Row::ToString() const {
  std::string out = "[line]";
  for (const std::string_view value : values) {
    out += value;
    out += ',';
  }
  return out;
}

CSV::CSV(std::string_view text, char separator) : mText(text) {
  const size_t size = mText.size();
  size_t lineEnd = mText.find('\n');
  if (lineEnd == std::string::npos) lineEnd = size;
  const std::string_view header = std::string_view(mText).substr(0, lineEnd);
  size_t cellStart = 0;
  while (true) {
    const size_t cellEnd = header.find(separator, cellStart);
    // For the last name cellEnd is npos, and substr cuts the oversized length at the header's end.
    // An empty text therefore still gives one column, with an empty name.
    mHeadNames.emplace_back(TrimHead(header.substr(cellStart, cellEnd - cellStart)));
    if (cellEnd == std::string_view::npos) break;
    cellStart = cellEnd + 1;
  }
  // Room for every line at the header's width, so the cells are not moved while they are added. Each
  // kept cell but a line's last is followed by a separator, which bounds the room by the text's size.
  const size_t width = mHeadNames.size();
  const size_t lines = CountLineFeeds(mText);
  mCells.reserve(std::min(lines * width, size + width));
  // The line after the last LF is a line too, so a text ending in LF ends with an empty one.
  while (lineEnd < size) {
    // lineEnd is the position of an LF whenever the loop is entered. After a final LF, lineStart
    // equals the text's size, which find accepts, and the line passed on is empty.
    const size_t lineStart = lineEnd + 1;
    lineEnd = mText.find('\n', lineStart);
    if (lineEnd == std::string::npos) lineEnd = size;
    AddLine(lineStart, lineEnd, separator);
  }
}

// Cells are added as they are found and taken back when the count turns out wrong. mCells thus
// holds exactly mRowNum times width cells after each call, which CellText relies on.
void CSV::AddLine(size_t lineStart, size_t lineEnd, char separator) {
  const size_t width = mHeadNames.size();
  const size_t first = mCells.size();
  size_t cellStart = lineStart;
  while (true) {
    // Testing before the push stops at the first surplus cell without scanning the rest of a long
    // line.
    if (mCells.size() - first == width) {  // one cell more than the header has
      mCells.resize(first);
      return;
    }
    // The search length ends at lineEnd, so a separator of the next line is never taken. An empty
    // line finds none and yields one empty cell.
    const void* found = std::memchr(mText.data() + cellStart, separator, lineEnd - cellStart);
    const size_t cellEnd =
        found ? static_cast<size_t>(static_cast<const char*>(found) - mText.data()) : lineEnd;
    mCells.push_back({cellStart, cellEnd - cellStart});
    if (!found) break;
    cellStart = cellEnd + 1;
  }
  // A short line ends up here: under a header of three names, a line with two cells has both
  // removed again.
  if (mCells.size() - first != width) {
    mCells.resize(first);
    return;
  }
  ++mRowNum;
}

// The caller has to check row and column first. With a width of 3, row 2 and column 1 lead to cell
// 7.
inline std::string_view CSV::CellText(size_t row, size_t column) const {
  const CellSpan& cell = mCells[row * mHeadNames.size() + column];
  return std::string_view(mText.data() + cell.offset, cell.size);
}

CSV::Row CSV::GetRow(int32_t row) const {
  Row out;
  if (row < 0 || row >= mRowNum) return out;
  for (size_t column = 0; column < mHeadNames.size(); ++column)
    out.values.push_back(CellText(static_cast<size_t>(row), column));
  return out;
}

int32_t CSV::GetNameIndex(std::string_view name) const {
  for (size_t i = 0; i < mHeadNames.size(); ++i)
    if (mHeadNames[i] == name) return static_cast<int32_t>(i);
  return -1;
}

// Steps count the lookups made since the row number last changed. If row 0 is read by "id" and
// then "name", both are searched and stored as steps 0 and 1; row 1 then needs one comparison for
// each. Reading the same row again without another in between keeps counting upwards, which costs
// searches but gives the same columns.
inline int32_t CSV::ColumnOf(int32_t row, std::string_view name) const {
  if (row != mLookupRow) {
    mLookupRow = row;
    mLookupStep = 0;
  }
  const size_t step = mLookupStep++;
  // The stored name is compared as well, so reading in another order cannot return a wrong column.
  if (step < mLookups.size() && mLookups[step].name == name) return mLookups[step].column;
  return SearchAndRemember(step, name);
}

int32_t CSV::SearchAndRemember(size_t step, std::string_view name) const {
  // A missing name is remembered too, as -1, which saves searching the whole header again for it
  // on each row.
  const int32_t column = GetNameIndex(name);
  if (step < mLookups.size())
    mLookups[step] = Lookup{std::string(name), column};
  else
    mLookups.push_back(Lookup{std::string(name), column});
  return column;
}

inline std::optional<std::string_view> CSV::Cell(int32_t row, std::string_view name) const {
  // The row is checked before the lookup, so a request for an absent row leaves the memo's step
  // count alone.
  if (row < 0 || row >= mRowNum) return std::nullopt;
  const int32_t column = ColumnOf(row, name);
  if (column < 0) return std::nullopt;
  return CellText(static_cast<size_t>(row), static_cast<size_t>(column));
}

inline std::optional<std::string_view> CSV::Cell(int32_t row, int32_t column) const {
  if (row < 0 || row >= mRowNum || column < 0 || static_cast<size_t>(column) >= mHeadNames.size())
    return std::nullopt;
  return CellText(static_cast<size_t>(row), static_cast<size_t>(column));
}

std::string_view CSV::ConvertText(std::string_view raw, std::string& scratch) {
  std::string_view text = raw;
  if (raw.find('\\') != std::string_view::npos) {  // a "\n" to replace starts with a backslash
    scratch.clear();
    scratch.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
      // Only a backslash directly before an "n" is replaced. A backslash at the very end, or
      // before another character, is kept as it is.
      if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
        scratch.push_back('\n');
        ++i;
      } else {
        scratch.push_back(raw[i]);
      }
    }
    text = scratch;
  }
  // Quotes go before CRs, so the closing quote of a quoted last cell on a CR LF line survives.
  const size_t first = text.find_first_not_of('"');
  // A cell that is empty or holds nothing but quotes ends here as empty text.
  if (first == std::string_view::npos) return {};
  // The cell "ab" in quotes with a CR behind it loses its first quote here. Its last character is
  // the CR, so no trailing quote is removed, and once the CR is gone the result is ab followed by
  // one quote.
  text.remove_prefix(first);
  text.remove_suffix(text.size() - (text.find_last_not_of('"') + 1));
  const size_t last = text.find_last_not_of('\r');
  text.remove_suffix(last == std::string_view::npos ? text.size() : text.size() - (last + 1));
  return text;
}

std::string CSV::ConvertText(std::string_view raw) {
  std::string scratch;
  // The result has to be copied, because the view may point into scratch, which ends with this
  // call.
  return std::string(ConvertText(raw, scratch));
}

inline std::optional<std::string_view> CSV::Converted(int32_t row, std::string_view name,
                                                      std::string& scratch) const {
  const std::optional<std::string_view> cell = Cell(row, name);
  // None stands for an absent cell, while a cell that is there but blank gives an empty text.
  if (!cell) return std::nullopt;
  return ConvertText(*cell, scratch);
}

std::string_view CSV::GetRowValue(int32_t row, std::string_view name) const {
  return Cell(row, name).value_or(std::string_view());
}

void CSV::GetRowValue(int32_t row, std::string_view name, std::string& value) const {
  std::string scratch;
  if (const std::optional<std::string_view> text = Converted(row, name, scratch))
    value.assign(*text);
  else
    value.clear();
}

void CSV::GetRowValue(int32_t row, std::string_view name, int32_t& value, int32_t defaultValue) const {
  const std::optional<std::string_view> cell = Cell(row, name);
  // With a default of 5, an absent or empty cell gives 5, "x" gives 0 and "12" gives 12. Emptiness
  // is judged on the raw cell, so one that holds only a CR does not count as empty.
  value = !cell || cell->empty() ? defaultValue : LenientNumber::ParseInt32(*cell).value_or(0);
}

void CSV::GetRowValue(int32_t row, std::string_view name, float& value) const {
  const std::optional<std::string_view> cell = Cell(row, name);
  value = cell ? LenientNumber::ParseFloat(*cell).value_or(0.0f) : 0.0f;
}

void CSV::GetRowValue(int32_t row, std::string_view name, uint32_t& value) const {
  const std::optional<std::string_view> cell = Cell(row, name);
  // The raw cell is parsed, so a CR at its end is passed over as white space, but a number in
  // quotes gives 0.
  value = cell ? ParseUInt32(*cell).value_or(0) : 0;
}

void CSV::GetRowValue(int32_t row, std::string_view name, bool& value) const {
  const std::optional<std::string_view> cell = Cell(row, name);
  value = cell && ContainsFlagText(*cell);
}

void CSV::GetRowValue(int32_t row, std::string_view name, StringList& value) const {
  // Assigning a new list first drops the old entries, also when the cell is absent.
  value = StringList();
  std::string scratch;
  if (const std::optional<std::string_view> text = Converted(row, name, scratch)) value.Parse(*text);
}

void CSV::GetRowValue(int32_t row, std::string_view name, std::vector<int32_t>& value) const {
  value.clear();
  std::string scratch;
  const std::optional<std::string_view> text = Converted(row, name, scratch);
  if (!text) return;
  value.reserve(PartBound(*text, IsListSeparator));
  // "3|x;4," gives 3 and 4. Skipped parts leave no gap, so a position in the result need not be
  // the part's position in the cell.
  ForEachPart(*text, IsListSeparator, [&](std::string_view part) {
    if (const auto number = LenientNumber::ParseInt32(part)) value.push_back(*number);
  });
}

void CSV::GetRowValue(int32_t row, std::string_view name, std::vector<float>& value) const {
  value.clear();
  std::string scratch;
  const std::optional<std::string_view> text = Converted(row, name, scratch);
  if (!text) return;
  value.reserve(PartBound(*text, IsListSeparator));
  ForEachPart(*text, IsListSeparator, [&](std::string_view part) {
    if (const auto number = LenientNumber::ParseFloat(part)) value.push_back(*number);
  });
}

void CSV::GetRowValue(int32_t row, std::string_view name, std::vector<std::string>& value) const {
  value.clear();
  std::string scratch;
  const std::optional<std::string_view> text = Converted(row, name, scratch);
  if (!text) return;
  value.reserve(PartBound(*text, IsTextListSeparator));
  // Each part is copied into its own string, since the views end with scratch. "a,b|c" gives "a,b"
  // and "c".
  ForEachPart(*text, IsTextListSeparator, [&](std::string_view part) { value.emplace_back(part); });
}

void CSV::GetRowValue(int32_t row, std::string_view name, IntRows& value) const {
  std::string scratch;
  const std::optional<std::string_view> text = Converted(row, name, scratch);
  // The test comes after conversion, so a "0" in quotes is none as well. Only the exact text
  // counts: "0,0" is split as usual.
  if (!text || text->empty() || *text == "0") {
    value.reset();
    return;
  }
  value = UtilString::SplitStrToIntArr2(*text, ";", ",");
}

void CSV::GetRowValue(int32_t row, std::string_view name, IntArray& value) const {
  std::string scratch;
  const std::optional<std::string_view> text = Converted(row, name, scratch);
  if (!text || text->empty() || *text == "0") {
    value.reset();
    return;
  }
  value = UtilString::SplitToInt(*text, ",");
}

void CSV::GetRowValue(int32_t row, std::string_view name, std::optional<std::vector<float>>& value) const {
  std::string scratch;
  const std::optional<std::string_view> text = Converted(row, name, scratch);
  if (!text || text->empty() || *text == "0") {
    value.reset();
    return;
  }
  value = UtilString::SplitToFloat(*text, ",");
}

void CSV::GetRowValue(int32_t row, int32_t column, std::string& value) const {
  const std::optional<std::string_view> cell = Cell(row, column);
  // An absent cell and one made only of quotes both give npos here and so share the empty result.
  const size_t first = cell ? cell->find_first_not_of('"') : std::string_view::npos;
  if (first == std::string_view::npos) {
    value.clear();
    return;
  }
  value = cell->substr(first, cell->find_last_not_of('"') - first + 1);
}

void CSV::GetRowValue(int32_t row, int32_t column, uint32_t& value) const {
  const std::optional<std::string_view> cell = Cell(row, column);
  value = cell ? ParseUInt32(*cell).value_or(0) : 0;
}

void CSV::PushHead(std::vector<std::string> names) {
  mHeadNames = std::move(names);
  mLookups.clear();  // the remembered columns were those of the old names
}

void CSV::PushData(std::vector<std::string> cells) {
  // Refusing a wrong width keeps the layout that AddLine sets up, where a row's cells start at row
  // times width.
  if (cells.size() != mHeadNames.size()) {
    Log::Error("CSV PushData not equal");
    return;
  }
  for (const std::string& cell : cells) {
    // The offset is the text's length before the cell is appended. Because spans hold offsets and
    // not pointers, earlier cells stay right when mText grows and moves.
    mCells.push_back({mText.size(), cell.size()});
    mText += cell;
  }
  ++mRowNum;
}

void CSV::Save(const std::filesystem::path& path) const {
  std::string text;
  const size_t width = mHeadNames.size();
  for (size_t i = 0; i < width; ++i) {
    text += mHeadNames[i];
    text += i + 1 == width ? '\n' : '\t';
  }
  for (size_t row = 0; row < static_cast<size_t>(mRowNum); ++row)
    for (size_t column = 0; column < width; ++column) {
      text += CellText(row, column);
      text += column + 1 == width ? '\n' : '\t';
    }
  // Binary mode keeps each LF a single byte on Windows, where text mode would write CR LF.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes the buffer, so an error that shows only then, such as a full disk, still
  // reaches the check below.
  if (file) file.close();
  if (!file) Log::Error("CSV Save failed: " + path.string());
}

}  // namespace tv
