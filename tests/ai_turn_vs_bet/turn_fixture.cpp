/*
 * Builds the turn spot where a bet has to be answered, plus the helpers that change it, then runs
 * and checks one decision. Edits to the Scenario's own fields (seats, pot, aggressor) take effect
 * at once. Edits to the live records (udtHand, udtSeats, udtPreferences) are queued through After
 * into s.lastWord, which runs after the set-up, so the set-up does not overwrite them. ExpectTurn
 * ties these together: it builds TurnSpot, applies the case's setUp, adds one draw per roll in
 * order, runs RunTurn and compares the action, last note, plan and amount, and it requires zero
 * error tails.
 */
#include "tests/ai_turn_vs_bet/turn_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "core/event_state.h"
#include "core/lookup_tables.h"
#include "core/preferences_state.h"
#include "core/table_state.h"

namespace velmora {

// Seats are listed in seat order, so index 0 is seat 1, index 2 is seat 3 and index 4 is seat 5;
// UserBets and HeadsUpWithBettor reach seats 1 and 5 by those indices in this full list.
Scenario TurnSpot(const std::string& cards, const std::string& board) {
  Scenario s;
  s.seats = {{.seat = 1, .stack = 5000, .earlierBets = 400},
             {.seat = 2, .stack = 5000, .earlierBets = 100, .folded = true},
             {.seat = 3, .stack = 10000, .cards = cards, .earlierBets = 400},
             {.seat = 4, .stack = 5000, .folded = true},
             {.seat = 5, .stack = 8000, .roundBet = 300, .earlierBets = 400, .openedBetting = true},
             {.seat = 6, .stack = 5000, .folded = true}};
  s.button = 6;
  s.acting = 3;
  s.board = board;
  s.pot = 1500;
  s.lastRaiseSize = 300;
  s.lastAggressor = 5;
  s.playersEntered = 1;
  s.preflopRaises = 1;
  // These record edits run after the set-up and first in the chain, so any later After,
  // SetBetRatio or SetFlopChips overrides them. 0.25 is the 300 bet against the 1,200 pot before
  // it, and index 2 of lngRoundBets holds seat 3's flop chips.
  After(s, [] {
    InitLookupTables();
    udtHand.dblFirstBetPotRatio = 0.25;
    udtSeats.at(3).lngRoundBets.at(2) = 300;
  });
  return s;
}

// The previous closure is captured by value and runs first. Each call therefore appends a change,
// and the latest change to a field wins; for example, SetBetRatio(s, 1.3) overrides TurnSpot's
// 0.25.
void After(Scenario& s, std::function<void()> change) {
  s.lastWord = [previous = s.lastWord, change = std::move(change)] {
    if (previous) previous();
    change();
  };
}

void SetBetRatio(Scenario& s, double ratio) {
  After(s, [ratio] { udtHand.dblFirstBetPotRatio = ratio; });
}

// The flop chips are cleared as well, so the flop's story and seat 3's 300 on the flop do not
// contradict each other.
void SetFlopCheckedAround(Scenario& s) {
  After(s, [] {
    udtHand.booFlopCheckedAround = true;
    udtSeats.at(3).lngRoundBets.at(2) = 0;
  });
}

void SetFlopChips(Scenario& s, int32_t chips) {
  After(s, [chips] { udtSeats.at(3).lngRoundBets.at(2) = chips; });
}

// The swap moves the 300 round bet from seat 5 to seat 1, which leaves seat 5 as a caller;
// lastAggressor follows the bet, so HeadsUpWithBettor called afterwards folds seat 5.
void UserBets(Scenario& s) {
  std::swap(s.seats[0].roundBet, s.seats[4].roundBet);
  s.seats[0].openedBetting = true;
  s.seats[4].openedBetting = false;
  s.lastAggressor = 1;
}

// The seat that goes is decided by lastAggressor, so call this after UserBets when the user is
// meant to be the bettor.
void HeadsUpWithBettor(Scenario& s) {
  if (s.lastAggressor == 1) {
    s.seats[4].folded = true;
  } else {
    s.seats[0].folded = true;
  }
}

void SetOwnValue(Scenario& s, double own) {
  After(s, [own] { udtSeats.at(3).dblOwnHandValue = own; });
}

void SetSeat3(Scenario& s, std::function<void(SeatRecord&)> change) {
  After(s, [change = std::move(change)] { change(udtSeats.at(3)); });
}

void SetSkill(Scenario& s, int32_t skill) {
  After(s, [skill] { udtPreferences.lngHumanPlayerSkillLevel = skill; });
}

ScenarioOutcome RunTurn(const Scenario& s) {
  return RunScenario(s, "DecideTurnVsBet");
}

void HyperAggressiveUser(Scenario& s) {
  s.human.lngHumanAggressiveActions = 70;
  s.human.lngHumanAggressionChances = 99;
  s.human.lngHumanStabs = 40;
  s.human.lngHumanStabChances = 99;
  s.human.lngHumanStealsBelowK8 = 20;
  s.human.lngHumanStealChances = 99;
  s.human.lngHumanLimperRaises = 1;
}

// Every seat with chips in this round gets the new amount. By default only the bettor qualifies,
// so Facing(s, 600, 2100) turns seat 5's 300 into 600.
void Facing(Scenario& s, int32_t toCall, int32_t pot) {
  for (ScenarioSeat& p : s.seats) {
    if (p.roundBet > 0) p.roundBet = toCall;
  }
  s.pot = pot;
}

// Dropping seats 4 and 6 leaves seats 1, 2, 3 and 5 in the list.
void ShortHanded(Scenario& s) {
  std::erase_if(s.seats, [](const ScenarioSeat& p) { return p.seat == 4 || p.seat == 6; });
}

// Rolls are appended in the order given, so the first roll answers the decision's first draw. For
// example, {51, 75, 25} fails the first check, passes the second and picks the river plan on the
// third.
void ExpectTurn(const TurnCase& c, const std::string& cards, const std::string& board) {
  SCOPED_TRACE(c.what);
  Scenario s = TurnSpot(cards, board);
  c.setUp(s);
  for (const int32_t roll : c.rolls) s.draws.push_back(Rolls({roll})[0]);
  const ScenarioOutcome o = RunTurn(s);
  EXPECT_EQ(o.action, c.action);
  // An empty expected note means the rule must leave no note of its own; the stream message shows
  // the last note written when that fails.
  if (std::string(c.note).empty()) {
    EXPECT_TRUE(OnlyDrawNotes(o)) << o.notes.back();
  } else {
    ASSERT_FALSE(o.notes.empty());
    EXPECT_EQ(o.notes.back(), Seat3(c.note));
  }
  if (c.plan != nullptr) {
    EXPECT_EQ(o.plan, c.plan);
  }
  // Amount -1 (the default) skips this check; plan nullptr does the same above.
  if (c.amount >= 0) {
    EXPECT_EQ(o.amount, c.amount);
  }
  EXPECT_EQ(o.errorTails, 0);
}

// An empty note list also counts as true, because all_of holds on an empty range.
bool OnlyDrawNotes(const ScenarioOutcome& o) {
  return std::all_of(o.notes.begin(), o.notes.end(), [](const std::string& note) {
    return note.find("booDoIHaveAGOOD") != std::string::npos;
  });
}

std::string Seat3(const std::string& text) {
  return "Seat 3: " + text;
}

}  // namespace velmora
