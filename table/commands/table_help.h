// The right-button help of the table window's controls: each shows its fixed text at its
// fixed place in the shared help box while the right button is held on it.
#pragma once

#include "table/model/frmTable.h"

namespace velmora {

// Attaches the help pair (MouseDown, MouseUp) of every control in the table of help texts.
void AttachTableHelp(TableForm& form);

}  // namespace velmora
