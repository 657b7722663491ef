#include "history/grid_rows.h"

#include "platform/forms/forms.h"

namespace velmora {

void PaintGridRow(Grid& grid, int32_t row, int32_t color, GridPaint what) {
  const int32_t was[4] = {grid.Row(), grid.RowSel(), grid.Col(), grid.ColSel()};
  // A row is painted across the grid, as a click selects it.
  grid.SetRow(row);
  grid.SetCol(0);
  grid.SetColSel(grid.Cols() - 1);
  if (what == GridPaint::Background) {
    grid.SetCellBackColor(color);
  } else {
    grid.SetCellForeColor(color);
  }
  grid.SetRow(was[0]);
  grid.SetRowSel(was[1]);
  grid.SetCol(was[2]);
  grid.SetColSel(was[3]);
}

}  // namespace velmora
