// The history screen's two delete commands: the highlighted rows of the shown grid, or every
// row of the shown game type that belongs to the active player. Deleted rows stay in the grid,
// painted pink with their key cleared, until the next opening.
#pragma once

namespace velmora {

void frmHistory_cmdDeleteAll_Click();
void frmHistory_cmdDeleteEntry_Click();

}  // namespace velmora
