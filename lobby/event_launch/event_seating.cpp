/*
 * Fills every table of the event with computer players and then gives seat 1 of table 1 to the
 * user. SeatEventTables rebuilds udtTables (index 0 is never filled), zeroes the event's
 * chips-in-play count and seats each table through SeatComputerPlayer. SeatComputerPlayer draws a
 * personality, a name, a stack and an aggression gene for a seat and, in a rebuy tournament, may
 * buy a rebuy at once. SeatUserAtTableOne must run afterwards: it removes the computer's chips
 * from the count before adding the user's stack.
 */
#include "core/chips_in_play.h"
#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/nickname_roster.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "engine/between_hands/newcomer_seating.h"
#include "lobby/event_launch/event_launch.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// Above this many players the roster cannot name everyone; seats get numbered names.
constexpr int32_t kRosterEventLimit = 5000;

// Seats are numbered from 1, so index 0 of the per-seat arrays is not set here.
void SeatComputerPlayer(TableRecord& table, int32_t t, int32_t s) {
  const auto i = static_cast<size_t>(s);
  table.strPersonalities[i] = DrawNewcomerPersonality();
  const bool deadMoney = table.strPersonalities[i] == "Dead Money";
  // Names come from the roster only while at most 5000 players remain; above that, table 12 seat 3
  // gets the numbered name "Duzizor 12-3".
  table.strPlayerNames[i] = udtEvent.lngPlayersRemaining <= kRosterEventLimit
                                ? DrawRosterNickname(deadMoney)
                                : OverflowSeatName(t, s);
  table.lngStacks[i] = udtEvent.lngStartingChips;
  PutChipsInPlay(udtEvent.lngStartingChips);
  table.lngUnusedSeatValues[i] = 0;
  table.lngAggroGenes[i] = DrawAggroGene();
  // The rebuy is taken when PercentRoll gives at most 25 for a dead-money player or at most 85 for
  // any other, doubling the stack and adding a second starting stack to the chips in play.
  if (udtEvent.strGameType == "Tournament" && udtEvent.booRebuysAllowed) {
    const int32_t roll = PercentRoll();
    if (roll <= (deadMoney ? 25 : 85)) {
      table.lngStacks[i] = AddL(table.lngStacks[i], udtEvent.lngStartingChips);
      udtEvent.lngAIRebuys = AddL(udtEvent.lngAIRebuys, 1);
      PutChipsInPlay(udtEvent.lngStartingChips);
    }
  }
}

}  // namespace

std::string OverflowSeatName(int32_t table, int32_t seat) {
  return "Duzizor " + Format(table, "#######") + "-" + Format(seat, "###");
}

void SeatEventTables() {
  udtTables.assign(static_cast<size_t>(udtEvent.lngNumTables) + 1, TableRecord{});
  udtEvent.lngChipsPutInPlay = 0;
  const int32_t seats = udtEvent.lngSeatsPerTable;
  // The check comes after udtTables has been resized, so a seat count outside 1 to 10 throws with
  // the empty tables already in place.
  if (seats < 1 || seats > 10) throw RuntimeError(errSubscriptOutOfRange, "Subscript out of range");
  for (int32_t t = 1; t <= udtEvent.lngNumTables; ++t) {
    TableRecord& table = udtTables[static_cast<size_t>(t)];
    // Picks a random button seat from 1 to seats: with 9 seats, Rnd() * 9 truncates to 0 through
    // 8, plus 1.
    table.lngButtonSeat = static_cast<int32_t>(Int(Rnd() * seats)) + 1;
    for (int32_t s = 1; s <= seats; ++s) SeatComputerPlayer(table, t, s);
  }
}

void SeatUserAtTableOne() {
  TableRecord& table = udtTables.at(1);
  // The computer drawn for the seat leaves with its chips, a starting rebuy included: they
  // were never played.
  PutChipsInPlay(-int64_t{table.lngStacks[1]});
  // With both developer flags set, the seat goes to a computer-played "Hero Android" with a
  // million chips instead of the user.
  if (booGMMode && booUseAILogicForHumanPlay) {
    table.strPlayerNames[1] = "Hero Android";
    table.strPersonalities[1] = "Tough";
    table.lngStacks[1] = 1000000;
    table.lngAggroGenes[1] = 50;
  } else {
    table.strPlayerNames[1] = udtPreferences.strHumanPlayerName;
    table.strPersonalities[1] = "Human Player (you)";
    table.lngStacks[1] = udtEvent.lngStartingChips;
    table.lngAggroGenes[1] = 1;
  }
  table.lngUnusedSeatValues[1] = 0;
  PutChipsInPlay(table.lngStacks[1]);
}

}  // namespace velmora
