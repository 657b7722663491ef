/*
 * Stores the grid control's cells and implements the operations form code uses on it: sizing, cell
 * text, per-column widths and alignments, per-row heights and data, adding and removing rows,
 * selection, sorting and cell colours. Cells are kept row by row in cells_, each row holding one
 * Cell per column plus its height and data, while widths and alignments sit in vectors sized to
 * cols_. Most changes, including taking a writable reference to text, widths, alignments or
 * heights, increment revision_. Resizing, changing the fixed columns or removing a row runs
 * ClampSelection so Row, Col, RowSel, ColSel and TopRow stay inside.
 */
#include "platform/forms/grid.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/forms/layout_seams.h"
#include "platform/forms/text_case.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

constexpr int32_t kDefaultRowHeight = 16;
constexpr int32_t kDefaultColWidth = 64;
// The cell's margins beside the header text, for the widths a format string sets.
constexpr int32_t kCellMargin = 6;

[[noreturn]] void BadIndex() {
  throw RuntimeError(errInvalidPropertyArrayIndex, "Subscript out of range");
}
[[noreturn]] void BadRow() {
  throw RuntimeError(errGridInvalidRow, "Invalid Row value");
}
[[noreturn]] void BadCol() {
  throw RuntimeError(errGridInvalidCol, "Invalid Col value");
}

// The grid reads numbers as the locale conversion does: grouping commas and a dollar sign
// are allowed ("1,500" is 1500).
std::string NumberPart(const std::string& text) {
  std::string digits;
  for (char c : text) {
    // Commas, dollar signs and spaces are dropped wherever they appear, so "$ 1,500" becomes
    // "1500".
    if (c != ',' && c != '$' && c != ' ') digits += c;
  }
  return digits;
}

bool LooksNumeric(const std::string& text, double& value) {
  const std::string digits = NumberPart(text);
  if (digits.empty()) return false;
  char* end = nullptr;
  value = std::strtod(digits.c_str(), &end);
  // strtod must consume all that remains: "12kg" is not numeric, nor is text that strips to
  // nothing.
  return end && *end == '\0';
}

// <0, 0, >0 as a before, equal to, after b, ascending, for the FlexSort setting.
int Compare(const std::string& a, const std::string& b, int32_t sort) {
  auto three = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
  switch (sort) {
    case flexSortNumericAscending:
    case flexSortNumericDescending:
      return three(Val(NumberPart(a)), Val(NumberPart(b)));
    case flexSortStringNoCaseAscending:
    case flexSortStringNoCaseDescending:
      return three(LowerCase(a), LowerCase(b));
    case flexSortStringAscending:
    case flexSortStringDescending:
      return three(a, b);
    // Any other setting compares numerically when both texts look numeric and by lowercase text
    // otherwise: "9" comes before "10", but "9" against "ten" compares as text.
    default: {
      double x = 0, y = 0;
      if (LooksNumeric(a, x) && LooksNumeric(b, y)) return three(x, y);
      return three(LowerCase(a), LowerCase(b));
    }
  }
}

bool Descending(int32_t sort) {
  // Positive even settings sort descending: 2 is descending, 1 ascending, and 0 and negatives
  // ascending.
  return sort > 0 && sort % 2 == 0;
}

}  // namespace

Grid::Grid(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Grid) {
  BackColor = vbWindowBackground;
  ForeColor = vbWindowText;
  BorderStyle = vbFixedSingle;
  colWidth_.assign(static_cast<size_t>(cols_), kDefaultColWidth);
  colAlignment_.assign(static_cast<size_t>(cols_), flexAlignGeneral);
  cells_.assign(2, NewRow());
}

Grid::RowCells Grid::NewRow() const {
  RowCells row;
  row.cells.resize(static_cast<size_t>(cols_));
  row.height = kDefaultRowHeight;
  return row;
}

void Grid::SetRows(int32_t rows) {
  // Rows can't drop below the fixed rows; shrinking cuts rows from the end, and growing appends
  // rows with the current column count.
  if (rows < fixedRows_ || rows < 0) {
    throw RuntimeError(errInvalidPropertyValue, "Invalid property value");
  }
  cells_.resize(static_cast<size_t>(rows), NewRow());
  ClampSelection();
  ++revision_;
}

void Grid::SetCols(int32_t cols) {
  if (cols < fixedCols_ || cols < 1) {
    throw RuntimeError(errInvalidPropertyValue, "Invalid property value");
  }
  cols_ = cols;
  for (auto& row : cells_) row.cells.resize(static_cast<size_t>(cols));
  colWidth_.resize(static_cast<size_t>(cols), kDefaultColWidth);
  colAlignment_.resize(static_cast<size_t>(cols), flexAlignGeneral);
  ClampSelection();
  ++revision_;
}

