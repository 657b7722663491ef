/*
 * Helpers for the hand engine: they find the table record being played, walk its seats in a circle
 * and format amounts by game type.
 */
#include "engine/hand/hand_context.h"

#include "core/event_state.h"
#include "core/table_state.h"
#include "platform/runtime.h"

namespace velmora {

TableRecord& CurrentTable() {
  const int32_t table = udtEvent.lngCurrentTable;
  // Index 0 is unused, so tables run from 1 to size minus 1.
  if (table < 1 || static_cast<size_t>(table) >= udtTables.size()) {
    throw RuntimeError(errSubscriptOutOfRange, "Subscript out of range");
  }
  return udtTables[static_cast<size_t>(table)];
}

bool AtTableOne() {
  return udtEvent.lngCurrentTable == 1;
}

bool IsCashGame() {
  return udtEvent.strGameType == "Cash Game";
}

// Wraps at the end: with nine seats, seat 9 is followed by 1, and PreviousSeat(1) gives 9.
int32_t NextSeat(int32_t seat) {
  return seat >= udtEvent.lngSeatsPerTable ? 1 : seat + 1;
}

int32_t PreviousSeat(int32_t seat) {
  return seat <= 1 ? udtEvent.lngSeatsPerTable : seat - 1;
}

int64_t ChipsPutInThisHand(int32_t seat) {
  const auto s = static_cast<size_t>(seat);
  // For example, a seat dealt with 1000 that now has 650 has put in 350.
  return static_cast<int64_t>(udtHand.lngStartingStacks.at(s)) - CurrentTable().lngStacks.at(s);
}

std::string AmountText(int64_t amount) {
  return Format(static_cast<double>(amount), IsCashGame() ? "$###,###,###,##0" : "###,###,###,##0");
}

std::string FirstLetter(const std::string& text) {
  return Left(text, 1);
}

}  // namespace velmora
