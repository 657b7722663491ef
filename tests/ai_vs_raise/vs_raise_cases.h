// Raised pots set up for table tests: five dealt in at table 1 of a tournament, blinds 50/100,
// every seat 10,000 behind, the user at seat 1 (the button) still in, seats 2 and 5 folded.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_state.h"
#include "platform/runtime.h"
#include "tests/support/scenario_fixture.h"

namespace velmora::vs_raise_test {

class VsRaiseTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

// Runs `change` after the set-up, after whatever ran there before.
inline void Then(Scenario& s, std::function<void()> change) {
  std::function<void()> before = s.lastWord;
  s.lastWord = [before, change = std::move(change)] {
    if (before) before();
    change();
  };
}

// The river: seat 3 opened with a bet of 500 and seat 4 raised to 1,500, so seat 3 has 1,000
// (10 big blinds) to call into a pot of 5,000.
inline Scenario OwnBetRaised(const std::string& cards, const std::string& board) {
  Scenario s;
  s.seats = {
      {.seat = 1, .stack = 10000, .earlierBets = 1000},
      {.seat = 2, .stack = 10000, .earlierBets = 100, .folded = true},
      {.seat = 3,
       .stack = 10000,
       .cards = cards,
       .roundBet = 500,
       .earlierBets = 1000,
       .openedBetting = true},
      {.seat = 4, .stack = 10000, .roundBet = 1500, .earlierBets = 1000, .raisedThisRound = true},
      {.seat = 5, .stack = 10000, .earlierBets = 100, .folded = true}};
  s.button = 1;
  s.acting = 3;
  s.board = board;
  s.pot = 5000;
  s.raises = 1;
  s.postflopRaises = 1;
  s.lastRaiseSize = 1000;
  s.lastAggressor = 4;
  s.playersEntered = 2;
  s.preflopRaises = 1;
  Then(s, [] { udtHand.dblFirstBetPotRatio = 0.2; });
  return s;
}

// The flop: seat 5 opened with a bet of 200 and seat 4 raised to 1,200 (a raise of 10 big
// blinds); seat 3 has 1,200 to call into a pot of 5,000.
inline Scenario BetAndRaise(const std::string& cards, const std::string& board) {
  Scenario s;
  s.seats = {
      {.seat = 1, .stack = 10000, .earlierBets = 1000},
      {.seat = 2, .stack = 10000, .earlierBets = 100, .folded = true},
      {.seat = 3, .stack = 10000, .cards = cards, .earlierBets = 1000},
      {.seat = 4, .stack = 10000, .roundBet = 1200, .earlierBets = 1000, .raisedThisRound = true},
      {.seat = 5, .stack = 10000, .roundBet = 200, .earlierBets = 1000, .openedBetting = true}};
  s.button = 1;
  s.acting = 3;
  s.board = board;
  s.pot = 5000;
  s.raises = 1;
  s.postflopRaises = 1;
  s.lastRaiseSize = 1000;
  s.lastAggressor = 4;
  s.playersEntered = 2;
  s.preflopRaises = 1;
  return s;
}

inline ScenarioSeat& Me(Scenario& s) {
  return s.seats[2];
}
inline ScenarioSeat& User(Scenario& s) {
  return s.seats[0];
}
inline ScenarioSeat& Raiser(Scenario& s) {
  return s.seats[3];
}

// The raise faced is `bigBlinds` more than the bet: the to-call of the river after the own
// bet, and the last raise of the others.
inline void RaiseOf(Scenario& s, int32_t bigBlinds) {
  Raiser(s).roundBet = Me(s).roundBet + bigBlinds * 100;
  s.lastRaiseSize = bigBlinds * 100;
}

// The user made the raise instead of seat 4, who folded.
inline void UserRaises(Scenario& s) {
  User(s).roundBet = Raiser(s).roundBet;
  User(s).raisedThisRound = true;
  Raiser(s).roundBet = 0;
  Raiser(s).raisedThisRound = false;
  Raiser(s).folded = true;
  s.lastAggressor = 1;
}

// Only the raiser and the seat are left.
inline void UserFolded(Scenario& s) {
  User(s).folded = true;
}

inline void TurnChecked(Scenario& s) {
  Then(s, [] { udtHand.booTurnCheckedAround = true; });
}
inline void FlopChecked(Scenario& s) {
  Then(s, [] { udtHand.booFlopCheckedAround = true; });
}
inline void Skill(Scenario& s, int32_t level) {
  Then(s, [level] { udtPreferences.lngHumanPlayerSkillLevel = level; });
}
inline void UserCalls(Scenario& s, int32_t calls) {
  Then(s, [calls] { udtHand.lngHumanPostflopCalls = calls; });
}
inline void Callers(Scenario& s, int32_t callers) {
  Then(s, [callers] { udtHand.lngPostflopRaiseCallers = callers; });
}

// A spot of a ladder: the board, the seat's cards (null: as they are), the raise faced in big
// blinds, then `more`.
inline std::function<void(Scenario&)> Spot(const char* board, const char* cards, int32_t raise,
                                           std::function<void(Scenario&)> more = nullptr) {
  return [board, cards, raise, more = std::move(more)](Scenario& s) {
    s.board = board;
    if (cards != nullptr) Me(s).cards = cards;
    RaiseOf(s, raise);
    if (more) more(s);
  };
}

// The raise faced in chips, for thresholds between whole big blinds.
inline void RaiseChips(Scenario& s, int32_t chips) {
  Raiser(s).roundBet = Me(s).roundBet + chips;
  s.lastRaiseSize = chips;
}

// The seat's own bets on the flop and the turn, on the river.
inline void OwnBets(Scenario& s, int32_t flop, int32_t turn) {
  Then(s, [flop, turn] {
    udtSeats.at(3).lngRoundBets.at(2) = flop;
    udtSeats.at(3).lngRoundBets.at(3) = turn;
  });
}

// The user made the last preflop raise.
inline void UserRaisedPreflop(Scenario& s) {
  Then(s, [] { udtHand.lngPreflopRaiserPosition = udtSeats.at(1).lngPositionCode; });
}

// The user's habits: he stabs at pots, raises light, and plays hyper-aggressively.
inline void StabbingUser(Scenario& s) {
  s.human.lngHumanStabs = 5;
  s.human.lngHumanStabChances = 5;
}
inline void LightRaisingUser(Scenario& s) {
  s.human.lngHumanRaisesBelowTopPair = 5;
  s.human.lngHumanBetsFacedBelowTopPair = 5;
}
inline void HyperAggressiveUser(Scenario& s) {
  StabbingUser(s);
  s.human.lngHumanAggressiveActions = 10;
  s.human.lngHumanAggressionChances = 10;
  s.human.lngHumanStealsBelowK8 = 5;
  s.human.lngHumanStealChances = 5;
  s.human.lngHumanLimperRaises = 1;
}

// Hand values set directly, for hands the evaluator rates otherwise on these cards.
inline void HandValues(Scenario& s, double own, double hand) {
  Then(s, [own, hand] {
    udtSeats.at(3).dblOwnHandValue = own;
    udtSeats.at(3).dblHandValue = hand;
  });
}

struct Case {
  const char* name;
  std::function<void(Scenario&)> change;
  std::vector<int32_t> rolls;
  const char* action;
  int32_t amount;  // -1: a raise size drawn at random, not checked
  std::vector<std::string> notes = {};
};

// Runs each case on a fresh scenario and checks the action, the amount, every note and that
// exactly the scripted rolls were drawn (raise sizes draw beyond them).
inline void RunCases(const std::function<Scenario()>& make, const char* procedure,
                     const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario s = make();
    if (c.change) c.change(s);
    s.draws = {};
    for (const int32_t roll : c.rolls) s.draws.push_back(Rolls({roll})[0]);
    const ScenarioOutcome o = RunScenario(s, procedure);
    EXPECT_EQ(o.action, c.action);
    if (c.amount >= 0) {
      EXPECT_EQ(o.amount, c.amount);
      EXPECT_EQ(o.unscriptedDraws, 0u);
      EXPECT_EQ(o.draws, c.rolls.size());
    }
    EXPECT_EQ(o.notes, c.notes);
    EXPECT_EQ(o.errorTails, 0);
  }
}

}  // namespace velmora::vs_raise_test
