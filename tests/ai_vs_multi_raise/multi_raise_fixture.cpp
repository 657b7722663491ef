/*
 * Builds the six-seat spot that every multi-raise test starts from, the helpers that vary it, and
 * a runner that plays one case and checks its result. Some helpers edit the scenario's seat list
 * and counters directly. Others queue a change through After, which chains onto lastWord so queued
 * changes run in the order they were added, starting with the lookup-table set-up. ExpectCase
 * plays a row in a fixed order: build the spot, apply the case's set-up, queue its scripted rolls,
 * run the procedure, then compare action, note, plan, amount and draw counts.
 */
#include "tests/ai_vs_multi_raise/multi_raise_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "core/game_state.h"
#include "core/lookup_tables.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// Looks a seat up by number rather than by index, so helpers still work after FourDealtIn has
// removed entries; the seat must be in the list, because the result of find_if is dereferenced
// unchecked.
ScenarioSeat& SeatOf(Scenario& s, int32_t seat) {
  return *std::find_if(s.seats.begin(), s.seats.end(),
                       [seat](const ScenarioSeat& p) { return p.seat == seat; });
}

}  // namespace

Scenario MultiRaiseSpot(const std::string& cards, const std::string& board) {
  Scenario s;
  s.seats = {{.seat = 1, .stack = 5000, .roundBet = 600, .earlierBets = 300},
             {.seat = 2, .stack = 5000, .earlierBets = 50, .folded = true},
             {.seat = 3, .stack = 10000, .cards = cards, .earlierBets = 300},
             {.seat = 4, .stack = 5000, .folded = true},
             {.seat = 5, .stack = 8000, .roundBet = 200, .earlierBets = 300, .openedBetting = true},
             {.seat = 6, .stack = 8000, .roundBet = 1400, .earlierBets = 300}};
  s.button = 6;
  s.acting = 3;
  s.board = board;
  s.pot = 3400;
  s.raises = 2;
  s.postflopRaises = 2;
  s.lastRaiseSize = 800;
  s.lastAggressor = 6;
  s.playersEntered = 1;
  s.preflopRaises = 1;
  // Queued first, so the lookup tables are built before any change that a case adds with After.
  After(s, [] { InitLookupTables(); });
  return s;
}

void MultiRaiseTest::SetUp() {
  ResetRuntime();
}

void MultiRaiseTest::TearDown() {
  // Both the runtime and the game records are reset after each test, so nothing one run wrote
  // carries into the next.
  ResetRuntime();
  ResetGameState();
}

void After(Scenario& s, std::function<void()> change) {
  // The earlier chain is captured and called first, so a change added later runs after an earlier
  // one and can overwrite it; an empty previous is skipped.
  s.lastWord = [previous = s.lastWord, change = std::move(change)] {
    if (previous) previous();
    change();
  };
}

void SetOwnValue(Scenario& s, double own) {
  // at(3) is seat 3's record, and at throws instead of writing out of range.
  After(s, [own] { udtSeats.at(3).dblOwnHandValue = own; });
}

void SetSeat3(Scenario& s, std::function<void(SeatRecord&)> change) {
  After(s, [change = std::move(change)] { change(udtSeats.at(3)); });
}

void Personality(Scenario& s, const char* personality) {
  SeatOf(s, 3).personality = personality;
}

void Outs(Scenario& s, int32_t outs) {
  SetSeat3(s, [outs](SeatRecord& seat) { seat.lngOuts = outs; });
}

void Gutshot(Scenario& s) {
  SetSeat3(s, [](SeatRecord& seat) { seat.booGutshotDraw = true; });
}

void PutInThisRound(Scenario& s) {
  SeatOf(s, 3).roundBet = 200;
}

// Index 2 of lngRoundBets is written as seat 3's flop chips.
void FlopChips(Scenario& s, int32_t chips) {
  After(s, [chips] { udtSeats.at(3).lngRoundBets.at(2) = chips; });
}

void FlopCheckedAround(Scenario& s) {
  After(s, [] { udtHand.booFlopCheckedAround = true; });
}

void TurnCheckedAround(Scenario& s) {
  After(s, [] { udtHand.booTurnCheckedAround = true; });
}

void UserLeads(Scenario& s) {
  // The swap gives seat 1 the 1,400 top bet and seat 6 the 600, so the amount to call stays 1,400.
  std::swap(SeatOf(s, 1).roundBet, SeatOf(s, 6).roundBet);
  s.lastAggressor = 1;
}

