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
// Each getter finds its column by a linear search of the header (tables are read once).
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
  class Row {
   public:
    // "[line]" followed by each cell and a ",".
    std::string ToString() const;

    std::vector<std::string> values;
  };

  // An empty table for the writer.
  CSV() = default;
  CSV(std::string_view text, char separator);

  int32_t GetRowNum() const { return static_cast<int32_t>(mRows.size()); }
  // The first column whose name equals the text exactly; -1 when there is none.
  int32_t GetNameIndex(std::string_view name) const;
  const std::vector<std::string>& HeadNames() const { return mHeadNames; }

  // --- by row number and column name. An absent row or column gives the value noted.
  // The cell unchanged; "".
  const std::string& GetRowValue(int32_t row, std::string_view name) const;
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

  // --- writer (nothing calls it)
  void PushHead(std::vector<std::string> names);
  // A row whose width differs from the header's is refused with the error "CSV PushData not equal".
  void PushData(std::vector<std::string> cells);
  // Header, then every row: cells separated by TAB, LF after each line, UTF-8. A failure is logged.
  void Save(const std::filesystem::path& path) const;

  const std::vector<Row>& Rows() const { return mRows; }

 private:
  // The raw cell, or null for an absent row or column.
  const std::string* Cell(int32_t row, std::string_view name) const;
  const std::string* Cell(int32_t row, int32_t column) const;
  // The converted text of the cell; false for an absent row or column.
  bool Converted(int32_t row, std::string_view name, std::string& text) const;

  std::vector<std::string> mHeadNames;
  std::vector<Row> mRows;
};

}  // namespace tv
