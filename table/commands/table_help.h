// The right-button help of the table window's controls: each shows its fixed text at its
// fixed place in the shared help box while the right button is held on it. The rake label
// sizes the shared box itself, the pot labels show a magnified copy of both, and the board
// observer's icon shows its colour legend.
#pragma once

#include "table/model/frmTable.h"

namespace velmora {

// Attaches the help pair (MouseDown, MouseUp) of every control with help.
void AttachTableHelp(TableForm& form);

}  // namespace velmora
