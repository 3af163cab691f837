#pragma once
// Configuration rows written by column name, so a test's row shows only the columns it is about:
//
//   world.Fill(tables.propList, {{{"propId", 5}, {"quality", 1}, {"icon", "icon5"}},
//                                {{"propId", 6}, {"quality", 2}}});
//
// The names are checked against the row class's own field list (the columns the table reader fills); a
// name the list lacks throws std::invalid_argument, so a misspelt column cannot pass unread. The rows
// reach the container as a table text (every column of the list, a column a row does not name left
// empty) through its LoadContent, the path a shipped file takes, so a row reads exactly as the same line
// of a file would. The reader's filter columns ("minVersion", "maxVersion", "platform") may be named too.
// A test about the table text itself writes it with Table({...}).
#include <algorithm>
#include <charconv>
#include <concepts>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/ConfigField.h"
#include "data/TConfigDictionary.h"
#include "data/TConfigList.h"

namespace testing_support {

// A table text written line by line (cells separated by TAB), for the tests whose subject is the text
// itself: the lines joined by LF, with a final LF as the shipped files have.
inline std::string Table(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

// One cell: the column's name and the cell's text as a table file holds it.
struct Cell {
  Cell(std::string_view column, std::string_view text) : column(column), text(text) {}
  Cell(std::string_view column, const char* text) : column(column), text(text) {}
  Cell(std::string_view column, const std::string& text) : column(column), text(text) {}
  template <std::integral I>
  Cell(std::string_view column, I number) : column(column), text(std::to_string(number)) {}
  // The shortest text that reads back as the same number.
  template <std::floating_point F>
  Cell(std::string_view column, F number) : column(column) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    text.assign(buffer, end);
  }

  std::string column;
  std::string text;
};

namespace detail {
inline constexpr std::string_view kFilterColumns[] = {"minVersion", "maxVersion", "platform"};
inline bool IsFilterColumn(std::string_view column) {
  return std::find(std::begin(kFilterColumns), std::end(kFilterColumns), column) != std::end(kFilterColumns);
}
// The row class a container holds.
template <class T>
T* RowPointer(const tv::TConfigList<T>*);
template <class T>
T* RowPointer(const tv::TConfigDictionary<T>*);
}  // namespace detail

template <class Container>
using RowOf = std::remove_pointer_t<decltype(detail::RowPointer(static_cast<const Container*>(nullptr)))>;

// A row of the table class T by column name; the columns it does not name are empty cells.
template <class T>
class Row {
 public:
  Row(std::initializer_list<Cell> cells) : Row(std::vector<Cell>(cells)) {}
  explicit Row(std::vector<Cell> cells) : cells_(std::move(cells)) {
    for (const Cell& cell : cells_)
      if (!HasColumn(cell.column) && !detail::IsFilterColumn(cell.column))
        throw std::invalid_argument("the row class has no column \"" + cell.column + "\"");
  }

  // The cell's text; "" when the row does not name the column.
  std::string_view Text(std::string_view column) const {
    for (const Cell& cell : cells_)
      if (cell.column == column) return cell.text;
    return {};
  }
  bool Names(std::string_view column) const {
    return std::any_of(cells_.begin(), cells_.end(), [&](const Cell& cell) { return cell.column == column; });
  }

  // The columns the table reader fills for T, in its order.
  static std::vector<std::string> Columns() {
    std::vector<std::string> columns;
    for (const tv::ConfigField<T>& field : T::AllFields())
      if (std::find(columns.begin(), columns.end(), field.Column()) == columns.end())
        columns.push_back(field.Column());
    return columns;
  }
  static bool HasColumn(std::string_view column) {
    for (const tv::ConfigField<T>& field : T::AllFields())
      if (field.Column() == column) return true;
    return false;
  }

 private:
  std::vector<Cell> cells_;
};

// The rows as a table text: a header of T's columns (and of the filter columns some row names), then one
// line per row, cells separated by TAB, each line ending in LF.
template <class T>
std::string TableText(std::span<const Row<T>> rows) {
  std::vector<std::string> columns = Row<T>::Columns();
  for (const std::string_view filter : detail::kFilterColumns)
    if (std::any_of(rows.begin(), rows.end(), [&](const Row<T>& row) { return row.Names(filter); }))
      columns.emplace_back(filter);
  std::string text;
  const auto line = [&](auto cellOf) {
    for (size_t i = 0; i < columns.size(); ++i) {
      if (i) text += '\t';
      text += cellOf(columns[i]);
    }
    text += '\n';
  };
  line([](const std::string& column) { return std::string_view(column); });
  for (const Row<T>& row : rows) line([&](const std::string& column) { return row.Text(column); });
  return text;
}
template <class T>
std::string TableText(std::initializer_list<Row<T>> rows) {
  return TableText<T>(std::span<const Row<T>>(rows.begin(), rows.size()));
}

}  // namespace testing_support
