// A cash game's table between hands: players leave after big losses or wins, newcomers take
// empty chairs, and short stacks buy back up to the starting amount.
#include <string>

#include "core/chips_in_play.h"
#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "engine/between_hands/newcomer_seating.h"
#include "engine/between_hands/seat_changes.h"
#include "engine/between_hands/seat_clearing.h"
#include "engine/hand/seat_labels.h"
#include "platform/runtime.h"
#include "table/view/chip_stacks.h"

namespace velmora {

namespace {

constexpr int32_t kDepartureChance = 25;
constexpr int32_t kArrivalChance = 15;
constexpr int32_t kTopUpChance = 5;

bool NoticesWanted(bool preference) {
  return preference && !booUseAILogicForHumanPlay;
}

bool DeadMoney(const TableRecord& table, int32_t seat) {
  return table.strPersonalities.at(static_cast<size_t>(seat)) == "Dead Money";
}

// Losses are measured against a third or a quarter of the starting chips; wins against
// three or eight times them, in 64 bits so that a large buy-in cannot overflow the test.
bool LostEnough(const TableRecord& table, int32_t seat) {
  const int32_t stack = table.lngStacks.at(static_cast<size_t>(seat));
  const double start = udtEvent.lngStartingChips;
  return stack >= 1 && stack < start / (DeadMoney(table, seat) ? 3.0 : 4.0);
}

bool WonEnough(const TableRecord& table, int32_t seat) {
  const int64_t stack = table.lngStacks.at(static_cast<size_t>(seat));
  const int64_t ceiling =
      static_cast<int64_t>(udtEvent.lngStartingChips) * (DeadMoney(table, seat) ? 3 : 8);
  return stack > 0 && stack > ceiling;
}

void DeparturePass(bool afterWinning) {
  TableRecord& table = udtTables.at(1);
  for (int32_t seat = 2; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    if (!(afterWinning ? WonEnough(table, seat) : LostEnough(table, seat))) continue;
    if (PercentRoll() > kDepartureChance) continue;
    const std::string name = table.strPlayerNames.at(static_cast<size_t>(seat));
    ClearSeat(table, seat);
    // The name is free for a newcomer again; the draw would otherwise run out of names in
    // a long session.
    ReleaseNickname(name);
    RefreshSeatLabels();
    if (NoticesWanted(udtPreferences.booAdviseWhenSeatsFilled)) {
      MsgBox(name + " " + DepartureMessage(afterWinning, PercentRoll()), vbOKOnly,
             "Cardroom Manager");
    }
  }
}

}  // namespace

void CashGameDepartures() {
  DeparturePass(false);
  DeparturePass(true);
}

void CashGameArrivals() {
  TableRecord& table = udtTables.at(1);
  const int32_t seats = udtEvent.lngSeatsPerTable;
  bool nobodySeated = true;
  for (int32_t seat = 2; seat <= seats; ++seat) {
    if (table.lngStacks.at(static_cast<size_t>(seat)) > 0) nobodySeated = false;
  }
  for (int32_t seat = 2; seat <= seats; ++seat) {
    if (table.lngStacks.at(static_cast<size_t>(seat)) != 0) continue;
    if (PercentRoll() > kArrivalChance && !nobodySeated) continue;
    SeatNewcomer(table, seat, udtEvent.lngStartingChips);
    nobodySeated = false;
    ShowNewcomerLabels(seat, "$###,###,###,##0");
    if (NoticesWanted(udtPreferences.booAdviseWhenSeatsFilled)) {
      MsgBox("Please welcome " + table.strPlayerNames[static_cast<size_t>(seat)] +
                 " to the table," + vbCrLf + "filling Seat #" + Format(seat, "##0") + ".",
             vbOKOnly, "New Player");
    }
  }
}

void CashGameTopUps() {
  TableRecord& table = udtTables.at(1);
  const int32_t start = udtEvent.lngStartingChips;
  for (int32_t seat = 2; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    int32_t& stack = table.lngStacks.at(static_cast<size_t>(seat));
    if (stack <= 0) continue;
    const int32_t roll = PercentRoll();
    const bool deadMoney = DeadMoney(table, seat);
    const bool buys = (stack < start / 1.5 && roll <= kTopUpChance) ||
                      (deadMoney && stack < start / 6.0) || (!deadMoney && stack < start / 2.0);
    if (!buys) continue;
    const int32_t amount = SubL(start, stack);
    DrawSeatChipStack(seat, amount);
    if (NoticesWanted(udtPreferences.booAdviseOnNPCChipPurchases)) {
      MsgBox(table.strPlayerNames[static_cast<size_t>(seat)] +
                 " has bought in for an additional $" + Format(amount, "###,###,###,##0") +
                 " in chips.",
             vbOKOnly, "Cashier");
    }
    ClearChipGraphics(seat);
    stack = start;
    PutChipsInPlay(amount);
    RefreshSeatLabels();
  }
}

}  // namespace velmora
