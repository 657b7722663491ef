// A betting situation for the computer players' tests, set up in a few lines and decided by one
// procedure as the dispatch runs it.
//
//   Scenario s;
//   s.seats = {{.seat = 1, .stack = 900, .cards = "Qs Qd"},
//              {.seat = 3, .stack = 100, .cards = "Ah Kh", .roundBet = 0},
//              {.seat = 5, .stack = 2000, .roundBet = 120}};
//   s.acting = 3;
//   s.board = "Kc 7d 2h";      // the flop: round 2
//   s.pot = 300;
//   s.draws = Rolls({40});      // the percentage rolls in the order they are drawn
//   const ScenarioOutcome o = RunScenario(s, "DecideFlopVsBet");
//   EXPECT_EQ(o.action, "Call");
//
// The set-up fills every record the procedures read, consistently: the table, its seats,
// stacks, personalities and genes, the hole cards and board with the evaluator's and the board
// analysis's fields, positions from the button, the blind seats and markers, the round's bets,
// the pot, the current bet, players dealt in, still in and all-in, the event's blinds and
// level, the user's habit counters and the start-up tables (the call tolerances).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/human_profile_record.h"

namespace velmora {

struct ScenarioSeat {
  int32_t seat = 0;      // 1 to the table size
  int32_t stack = 1000;  // chips behind; 0 is all-in
  std::string personality = "Tough";
  int32_t gene = 50;
  std::string cards{};      // "Ah Kh"; empty: two cards no other seat or the board holds
  int32_t roundBet = 0;     // chips put in during this betting round
  int32_t earlierBets = 0;  // chips put in before this round, antes included
  bool folded = false;
  std::string plan{};
  bool openedBetting = false;
  bool raisedThisRound = false;
  bool enteredPot = false;
  bool stealRaise = false;
};

struct ScenarioEvent {
  std::string gameType = "Tournament";
  int32_t level = 1;
  int32_t smallBlind = 50;
  int32_t bigBlind = 100;
  int32_t ante = 0;
  int32_t handsDealt = 20;
  double deadMoney = 0.0;
};

struct Scenario {
  int32_t tableSize = 6;
  int32_t table = 1;                  // the user plays seat 1 of table 1
  std::vector<ScenarioSeat> seats{};  // the seats dealt in; other chairs are empty
  int32_t button = 1;
  int32_t acting = 1;
  std::string board{};         // "Kc 7d 2h": three, four or five cards set the round after the flop
  int32_t pot = -1;            // -1: every chip the seats put in
  int32_t raises = 0;          // raises in this round
  int32_t lastRaiseSize = -1;  // -1: the big blind
  int32_t lastAggressor = 0;   // the seat of the last bet or raise
  int32_t playersEntered = 0;  // preflop: limpers so far
  int32_t preflopRaises = 0;
  int32_t postflopRaises = 0;
  ScenarioEvent event{};
  HumanProfileRecord human{};
  std::vector<double> draws{};       // Rnd() values in draw order; Rolls() makes them from rolls
  std::function<void()> lastWord{};  // changes any record after the set-up, before the decision
};

// The Rnd() values that give these percentage rolls.
std::vector<double> Rolls(std::initializer_list<int32_t> rolls);

struct ScenarioOutcome {
  std::string action;  // as the engine receives it, after the legal-word step
  int32_t amount = 0;
  std::string plan;                // the acting seat's plan afterwards
  std::vector<std::string> notes;  // every note the decision wrote
  size_t draws = 0;                // Rnd() values drawn
  size_t unscriptedDraws = 0;      // of them beyond the script (each gave 0.5)
  int64_t errorTails = 0;          // run-time errors the boundary caught
  bool madeLegal = false;          // the legal-word step changed the action
};

// Sets the scenario up in the shared records (see SetUpScenario).
void SetUpScenario(const Scenario& scenario);
// Sets the scenario up and runs the named procedure as the dispatch runs it: inside its error
// boundary, then, for a situation procedure, the legal-word step. An unknown name fails the
// test.
ScenarioOutcome RunScenario(const Scenario& scenario, std::string_view procedure);

}  // namespace velmora
