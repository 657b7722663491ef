// Archive Hand (the options menu or F4): the hand just played at table 1, with the event's
// header and the user's note, stored as one row of "Hand Archive".
#pragma once

#include <string>

namespace velmora {

void frmTable_cmdArchiveHand_Click();

// The archived-hand text: the session header, the note and the hand's narration, closed by
// a line of asterisks.
std::string ArchivedHandText(const std::string& strNote);

}  // namespace velmora
