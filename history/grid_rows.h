// Painting whole rows of a result grid without disturbing the user's selection.
#pragma once

#include <cstdint>

namespace velmora {

class Grid;

enum class GridPaint { Background, Text };

// Colours the background or the text of every cell of grid row `row`; the current cell and the
// selection are left as they were.
void PaintGridRow(Grid& grid, int32_t row, int32_t color, GridPaint what);

}  // namespace velmora