void Grid::SetFixedCols(int32_t cols) {
  // FixedCols may equal Cols, leaving no scrollable column; ClampSelection then holds Col at the
  // last column.
  if (cols < 0 || cols > cols_) {
    throw RuntimeError(errInvalidPropertyValue, "Invalid property value");
  }
  fixedCols_ = cols;
  ClampSelection();
  ++revision_;
}

void Grid::CheckCell(int32_t row, int32_t col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) BadIndex();
}

std::string& Grid::TextMatrix(int32_t row, int32_t col) {
  CheckCell(row, col);
  // The writable overload counts as a change even if the caller only reads through the reference.
  ++revision_;
  return cells_[static_cast<size_t>(row)].cells[static_cast<size_t>(col)].text;
}

const std::string& Grid::TextMatrix(int32_t row, int32_t col) const {
  CheckCell(row, col);
  return cells_[static_cast<size_t>(row)].cells[static_cast<size_t>(col)].text;
}

int32_t& Grid::RowData(int32_t row) {
  CheckCell(row, 0);
  return cells_[static_cast<size_t>(row)].data;
}

int32_t Grid::RowData(int32_t row) const {
  CheckCell(row, 0);
  return cells_[static_cast<size_t>(row)].data;
}

int32_t& Grid::ColWidth(int32_t col) {
  if (col < 0 || col >= cols_) BadIndex();
  ++revision_;
  return colWidth_[static_cast<size_t>(col)];
}

int32_t Grid::ColWidth(int32_t col) const {
  if (col < 0 || col >= cols_) BadIndex();
  return colWidth_[static_cast<size_t>(col)];
}

int32_t& Grid::ColAlignment(int32_t col) {
  if (col < 0 || col >= cols_) BadIndex();
  ++revision_;
  return colAlignment_[static_cast<size_t>(col)];
}

int32_t Grid::ColAlignment(int32_t col) const {
  if (col < 0 || col >= cols_) BadIndex();
  return colAlignment_[static_cast<size_t>(col)];
}

int32_t& Grid::RowHeight(int32_t row) {
  if (row < 0 || row >= Rows()) BadIndex();
  ++revision_;
  return cells_[static_cast<size_t>(row)].height;
}

int32_t Grid::RowHeight(int32_t row) const {
  if (row < 0 || row >= Rows()) BadIndex();
  return cells_[static_cast<size_t>(row)].height;
}

