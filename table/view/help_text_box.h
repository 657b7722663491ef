// The table window's help box, shown while the right mouse button is held on a control.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Shows the box at (lngLeft, lngTop) with a text `lngHeight` pixels high.
void ShowTableHelpText(int32_t lngHeight, int32_t lngLeft, int32_t lngTop,
                       const std::string& strText);
void HideTableHelpText();

}  // namespace velmora
