// The small modal windows opened over the table: the action review, the blind structure, the
// prize pool and the hand rankings. Each places itself at a fixed offset from the table
// window and fills itself from the shared state as it loads; a load that fails closes it.
#pragma once

#include <cstdint>

#include "platform/forms/forms.h"

namespace velmora {

// Attaches the windows' handlers to every instance built. Called by AttachTableCommands.
void AttachSmallWindows();

void frmActionReview_Form_Load();
void frmActionReview_cmdExit_Click();

// Places a window at the table window's Left + leftOffset, Top + topOffset (twips).
void PlaceBesideTable(Form& window, int32_t leftOffset, int32_t topOffset);

}  // namespace velmora
