/*
 * Builds the heads-up turn scenario in which seat 3 faces one raise, plus small setups that cases
 * chain together. A case then runs either through a named procedure or by calling a rule list
 * directly. Setups edit the Scenario fields directly; changes that touch the live runtime, such as
 * lookup tables, seat records or hand flags, go through After callbacks. ExpectRules scripts the
 * random draws and captures notes only while the decision runs. It then reads the decision and
 * seat 3's plan back from the globals.
 */
#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

#include <gtest/gtest.h>

#include <utility>

#include "ai/common/decision_notes.h"
#include "ai/headsup/turn_vs_raise/turn_vs_raise_rules.h"
#include "core/game_state.h"
#include "core/lookup_tables.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// Seat 3 is the second entry of the seats vector RaisedHeadsUp builds, so Facing, Personality and
// the other setups depend on that order.
ScenarioSeat& Seat3(Scenario& s) {
  return s.seats[1];
}

}  // namespace

// One raise, one postflop raise and a last raise of 600 by seat 1 match the round bets of 900 and
// 300.
Scenario RaisedHeadsUp(const std::string& cards, const std::string& board) {
  Scenario s;
  s.seats = {
      {.seat = 1, .stack = 5000, .roundBet = 900, .earlierBets = 200, .raisedThisRound = true},
      {.seat = 3,
       .stack = 10000,
       .cards = cards,
       .roundBet = 300,
       .earlierBets = 200,
       .openedBetting = true}};
  s.button = 3;
  s.acting = 3;
  s.board = board;
  s.raises = 1;
  s.postflopRaises = 1;
  s.lastRaiseSize = 600;
  s.lastAggressor = 1;
  s.preflopRaises = 1;
  After(s, [] { InitLookupTables(); });
  return s;
}

void Facing(Scenario& s, int32_t toCall, int32_t pot) {
  // The user's round bet becomes seat 3's plus the call, so 300 + 600 = 900 reproduces the
  // default, and the last raise size follows the call.
  s.seats[0].roundBet = Seat3(s).roundBet + toCall;
  s.lastRaiseSize = toCall;
  s.pot = pot;
}

void Personality(Scenario& s, const char* name, int32_t gene) {
  Seat3(s).personality = name;
  Seat3(s).gene = gene;
}

void SetSeat3(Scenario& s, std::function<void(SeatRecord&)> change) {
  After(s, [change = std::move(change)] { change(udtSeats.at(3)); });
}

std::function<void(Scenario&)> BoardQuads(double value) {
  return [value](Scenario& s) {
    SetSeat3(s, [value](SeatRecord& seat) {
      seat.dblOwnHandValue = value;
      seat.lngHoleCardsUsed = 0;
      seat.lngKickerRank = 0;
    });
  };
}

void LightRaiser(Scenario& s, int32_t raises) {
  s.human.lngHumanRaisesBelowTopPair = raises;
  s.human.lngHumanBetsFacedBelowTopPair = 20;
}

void ExpectVsRaise(const SeatThreeCase& c, const std::string& cards, const std::string& board,
                   const char* procedure) {
  ExpectSeatThree(c, RaisedHeadsUp(cards, board), procedure);
}

void ExpectRules(const SeatThreeCase& c, const std::string& cards, const std::string& board,
                 HeadsUpRaiseRules rules, RaisesFaced raises) {
  SCOPED_TRACE(c.what);
  Scenario s = RaisedHeadsUp(cards, board);
  c.setUp(s);
  SetUpScenario(s);
  // The script starts with what Rolls gives for no rolls and adds one value per expected roll, so
  // the scripted count is fixed before padding.
  std::vector<double> draws = Rolls({});
  for (const int32_t roll : c.rolls) draws.push_back(Rolls({roll})[0]);
  const size_t scripted = draws.size();
  // Eight 0.5 values let a decision that draws past the script carry on, and unscriptedDraws
  // records how many of them it used.
  draws.insert(draws.end(), 8, 0.5);  // beyond the script
  ScriptRnd(draws);
  ScenarioOutcome o;
  {
    // The capture lives only in this scope, so notes written during setup are not collected.
    NoteCapture notes;
    RunHeadsUpRaiseDecision(raises, rules);
    o.notes = notes.Notes();
  }
  o.action = udtAIDecision.strName;
  o.amount = udtAIDecision.lngAmount;
  o.plan = udtSeats.at(3).strAIPlan;
  // Consumed draws are the script length minus what is left, e.g. 3 scripted plus 8 padded with 9
  // left gives 2, none of them unscripted.
  o.draws = draws.size() - ScriptedRndLeft();
  o.unscriptedDraws = o.draws > scripted ? o.draws - scripted : 0;
  CheckSeatThree(c, o);
  // Clears the script so leftover values cannot reach the next case run in the same test.
  ClearRndScript();
}

void FlopCheckedAround(Scenario& s) {
  After(s, [] { udtHand.booFlopCheckedAround = true; });
}

void ExpectTurnRules(const SeatThreeCase& c, const std::string& cards, const std::string& board) {
  ExpectRules(c, cards, board, TurnVsRaiseRules);
}

ScenarioChange Then(ScenarioChange first, ScenarioChange then) {
  return [first = std::move(first), then = std::move(then)](Scenario& s) {
    first(s);
    then(s);
  };
}

ScenarioChange RaisedBy(int32_t toCall, int32_t pot, const char* personality) {
  return [=](Scenario& s) {
    Facing(s, toCall, pot);
    Personality(s, personality);
  };
}

ScenarioChange PostflopRaises(int32_t raises) {
  return [raises](Scenario& s) { s.postflopRaises = raises; };
}

ScenarioChange StackBehind(int32_t stack) {
  return [stack](Scenario& s) { Seat3(s).stack = stack; };
}

ScenarioChange LightRaises(int32_t raises) {
  return [raises](Scenario& s) { LightRaiser(s, raises); };
}

void ExpectRows(const std::vector<BoardRow>& rows, const char* procedure) {
  // Each row builds its own fresh RaisedHeadsUp scenario before running.
  for (const BoardRow& row : rows) ExpectVsRaise(row.c, row.cards, row.board, procedure);
}

void HeadsUpVsRaiseTest::SetUp() {
  ResetRuntime();
}

void HeadsUpVsRaiseTest::TearDown() {
  // Teardown also resets the game state, which SetUp leaves alone.
  ResetRuntime();
  ResetGameState();
}

}  // namespace velmora
