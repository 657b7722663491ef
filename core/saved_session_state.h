// Everything the next hands of a running event read, as saved items: the event and every
// table, the hand just played and its seats, the user's habit profile and statistics, the
// preferences in effect, the names in use, the hand list and session header, the random
// source, and the table window's list of results. Captured between hands; restored whole or
// not at all.
#pragma once

#include <string>

#include "core/saved_fields.h"

namespace velmora {

// The saved game the running event belongs to, so that a save of another event is told
// apart; empty for an event that was never saved or resumed.
inline std::string strSavedEventKey;

SavedItems CaptureSessionItems();

// Reads the items into a copy of the shared state and checks it (the profile in effect must
// be `profile`); only a state that passes replaces the shared one. Raises SavedItemError
// naming what fails, leaving everything as it was.
void RestoreSessionItems(const SavedItems& items, const std::string& profile);

}  // namespace velmora
