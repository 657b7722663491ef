// The end of a Cash Out that went in: the hand-history file's closing line, the box that tells
// the session's result, and the table left for the main screen.
#pragma once

#include <string_view>

namespace velmora {

// The closing line and the box. `recorded`: whether the session's row is in the personal archive
// (not where the profile keeps no history). `lead`, where given, opens the box: how the Cash Out
// came to be told now.
void TellCashOutRecorded(bool recorded, std::string_view lead = "");

// TellCashOutRecorded, then the table left for the main screen.
void FinishCashOut(bool recorded, std::string_view lead = "");

}  // namespace velmora
