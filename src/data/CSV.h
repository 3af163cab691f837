#pragma once
// One tab-separated table text: a header of column names and the lines accepted as data rows, with the
// getters that turn a cell into the value type of the field that receives it. Built once per table while
// the tables load and dropped once the rows exist; reading never fails and never logs.
//
// Reading: the text is split on LF only; line 0 is the header, whose names are trimmed of space, TAB, CR
// and LF; every later line with exactly the header's cell count is a data row (any other line is skipped
// silently: every file ending in LF has an empty last line). Cells are never trimmed, so a CR LF line
// keeps its CR in the last cell. Row numbers count data rows only.
//
// Converted text (the text getter and every list, array and key-value target start from it): "\n" (the
// two characters) becomes a line feed, then leading quotes, then trailing quotes, then trailing CRs go.
// Numbers are read with LenientNumber: decimal, invariant, 32 bits, surrounding white space allowed.
//
// Cost: the table keeps one copy of the text and views its cells in place; no cell is copied until a
// getter converts it. Each getter finds its column by name; since every row is read by the same names
// in the same order, a lookup first tries the column the same step of the previous row's reading
// found, and searches the header only when that differs. That memo makes reading one table from two
// threads at once unsafe (tables are read on the main loop only).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/IntArray.h"
#include "framework/StringList.h"

namespace tv {

class CSV {
 public:
  // A view of one data row's cells, valid while the table lives and gets no new row.
  class Row {
   public:
    // "[line]" followed by each cell and a ",".
    std::string ToString() const;

    std::vector<std::string_view> values;
  };

  // An empty table for the writer.
  CSV() = default;
  CSV(std::string_view text, char separator);

  int32_t GetRowNum() const { return mRowNum; }
  // The first column whose name equals the text exactly; -1 when there is none.
  int32_t GetNameIndex(std::string_view name) const;
  const std::vector<std::string>& HeadNames() const { return mHeadNames; }

  // --- by row number and column name. An absent row or column gives the value noted.
  // The cell unchanged, viewed in the table; "".
  std::string_view GetRowValue(int32_t row, std::string_view name) const;
  // Converted text; "".
  void GetRowValue(int32_t row, std::string_view name, std::string& value) const;
  // The default for an absent or empty cell; a cell that does not parse gives 0, not the default.
  void GetRowValue(int32_t row, std::string_view name, int32_t& value, int32_t defaultValue) const;
  // 0 when absent or unparsable.
  void GetRowValue(int32_t row, std::string_view name, float& value) const;
  void GetRowValue(int32_t row, std::string_view name, uint32_t& value) const;
  // True when the lower-cased raw cell contains "true" or "1" anywhere.
  void GetRowValue(int32_t row, std::string_view name, bool& value) const;
  // Converted text parsed into a new list.
  void GetRowValue(int32_t row, std::string_view name, StringList& value) const;
  // Converted text split on any of "|;=,"; empty and unparsable parts are skipped.
  void GetRowValue(int32_t row, std::string_view name, std::vector<int32_t>& value) const;
  void GetRowValue(int32_t row, std::string_view name, std::vector<float>& value) const;
  // Converted text split on any of "|;=" ("," is no separator here); empty parts skipped, the rest kept.
  void GetRowValue(int32_t row, std::string_view name, std::vector<std::string>& value) const;
  // None for "0" or ""; else entries split on ";" (an empty entry stays as a none entry), each split on
  // "," into integers as the integer array does. Consumers skip the none entries.
  void GetRowValue(int32_t row, std::string_view name, IntRows& value) const;
  // None for "0" or ""; else split on "," keeping empty parts, an empty or unparsable part 0.
  void GetRowValue(int32_t row, std::string_view name, IntArray& value) const;
  void GetRowValue(int32_t row, std::string_view name, std::optional<std::vector<float>>& value) const;

  // --- by row number and column position (nothing calls these)
  // The cell with leading and trailing quotes removed, nothing else; "".
  void GetRowValue(int32_t row, int32_t column, std::string& value) const;
  // The cell parsed as an unsigned 32-bit number; 0.
  void GetRowValue(int32_t row, int32_t column, uint32_t& value) const;

  // The conversion behind every converted getter.
  static std::string ConvertText(std::string_view raw);
  // The same conversion as a view of raw, or of scratch when a "\n" had to be replaced.
  static std::string_view ConvertText(std::string_view raw, std::string& scratch);

  // --- writer (nothing calls it)
  // The header; before any row, since rows are laid out at the header's width.
  void PushHead(std::vector<std::string> names);
  // A row whose width differs from the header's is refused with the error "CSV PushData not equal".
  void PushData(std::vector<std::string> cells);
  // Header, then every row: cells separated by TAB, LF after each line, UTF-8. A failure is logged.
  void Save(const std::filesystem::path& path) const;

  // The cells of a data row; no cells for an absent row.
  Row GetRow(int32_t row) const;

 private:
  // Where a cell's bytes sit in mText.
  struct CellSpan {
    size_t offset = 0;
    size_t size = 0;
  };
  // One header search of the memo described above.
  struct Lookup {
    std::string name;
    int32_t column = -1;
  };

  // Appends a line's cells when it has the header's width.
  void AddLine(size_t lineStart, size_t lineEnd, char separator);
  std::string_view CellText(size_t row, size_t column) const;
  // The column by name through the lookup memo; -1 when there is none.
  int32_t ColumnOf(int32_t row, std::string_view name) const;
  // The memo's slow path, kept apart so the common one stays small.
  int32_t SearchAndRemember(size_t step, std::string_view name) const;
  // The raw cell, or none for an absent row or column.
  std::optional<std::string_view> Cell(int32_t row, std::string_view name) const;
  std::optional<std::string_view> Cell(int32_t row, int32_t column) const;
  // The converted text of the cell, viewed in the table or in scratch; none for an absent row or column.
  std::optional<std::string_view> Converted(int32_t row, std::string_view name, std::string& scratch) const;

  std::vector<std::string> mHeadNames;
  // The table text (the writer's cells, one after another); data row r's cells are mCells[r * width ..].
  std::string mText;
  std::vector<CellSpan> mCells;
  int32_t mRowNum = 0;
  mutable std::vector<Lookup> mLookups;
  mutable size_t mLookupStep = 0;
  mutable int32_t mLookupRow = -1;
};

}  // namespace tv
