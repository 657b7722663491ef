// Survivor: every empty chair at the user's table is filled at once with the table's average
// stack, within a ceiling on the chips the house can put into play.
#include <cstdint>

#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "engine/between_hands/newcomer_seating.h"
#include "engine/between_hands/seat_changes.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"

namespace velmora {

namespace {

// Cap on the chips at the table; each seat's share of it is kChipCeiling / seats.
constexpr int64_t kChipCeiling = 1000000000;
// New stacks are rounded down to a multiple of this.
constexpr int64_t kStackUnit = 5;

const char* const kCeilingNotice[] = {
    "Replacing fallen player(s) will exceed the maximum number of chips the House is",
    "capable of putting into play (graphically). Stack sizes will be reset to meet",
    "the maximum levels allowed. Since you will receive this warning for each new",
    "violation, it is recommended you save the current session's results to your",
    "personal history and begin a new session. If you anticipate doing this well",
    "in future Survivor events, it is recommended you set the starting chipstacks",
    "at the lowest acceptable level (or use a more appropriate blind structure) to",
    "allow for as much 'play' in the event as possible.",
};

// The notice lines are joined with CR LF, with none after the last.
std::string CeilingNotice() {
  std::string text;
  for (const char* line : kCeilingNotice) {
    if (!text.empty()) text += vbCrLf;
    text += line;
  }
  return text;
}

void BlankLeaderboard(TableForm& form) {
  for (Label* label : {&form.lblLeaderboard1st, &form.lblLeaderboard2nd, &form.lblLeaderboard3rd,
                       &form.lblFirstPlaceName, &form.lblSecondPlaceName, &form.lblThirdPlaceName,
                       &form.lblFirstPlaceChipstack, &form.lblSecondPlaceChipstack,
                       &form.lblThirdPlaceChipstack}) {
    label->Caption.clear();
  }
  for (Label* label :
       {&form.lblFirstPlaceName, &form.lblSecondPlaceName, &form.lblThirdPlaceName}) {
    label->ToolTipText.clear();
  }
}

}  // namespace

// Only positive stacks are averaged and only stacks of exactly 0 are refilled, so a negative stack
// is neither.
void RefillSurvivorTable() {
  TableRecord& table = udtTables.at(1);
  const int32_t seats = udtEvent.lngSeatsPerTable;
  int64_t seated = 0;
  int64_t sum = 0;
  for (int32_t seat = 1; seat <= seats; ++seat) {
    const int32_t stack = table.lngStacks.at(static_cast<size_t>(seat));
    if (stack <= 0) continue;
    ++seated;
    sum += stack;
  }
  // A full table returns with nothing changed.
  if (seated == seats) return;
  // A table with no one seated raises instead of dividing; ManageSeatsBetweenHands catches it.
  if (seated == 0) throw RuntimeError(errDivisionByZero, "Division by zero");

  // The whole sum is tested in 64 bits, so a table past the 32-bit range is capped rather
  // than refilled with wrapped-around stacks.
  int64_t newStack = sum / seated / kStackUnit * kStackUnit;
  // Three seated with 1,234 chips give 411, rounded down to 410; with 9 seats, the cap is
  // 111,111,111.
  const int64_t cap = kChipCeiling / seats;
  // The test is on the total after the refill. When it fails, newcomers get the cap and larger
  // stacks are cut to it, so no seat holds more than the cap.
  const bool capped = (seats - seated) * newStack + sum > kChipCeiling;
  if (capped) {
    MsgBox(CeilingNotice(), vbOKOnly, "Event Director");
    newStack = cap;
  }
  for (int32_t seat = 1; seat <= seats; ++seat) {
    int32_t& stack = table.lngStacks.at(static_cast<size_t>(seat));
    if (stack == 0) {
      SeatNewcomer(table, seat, ToLong(newStack));
      ShowNewcomerLabels(seat, "###,###,###,##0");
      if (udtPreferences.booAdviseWhenSeatsFilled) {
        MsgBox("Please welcome " + table.strPlayerNames[static_cast<size_t>(seat)] +
                   " to the table. He" + vbCrLf + "will be filling Seat #" + Format(seat, "##0") +
                   ".",
               vbOKOnly, "New Player");
      }
    } else if (capped && stack > cap) {
      stack = ToLong(cap);
    }
  }
  // The leaderboard is cleared whenever stacks were capped.
  if (capped) BlankLeaderboard(*frmTable);
}

}  // namespace velmora
