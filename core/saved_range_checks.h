// The checks that a saved event's counts and amounts lie in the ranges the program itself
// writes: a changed save could otherwise carry values on which the event runs unchecked and
// gets stuck (a countdown to the next level that never reaches 0, places paid beyond the
// payout list, a negative blind, a count that overflows at every Deal). Counts are held to
// what the hands dealt could have counted and leave room for the next hand.
#pragma once

#include <vector>

#include "core/card_records.h"
#include "core/event_records.h"
#include "core/human_profile_record.h"
#include "core/preferences_record.h"

namespace velmora {

// Raises SavedItemError ("The saved game has ...") naming the first value out of range. The
// tables, levels and seats counted must already be within their arrays.
void CheckSavedRanges(const EventRecord& event, const std::vector<TableRecord>& tables,
                      const HandRecord& hand, const HumanProfileRecord& human,
                      const PreferencesRecord& preferences);

}  // namespace velmora