void HeadsUpWithUser(Scenario& s) {
  SeatOf(s, 5).folded = true;
  SeatOf(s, 6).folded = true;
}

void UserFolded(Scenario& s) {
  SeatOf(s, 1).folded = true;
  SeatOf(s, 1).roundBet = 0;
  SeatOf(s, 5).roundBet = 600;
  // The aggressor moves only when UserLeads ran earlier; otherwise seat 6 stays the last raiser.
  if (s.lastAggressor == 1) s.lastAggressor = 5;
}

void Facing(Scenario& s, int32_t pot, int32_t raise) {
  s.pot = pot;
  s.lastRaiseSize = raise;
}

void FourDealtIn(Scenario& s) {
  // Erasing seats 2 and 4 shifts seats 5 and 6 down, so s.seats[2] then names seat 5, not seat 3.
  std::erase_if(s.seats, [](const ScenarioSeat& p) { return p.seat == 2 || p.seat == 4; });
}

void Committed(Scenario& s, int32_t chips) {
  SeatOf(s, 3).earlierBets = chips;
}

void MostChipsIn(Scenario& s) {
  SeatOf(s, 3).stack = 2000;
  // 8,100 of 10,100 puts about 80 % of seat 3's chips in the pot.
  SeatOf(s, 3).earlierBets = 8100;
}

void ToCall(Scenario& s, int32_t toCall) {
  After(s, [toCall] { udtHand.lngCurrentBet = toCall; });
}

void ExpectCase(const char* procedure, const MultiRaiseCase& c, const std::string& cards,
                const std::string& board) {
  SCOPED_TRACE(c.what);
  Scenario s = MultiRaiseSpot(cards, board);
  c.setUp(s);
  // Each roll goes through Rolls, and its first result is queued in s.draws in the case's order.
  for (const int32_t roll : c.rolls) s.draws.push_back(Rolls({roll})[0]);
  const ScenarioOutcome o = RunScenario(s, procedure);
  EXPECT_EQ(o.action, c.action);
  if (c.note == nullptr) {
    // the note is not checked
  } else if (std::string(c.note).empty()) {
    // all_of is true on an empty list, and the streamed back() is evaluated only on failure, which
    // needs at least one note.
    EXPECT_TRUE(OnlyDrawNotes(o)) << o.notes.back();
  } else {
    // Ends the case here, so back() is never read on an empty list.
    ASSERT_FALSE(o.notes.empty());
    EXPECT_EQ(o.notes.back(), Seat3(c.note));
  }
  if (c.plan != nullptr) {
    EXPECT_EQ(o.plan, c.plan);
  }
  if (c.amount >= 0) {
    EXPECT_EQ(o.amount, c.amount);
  }
  // Every scripted roll must be consumed, no draw may go beyond them, and no error tail may be
  // reported.
  EXPECT_EQ(o.draws, c.rolls.size());
  EXPECT_EQ(o.unscriptedDraws, 0u);
  EXPECT_EQ(o.errorTails, 0);
}

void ExpectRows(const char* procedure, const std::vector<MultiRaiseRow>& rows) {
  for (const MultiRaiseRow& r : rows) ExpectCase(procedure, r.c, r.cards, r.board);
}

void ExpectFlopRows(const std::vector<MultiRaiseRow>& rows) {
  ExpectRows("DecideFlopVsMultiRaise", rows);
}

void ExpectTurnRows(const std::vector<MultiRaiseRow>& rows) {
  ExpectRows("DecideTurnVsMultiRaise", rows);
}

void ExpectRiverRows(const std::vector<MultiRaiseRow>& rows) {
  ExpectRows("DecideRiverVsMultiRaise", rows);
}

bool OnlyDrawNotes(const ScenarioOutcome& o) {
  return std::all_of(o.notes.begin(), o.notes.end(), [](const std::string& note) {
    // A note counts as a frame note when it contains this flag name, so the check holds only if
    // every note contains it.
    return note.find("booDoIHaveAGOOD") != std::string::npos;
  });
}

std::string Seat3(const std::string& text) {
  // Expected texts begin with ": ", so the result reads "Seat 3: ...".
  return "Seat 3" + text;
}

}  // namespace velmora
