// An end or a save whose commit was reported failed while the file could not be read to tell
// whether it went in is settled before anything else is written or told of it. Every command at
// the table that writes, or that changes what the event's end would record, looks first at what
// the game database holds and acts on it: an end found in is told once and handled as any
// recorded end (the table closes); one not in is told, and play goes on; a save found in is the
// event's save, one not in leaves the save before it. Where the file still cannot be read, the
// command waits, with a box that says why and what to do; only Quit Game leaves, after a question
// that says what leaving costs either way. Across a quit and a resume the rule holds by itself:
// what the file holds is whole either way (the end's row and the save's removal are one
// transaction, and so are a save's rows), and a resume starts from it.
#pragma once

#include <string_view>

#include "table/view/table_window.h"

namespace velmora {

enum class Settled {
  kGoAhead,    // nothing was unsettled, or it is settled and play goes on
  kHeld,       // the file could not be read: told, and the command waits
  kTableLeft,  // an end found in: told, and the table has gone
};

// What a command writes in place of an outcome settled as not in, so that the box telling it is
// left out: Save Game replaces a save, Cash Out an end and the save it would remove.
enum class Replaces { kNothing, kSave, kEnd };

// Before `command` (its caption) goes ahead at the table.
Settled SettleBeforeCommand(std::string_view command, Replaces replaces = Replaces::kNothing);

// The same, as the table window asks it: whether the command may go ahead.
bool SettledBeforeCommand(std::string_view command);

// Before Quit Game's question: an end found in is told and the table is to go unasked; where the
// file cannot be read, the question says what leaving costs either way.
QuitSettling SettleBeforeQuit();

}  // namespace velmora
