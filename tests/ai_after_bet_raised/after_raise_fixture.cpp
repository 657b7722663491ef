/*
 * Builds the raised flop or turn spot that the header describes, plus the helpers that reshape it
 * before ExpectSeatThree runs a case. Most helpers edit the Scenario's seats, human statistics or
 * counts directly. SetSeat3, SetSkill and RaisedSpot's lookup-table setup instead hand closures to
 * After, which change the shared records. UserRaises has to come before HeadsUpWithRaiser and
 * Facing, because both of those find the raiser from what it leaves behind.
 */
#include "tests/ai_after_bet_raised/after_raise_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/game_state.h"
#include "core/lookup_tables.h"
#include "platform/runtime.h"

namespace velmora {

Scenario RaisedSpot(const std::string& cards, const std::string& board) {
  Scenario s;
  s.seats = {
      {.seat = 1, .stack = 5000, .earlierBets = 200},
      {.seat = 2, .stack = 5000, .folded = true},
      {.seat = 3,
       .stack = 10000,
       .cards = cards,
       .roundBet = 300,
       .earlierBets = 200,
       .openedBetting = true},
      {.seat = 4, .stack = 5000, .folded = true},
      {.seat = 5, .stack = 8000, .roundBet = 900, .earlierBets = 200, .raisedThisRound = true},
      {.seat = 6, .stack = 5000, .folded = true}};
  s.button = 6;
  s.acting = 3;
  s.board = board;
  // A last raise of 600 is the 900 raise minus seat 3's opening 300.
  s.raises = 1;
  s.postflopRaises = 1;
  s.lastRaiseSize = 600;
  s.lastAggressor = 5;
  s.playersEntered = 2;
  s.preflopRaises = 1;
  After(s, [] { InitLookupTables(); });
  return s;
}

ScenarioSeat& SeatOf(Scenario& s, int32_t seat) {
  const auto found = std::find_if(s.seats.begin(), s.seats.end(),
                                  [seat](const ScenarioSeat& p) { return p.seat == seat; });
  // Asking for a seat that is not in the list throws instead of returning a bad reference, for
  // example seat 4 after ShortHanded.
  if (found == s.seats.end()) throw std::out_of_range("no such seat in the scenario");
  return *found;
}

// After this call, seat 1 holds the 900 raise and seat 5 just calls 300. Setting lastAggressor to
// 1 is what lets HeadsUpWithRaiser fold seat 5 instead of seat 1.
void UserRaises(Scenario& s) {
  SeatOf(s, 1).roundBet = 900;
  SeatOf(s, 1).raisedThisRound = true;
  SeatOf(s, 5).roundBet = 300;
  SeatOf(s, 5).raisedThisRound = false;
  s.lastAggressor = 1;
}

void HeadsUpWithRaiser(Scenario& s) {
  if (s.lastAggressor == 1) {
    SeatOf(s, 5).folded = true;
    // Seat 5's call of 300 is cleared as well, so the user's 900 is the only raise left in the
    // round.
    SeatOf(s, 5).roundBet = 0;
  } else {
    SeatOf(s, 1).folded = true;
  }
}

void Facing(Scenario& s, int32_t toCall, int32_t pot) {
  for (ScenarioSeat& p : s.seats) {
    // The raiser is found by its 900 bet. Its bet becomes 300 + toCall, so seat 3, with 300 in,
    // owes exactly toCall; Facing(601, 1801), for example, puts the raiser on 901.
    if (p.roundBet == 900) p.roundBet = 300 + toCall;
  }
  s.lastRaiseSize = toCall;
  s.pot = pot;
}

void ShortHanded(Scenario& s) {
  // Seats 4 and 6 are taken out of the list entirely, not marked as folded, so the hand has four
  // seats dealt in.
  std::erase_if(s.seats, [](const ScenarioSeat& p) { return p.seat == 4 || p.seat == 6; });
}

void SetSeat3(Scenario& s, std::function<void(SeatRecord&)> change) {
  // SeatRecord is reached with at(), so the closure throws if the seat records hold no seat 3.
  After(s, [change = std::move(change)] { change(udtSeats.at(3)); });
}

void SetOwnValue(Scenario& s, double own) {
  SetSeat3(s, [own](SeatRecord& seat) { seat.dblOwnHandValue = own; });
}

void SetSkill(Scenario& s, int32_t skill) {
  After(s, [skill] { udtPreferences.lngHumanPlayerSkillLevel = skill; });
}

void LightRaiser(Scenario& s, int32_t raises) {
  s.human.lngHumanRaisesBelowTopPair = raises;
  s.human.lngHumanBetsFacedBelowTopPair = 20;
}

void WildUser(Scenario& s) {
  s.human.lngHumanAggressiveActions = 70;
  s.human.lngHumanAggressionChances = 99;
  s.human.lngHumanStabs = 40;
  s.human.lngHumanStabChances = 99;
  s.human.lngHumanStealsBelowK8 = 20;
  s.human.lngHumanStealChances = 99;
  s.human.lngHumanLimperRaises = 1;
}

void ExpectRaised(const RaisedCase& c, const std::string& cards, const std::string& board,
                  const char* procedure) {
  ExpectSeatThree(c, RaisedSpot(cards, board), procedure);
}

void AfterRaiseTest::SetUp() {
  ResetRuntime();
}

// TearDown resets the game state as well as the runtime; SetUp resets only the runtime.
void AfterRaiseTest::TearDown() {
  ResetRuntime();
  ResetGameState();
}

void ExpectFlop(const RaisedCase& c, const char* cards, const char* board) {
  ExpectRaised(c, cards, board, "DecideFlopAfterBetRaised");
}

void ExpectTurn(const RaisedCase& c, const char* cards, const char* board) {
  ExpectRaised(c, cards, board, "DecideTurnAfterBetRaised");
}

void Personality(Scenario& s, const char* name, int32_t gene) {
  SeatOf(s, 3).personality = name;
  SeatOf(s, 3).gene = gene;
}

}  // namespace velmora