void Grid::SetFormatString(std::string_view format) {
  formatString_ = std::string(format);
  // Only the text before the first ';' describes columns; the whole string is still stored.
  const std::string_view columns = format.substr(0, format.find(';'));
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t bar = columns.find('|', start);
    // Split on '|': "<Name|^Qty|>Price" gives three parts, and an empty format gives one empty
    // part.
    parts.push_back(columns.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  SetCols(std::max<int32_t>(static_cast<int32_t>(parts.size()), fixedCols_));
  if (Rows() == 0) SetRows(1);
  for (size_t i = 0; i < parts.size(); ++i) {
    std::string_view text = parts[i];
    const auto col = static_cast<int32_t>(i);
    // A leading <, ^ or > sets the column's alignment and is stripped from the header; without one
    // the alignment is left as it was.
    if (!text.empty() && (text[0] == '<' || text[0] == '^' || text[0] == '>')) {
      ColAlignment(col) = text[0] == '<'   ? flexAlignLeftCenter
                          : text[0] == '^' ? flexAlignCenterCenter
                                           : flexAlignRightCenter;
      text.remove_prefix(1);
    }
    TextMatrix(0, col) = std::string(text);
    // A header measuring 40 wide gives a column width of 46.
    ColWidth(col) = MeasureText(std::string(text), Font).first + kCellMargin;
  }
}

void Grid::AddItem(std::string_view item, int32_t index) {
  if (index < 0) index = Rows();
  if (index > Rows()) BadRow();
  RowCells row = NewRow();
  size_t col = 0;
  // Tab-separated fields fill successive cells: with 3 columns "a\tb" gives a, b and an empty
  // cell, while "a\tb\tc\td" drops d.
  for (size_t start = 0; col < row.cells.size(); ++col) {
    const size_t tab = item.find('\t', start);
    row.cells[col].text =
        std::string(item.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  cells_.insert(cells_.begin() + index, std::move(row));
  ++revision_;
}

void Grid::RemoveItem(int32_t index) {
  if (index < 0 || index >= Rows()) BadRow();
  // The last non-fixed row can't be removed: with 2 rows and 1 fixed, removing row 1 throws. Fixed
  // rows pass this check.
  if (index >= fixedRows_ && Rows() - fixedRows_ <= 1) {
    throw RuntimeError(errGridCannotRemoveLastRow, "Cannot remove last non-fixed row");
  }
  cells_.erase(cells_.begin() + index);
  ClampSelection();
  ++revision_;
}

void Grid::Clear() {
  for (auto& row : cells_) {
    // Text and colours of every cell, fixed ones included, go back to defaults; row heights, row
    // data, column widths and the grid's size stay.
    for (auto& cell : row.cells) cell = Cell{};
  }
  ++revision_;
}

void Grid::ClampSelection() {
  auto clamp = [](int32_t value, int32_t fixed, int32_t count) {
    // Each index is held between the first non-fixed index (never past the last) and the last
    // index (or 0 when empty): with 5 rows and 1 fixed, Row stays in 1 to 4; with 3 columns all
    // fixed, Col is 2.
    return std::clamp(value, std::min(fixed, count - 1), std::max(count - 1, 0));
  };
  row_ = clamp(row_, fixedRows_, Rows());
  rowSel_ = clamp(rowSel_, fixedRows_, Rows());
  topRow_ = clamp(topRow_, fixedRows_, Rows());
  col_ = clamp(col_, fixedCols_, cols_);
  colSel_ = clamp(colSel_, fixedCols_, cols_);
}

void Grid::SetRow(int32_t row) {
  if (row < 0 || row >= Rows()) BadRow();
  // Setting Row or Col also moves RowSel or ColSel, collapsing the selection to one cell;
  // SetRowSel and SetColSel then extend it.
  row_ = rowSel_ = row;
  ++revision_;
}

void Grid::SetCol(int32_t col) {
  if (col < 0 || col >= cols_) BadCol();
  col_ = colSel_ = col;
  ++revision_;
}

void Grid::SetRowSel(int32_t row) {
  if (row < 0 || row >= Rows()) BadRow();
  rowSel_ = row;
  ++revision_;
}

void Grid::SetColSel(int32_t col) {
  if (col < 0 || col >= cols_) BadCol();
  colSel_ = col;
  ++revision_;
}

void Grid::SetSort(int32_t sort) {
  // Nothing is sorted for flexSortNone or when every row is fixed; fixed rows never move.
  if (sort == flexSortNone || fixedRows_ >= Rows()) return;
  // The sort keys are the columns from Col to ColSel in either order, compared left to right until
  // one differs.
  const auto first = static_cast<size_t>(std::min(col_, colSel_));
  const auto last = static_cast<size_t>(std::max(col_, colSel_));
  const bool descending = Descending(sort);
  // A stable sort keeps rows that tie on every key in their previous order.
  std::stable_sort(cells_.begin() + fixedRows_, cells_.end(),
                   [&](const RowCells& a, const RowCells& b) {
                     for (size_t c = first; c <= last; ++c) {
                       const int order = Compare(a.cells[c].text, b.cells[c].text, sort);
                       if (order != 0) return descending ? order > 0 : order < 0;
                     }
                     return false;
                   });
  ++revision_;
}

void Grid::ColorSelection(int32_t color, bool back) {
  int32_t rowFrom = row_, rowTo = row_, colFrom = col_, colTo = col_;
  // Only with flexFillRepeat does the whole Row to RowSel by Col to ColSel range take the colour;
  // otherwise just the current cell does.
  if (FillStyle == flexFillRepeat) {
    rowFrom = std::min(row_, rowSel_);
    rowTo = std::max(row_, rowSel_);
    colFrom = std::min(col_, colSel_);
    colTo = std::max(col_, colSel_);
  }
  for (int32_t r = rowFrom; r <= rowTo; ++r) {
    for (int32_t c = colFrom; c <= colTo; ++c) {
      Cell& cell = cells_[static_cast<size_t>(r)].cells[static_cast<size_t>(c)];
      (back ? cell.backColor : cell.foreColor) = color;
    }
  }
  ++revision_;
}

void Grid::SetCellBackColor(int32_t color) {
  ColorSelection(color, true);
}
void Grid::SetCellForeColor(int32_t color) {
  ColorSelection(color, false);
}

int32_t Grid::CellBackColor(int32_t row, int32_t col) const {
  CheckCell(row, col);
  return cells_[static_cast<size_t>(row)].cells[static_cast<size_t>(col)].backColor;
}

int32_t Grid::CellForeColor(int32_t row, int32_t col) const {
  CheckCell(row, col);
  return cells_[static_cast<size_t>(row)].cells[static_cast<size_t>(col)].foreColor;
}

}  // namespace velmora
