// The grid control's view: a table that reads its cells from the grid model as it paints them.
#pragma once

#include <memory>

#include "platform/forms/grid.h"
#include "platform/qt/form_window.h"

namespace velmora {

std::unique_ptr<ControlView> MakeGridView(FormWindow& window, Grid& grid);

}  // namespace velmora
