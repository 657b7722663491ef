// A grid of text cells with fixed header rows and columns, as the classic flex grid
// offers it: Rows/Cols, TextMatrix, AddItem with tab-separated cells, a format string of
// headers, per-row data values, the current cell and selection, sorting and cell colours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"

namespace velmora {

constexpr int32_t kDefaultCellColor = -1;  // the cell takes the grid's colours

class Grid : public Control {
 public:
  Grid(Form& form, std::string name);

  int32_t Rows() const { return static_cast<int32_t>(cells_.size()); }
  int32_t Cols() const { return cols_; }
  void SetRows(int32_t rows);  // new rows are empty; never fewer than FixedRows
  void SetCols(int32_t cols);
  int32_t FixedRows() const { return fixedRows_; }
  int32_t FixedCols() const { return fixedCols_; }
  void SetFixedCols(int32_t cols);

  // Cell text; a row or column outside the grid raises errInvalidPropertyArrayIndex.
  std::string& TextMatrix(int32_t row, int32_t col);
  const std::string& TextMatrix(int32_t row, int32_t col) const;
  // The text of the current cell (Row, Col).
  std::string& Text() { return TextMatrix(row_, col_); }
  int32_t& RowData(int32_t row);
  int32_t RowData(int32_t row) const;
  int32_t& ColWidth(int32_t col);  // pixels
  int32_t ColWidth(int32_t col) const;
  int32_t& ColAlignment(int32_t col);  // FlexAlignment of the column's data cells
  int32_t ColAlignment(int32_t col) const;
  int32_t& RowHeight(int32_t row);  // pixels
  int32_t RowHeight(int32_t row) const;

  // "^Hand    |<Winner   |>Amount": one column per "|" part, "<" left, "^" centred, ">" right;
  // the part's text, blanks included, goes to header row 0 and its measured width (see
  // MeasureText, in the grid's font) plus the cell margins sets the column's width.
  void SetFormatString(std::string_view format);
  const std::string& FormatString() const { return formatString_; }
  // Tab-separated cells as a new row, appended or inserted at `index`.
  void AddItem(std::string_view item, int32_t index = -1);
  // Removing the only non-fixed row raises errGridCannotRemoveLastRow.
  void RemoveItem(int32_t index);
  void Clear();  // empties every cell, fixed ones too; rows and columns stay

  // The current cell and the other end of the selection. Setting Row or Col collapses the
  // selection to the current cell; an index outside the grid raises errGridInvalidRow/Col.
  int32_t Row() const { return row_; }
  int32_t Col() const { return col_; }
  int32_t RowSel() const { return rowSel_; }
  int32_t ColSel() const { return colSel_; }
  void SetRow(int32_t row);
  void SetCol(int32_t col);
  void SetRowSel(int32_t row);
  void SetColSel(int32_t col);
  int32_t TopRow() const { return topRow_; }
  // The cell under the mouse at the last mouse event (the renderer sets them).
  int32_t MouseRow = 0;
  int32_t MouseCol = 0;

  // Sorts the non-fixed rows by the Col..ColSel columns (FlexSort); rows keep their data.
  void SetSort(int32_t sort);
  // Colours the current cell, or with FillStyle flexFillRepeat the whole selection.
  void SetCellBackColor(int32_t color);
  void SetCellForeColor(int32_t color);
  int32_t CellBackColor(int32_t row, int32_t col) const;
  int32_t CellForeColor(int32_t row, int32_t col) const;

  // Changes with every call that may alter cells, rows, columns or sizes, so a renderer
  // redraws the grid only when something could have changed.
  uint64_t Revision() const { return revision_; }

  int32_t FillStyle = flexFillSingle;
  int32_t SelectionMode = flexSelectionFree;
  int32_t HighLight = flexHighlightAlways;
  int32_t BackColorFixed = vbButtonFace;
  int32_t ForeColorFixed = vbButtonText;
  int32_t BackColorSel = vbHighlight;
  int32_t ForeColorSel = vbHighlightText;
  int32_t BackColorBkg = static_cast<int32_t>(0x8000000Cu);
  int32_t GridColor = RGB(192, 192, 192);
  int32_t ScrollBars = vbBoth;
  bool FocusRect = true;

 private:
  struct Cell {
    std::string text;
    int32_t backColor = kDefaultCellColor;
    int32_t foreColor = kDefaultCellColor;
  };
  struct RowCells {
    std::vector<Cell> cells;
    int32_t data = 0;
    int32_t height;
  };
  void CheckCell(int32_t row, int32_t col) const;
  void ClampSelection();
  void ColorSelection(int32_t color, bool back);
  RowCells NewRow() const;

  std::vector<RowCells> cells_;
  int32_t cols_ = 2;
  int32_t fixedRows_ = 1;
  int32_t fixedCols_ = 1;
  std::vector<int32_t> colWidth_;
  std::vector<int32_t> colAlignment_;
  std::string formatString_;
  int32_t row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1, topRow_ = 1;
  uint64_t revision_ = 0;
};

}  // namespace velmora
