// The small modal windows opened over the table: the action review, the blind structure, the
// prize pool and the hand rankings. Each places itself at a fixed offset from the table
// window and fills itself from the shared state as it loads; a load that fails closes it.
#pragma once

#include <cstdint>

#include "platform/forms/forms.h"

namespace velmora {

// Attaches the windows' handlers to every instance built. Called by AttachTableCommands.
void AttachSmallWindows();

// The openers on the table: each closes the options menu and the preference panel first.
void frmTable_lblStructureView_DblClick();
void frmTable_lblDisplayPrizePool_DblClick();
void frmTable_lblHandRankings_DblClick();

void frmActionReview_Form_Load();
void frmActionReview_cmdExit_Click();
void frmBlindStructureView_Form_Load();
void frmBlindStructureView_cmdExit_Click();
void frmDisplayPrizePool_Form_Load();
void frmDisplayPrizePool_cmdExit_Click();
void frmDisplayHandRankings_Form_Load();

// Places a window at the table window's Left + leftOffset, Top + topOffset (twips).
void PlaceBesideTable(Form& window, int32_t leftOffset, int32_t topOffset);

}  // namespace velmora
