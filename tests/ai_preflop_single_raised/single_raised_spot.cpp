/*
 * Builds the single-raised preflop Scenario from a Spot, chains extra changes onto its last word,
 * and runs each case through DecidePreflopVsRaise with exact expectations. Raised fills the seats
 * and the betting counters. The Spot is copied into a closure so MarkRaise can write the raise's
 * position flags into udtHand once the engine's seats exist. Also wraps that closure so later
 * changes run after it, and the fixture resets the runtime around each test.
 */
#include "tests/ai_preflop_single_raised/single_raised_spot.h"

#include <algorithm>

#include "core/game_state.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// Linear membership test; an empty list matches no seat.
bool Among(const std::vector<int32_t>& seats, int32_t seat) {
  return std::find(seats.begin(), seats.end(), seat) != seats.end();
}

// The position flags a preflop raise sets for its raiser.
void MarkRaise(const Spot& spot) {
  // udtSeats is read by seat number through at(), which throws for a seat outside the vector.
  const SeatRecord& raiser = udtSeats.at(static_cast<size_t>(spot.raiser));
  const int32_t code = raiser.lngPositionCode;
  udtHand.lngPreflopRaiserPosition = code;
  udtHand.lngPreflopRaiseCallers = static_cast<int32_t>(spot.callers.size());
  udtHand.lngPreflopLimpers = static_cast<int32_t>(spot.limpers.size());
  for (const int32_t limper : spot.limpers) {
    const int32_t limperCode = udtSeats.at(static_cast<size_t>(limper)).lngPositionCode;
    // Only limpers whose position code is 6 to 8 count as early limpers.
    if (limperCode >= 6 && limperCode <= 8) ++udtHand.lngEarlyLimpers;
  }
  // A raiser holding a blind marker sets only the blind flag. code > 5 is true for both blinds,
  // codes 9 and 8 in the Spot layout.
  if (!raiser.strBlindMarker.empty()) {
    udtHand.booRaiseFromBlinds = code > 5;
  } else {
    // Outside the blinds, codes 6 to 8 mark an early raise, and codes 1 or 2 mark a late one only
    // when more than five players were dealt in.
    udtHand.booRaiseFromEarly = code >= 6 && code <= 8;
    udtHand.booRaiseFromLate = (code == 1 || code == 2) && udtHand.lngPlayersDealtIn > 5;
  }
}

}  // namespace

Scenario Raised(const Spot& spot) {
  Scenario s;
  s.tableSize = 9;
  s.button = spot.button;
  // The blinds follow the button around nine seats: button 1 gives seats 2 and 3, and button 9
  // wraps to seats 1 and 2.
  const int32_t small = spot.button % 9 + 1;
  const int32_t big = small % 9 + 1;
  for (int32_t seat = 1; seat <= spot.dealtIn; ++seat) {
    ScenarioSeat p{.seat = seat, .stack = 5000};
    if (seat == small) p.roundBet = 50;
    if (seat == big) p.roundBet = 100;
    if (Among(spot.limpers, seat)) p.roundBet = 100;
    // This check comes last, so a raiser or caller sitting in a blind or listed as a limper ends
    // with raiseTo as its round bet.
    if (seat == spot.raiser || Among(spot.callers, seat)) p.roundBet = spot.raiseTo;
    p.folded = Among(spot.folded, seat);
    if (seat == spot.acting) {
      p.cards = spot.cards;
      p.personality = spot.personality;
      p.gene = spot.gene;
    }
    s.seats.push_back(p);
  }
  s.acting = spot.acting;
  s.raises = 1;
  s.preflopRaises = 1;
  // The size of the raise over the big blind: a raise to 300 gives 200.
  s.lastRaiseSize = spot.raiseTo - 100;
  s.lastAggressor = spot.raiser;
  // The limpers and callers plus the raiser, so a bare raise counts 1.
  s.playersEntered = static_cast<int32_t>(spot.limpers.size() + spot.callers.size()) + 1;
  s.human.lngHumanHandsPlayed = 5;  // a play ratio of 5/21
  // The Spot is captured by value, so the Scenario keeps working after the caller's Spot is gone.
  s.lastWord = [spot] { MarkRaise(spot); };
  return s;
}

Scenario Also(Scenario s, std::function<void()> change) {
  std::function<void()> before = s.lastWord;
  // The previous last word runs first, so a change can overwrite what MarkRaise wrote. Repeated
  // calls nest, and the changes run in the order they were added.
  s.lastWord = [before, change] {
    if (before) before();
    change();
  };
  return s;
}

double R(int32_t roll) {
  return RndForRoll(roll);
}

void Check(const SpotCase& c) {
  SCOPED_TRACE(c.name);
  // Works on a copy, so the case's own scenario keeps its original draws.
  Scenario s = c.scenario;
  s.draws = c.draws;
  const ScenarioOutcome o = RunScenario(s, "DecidePreflopVsRaise");
  EXPECT_EQ(o.action, c.action);
  EXPECT_EQ(o.amount, c.amount);
  EXPECT_EQ(o.notes, c.notes);
  EXPECT_EQ(o.plan, c.plan);
  EXPECT_EQ(o.draws, c.draws.size());
  // The first check requires every scripted draw to be used; the second requires that nothing was
  // drawn beyond them.
  EXPECT_EQ(o.unscriptedDraws, 0u);
  EXPECT_EQ(o.errorTails, 0);
  EXPECT_FALSE(o.madeLegal);
}

void SingleRaisedTest::SetUp() {
  ResetRuntime();
}

void SingleRaisedTest::TearDown() {
  ResetRuntime();
  ResetGameState();
}

}  // namespace velmora
