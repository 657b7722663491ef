// The flop facing a bet and a raise with two pair or a full house and better: the ladders row
// by row, and the readings that bear on them. Raise sizes are scripted: the roll after a
// decision's own rolls is the size drawn.
#include <cstdint>

#include "tests/ai_vs_raise/vs_raise_cases.h"

namespace velmora::vs_raise_test {
namespace {

constexpr const char* kProcedure = "DecideFlopVsRaise";

using FlopVsRaiseStrongTest = VsRaiseTest;

void PreflopRaiseCallers(Scenario& s, int32_t callers) {
  Then(s, [callers] { udtHand.lngPreflopRaiseCallers = callers; });
}

// The evaluator's outs, set after it ran.
void Outs(Scenario& s, int32_t outs) {
  Then(s, [outs] { udtSeats.at(3).lngOuts = outs; });
}

// The user made this round's opening bet instead of seat 5, who folded.
void UserOpens(Scenario& s) {
  User(s).roundBet = 200;
  User(s).openedBetting = true;
  s.seats[4].roundBet = 0;
  s.seats[4].openedBetting = false;
  s.seats[4].folded = true;
}

// Queens and eights with the queen on top: tolerance 35 + 4 = 39.
TEST_F(FlopVsRaiseStrongTest, TwoPairWithTopPair) {
  const auto make = [] { return BetAndRaise("Qs 8d", "Qh 8c 3d"); };
  RunCases(
      make, kProcedure,
      {
          // Two pair on the flop holds three ranks, so no draw is real: the outs are set.
          {"twelve outs above the tolerance override it",
           [](Scenario& s) {
             Outs(s, 12);
             RaiseOf(s, 40);
           },
           {},
           "Raise",
           10000,
           {"Seat 3: Tolerance OVERRIDE ... I Have two pair (with top pair), AND I have a GOOD "
            "Flush/Straight DRAW (55412), so I couldn't fold it to tolerance."}},
          {"eleven do not: above it at a short price after a limped preflop",
           [](Scenario& s) {
             Outs(s, 11);
             RaiseOf(s, 40);
             s.pot = 7000;
             s.preflopRaises = 0;
           },
           {},
           "Fold",
           0},
          {"after a preflop raise the spot is safe and a Tough seat calls",
           [](Scenario& s) {
             RaiseOf(s, 40);
             s.pot = 7000;
           },
           {},
           "Call",
           4000},
          // J-4 on J-8-8 is rated a pair of jacks; the two pair is set directly.
          {"a paired board below the top card after preflop raises: above 14.5",
           [](Scenario& s) {
             s.board = "Jh 8c 8d";
             Me(s).cards = "Js 4d";
             Me(s).personality = "Aggressive";
             HandValues(s, 211.0804, 211.0804);
             s.preflopRaises = 2;
             RaiseOf(s, 15);
           },
           {},
           "Fold",
           0},
          {"14.5 or less is called where an Aggressive seat would raise",
           [](Scenario& s) {
             s.board = "Jh 8c 8d";
             Me(s).cards = "Js 4d";
             Me(s).personality = "Aggressive";
             HandValues(s, 211.0804, 211.0804);
             s.preflopRaises = 2;
             RaiseOf(s, 14);
           },
           {},
           "Call",
           1400},
          // A-4 on A-T-T: aces and tens, tolerance 43.
          {"a pair of tens on the board and a raise above 24",
           [](Scenario& s) {
             s.board = "Ah Tc Td";
             Me(s).cards = "As 4d";
             Me(s).personality = "Aggressive";
             RaiseOf(s, 25);
           },
           {},
           "Fold",
           0},
          {"24 is called where an Aggressive seat would push",
           [](Scenario& s) {
             s.board = "Ah Tc Td";
             Me(s).cards = "As 4d";
             Me(s).personality = "Aggressive";
             RaiseOf(s, 24);
           },
           {},
           "Call",
           2400},
          {"an uncovered three-flush with three opponents",
           [](Scenario& s) { s.board = "Qh 8h 3h"; },
           {},
           "Fold",
           0},
          {"with two opponents it is called",
           [](Scenario& s) {
             s.board = "Qh 8h 3h";
             UserFolded(s);
           },
           {},
           "Call",
           1200},
          {"a stack below 12 big blinds pushes",
           [](Scenario& s) {
             Me(s).stack = 1100;
             RaiseOf(s, 5);
           },
           {},
           "Raise",
           1100},
          {"12 big blinds call",
           [](Scenario& s) {
             Me(s).stack = 1200;
             RaiseOf(s, 5);
           },
           {},
           "Call",
           500},
          {"an Aggressive seat pushes at half the tolerance",
           [](Scenario& s) {
             Me(s).personality = "Aggressive";
             RaiseOf(s, 20);
           },
           {},
           "Raise",
           10000},
          {"below it a medium raise",
           [](Scenario& s) {
             Me(s).personality = "Aggressive";
             RaiseOf(s, 19);
           },
           {1},
           "Raise",
           6600},  // 1900 + 1900 + 150% of 1900 in whole big blinds
      });
  const auto deadMoney = [] {
    Scenario s = BetAndRaise("Qs 8d", "Qh 8c 3d");
    Me(s).personality = "Dead Money";
    s.pot = 3000;
    return s;
  };
  RunCases(deadMoney, kProcedure,
           {
               {"Dead Money pushes into a pot above 30 big blinds",
                [](Scenario& s) { s.pot = 3100; },
                {},
                "Raise",
                10000},
               {"at 30 the roll above half the gene calls", nullptr, {51}, "Call", 1200},
               {"at 50 a medium raise", nullptr, {50, 1}, "Raise", 3700},
               {"above twice the tolerance after a limped preflop",
                [](Scenario& s) {
                  RaiseOf(s, 79);
                  s.preflopRaises = 0;
                },
                {},
                "Fold",
                0},
               // Here too the safe spot counts the callers of the preflop raise.
               {"above it with a caller of the preflop raise",
                [](Scenario& s) {
                  RaiseOf(s, 79);
                  PreflopRaiseCallers(s, 1);
                },
                {},
                "Fold",
                0},
               {"a caller of the flop raise leaves it safe",
                [](Scenario& s) {
                  RaiseOf(s, 79);
                  Callers(s, 1);
                },
                {51},
                "Call",
                7900},
           });
}

// Eights and threes under a queen: tolerance 28.
TEST_F(FlopVsRaiseStrongTest, TwoLowerPair) {
  const auto make = [] { return BetAndRaise("8s 3s", "Qh 8c 3d"); };
  RunCases(
      make, kProcedure,
      {
          {"twelve outs above the tolerance override it",
           [](Scenario& s) {
             Outs(s, 12);
             RaiseOf(s, 29);
           },
           {},
           "Raise",
           10000,
           {"Seat 3: Tolerance OVERRIDE ... I Have two pair (two lower pair), AND I have a GOOD "
            "Flush/Straight DRAW (84922), so I couldn't fold it to tolerance."}},
          // The safe spot counts the callers of the preflop raise, not of the flop raise.
          {"above the tolerance at a short price, no callers: safe",
           [](Scenario& s) {
             RaiseOf(s, 29);
             s.pot = 4000;
           },
           {},
           "Call",
           2900},
          {"a caller of the preflop raise makes it unsafe",
           [](Scenario& s) {
             RaiseOf(s, 29);
             s.pot = 4000;
             PreflopRaiseCallers(s, 1);
           },
           {},
           "Fold",
           0},
          {"a caller of the flop raise does not",
           [](Scenario& s) {
             RaiseOf(s, 29);
             s.pot = 4000;
             Callers(s, 1);
           },
           {},
           "Call",
           2900},
          // Pocket aces on K-8-8 are two pair, below the king.
          {"a paired board after preflop raises, above 14.5",
           [](Scenario& s) {
             s.board = "Kh 8c 8d";
             Me(s).cards = "As Ad";
             Me(s).personality = "Aggressive";
             s.preflopRaises = 2;
             RaiseOf(s, 15);
           },
           {},
           "Fold",
           0},
          {"14 is called where an Aggressive seat would raise",
           [](Scenario& s) {
             s.board = "Kh 8c 8d";
             Me(s).cards = "As Ad";
             Me(s).personality = "Aggressive";
             s.preflopRaises = 2;
             RaiseOf(s, 14);
           },
           {},
           "Call",
           1400},
          {"a pair of tens on the board above 18.5",
           [](Scenario& s) {
             s.board = "Kh Tc Td";
             Me(s).cards = "As Ad";
             Me(s).personality = "Aggressive";
             RaiseOf(s, 19);
           },
           {},
           "Fold",
           0},
          {"18 there is called",
           [](Scenario& s) {
             s.board = "Kh Tc Td";
             Me(s).cards = "As Ad";
             Me(s).personality = "Aggressive";
             RaiseOf(s, 18);
           },
           {},
           "Call",
           1800},
          {"an uncovered three-flush with three opponents",
           [](Scenario& s) { s.board = "Qh 8h 3h"; },
           {},
           "Fold",
           0},
          {"two opponents and a raise above the tolerance over 1.2",
           [](Scenario& s) {
             s.board = "Qh 8h 3h";
             UserFolded(s);
             RaiseOf(s, 24);
           },
           {},
           "Fold",
           0},
          {"23 is called",
           [](Scenario& s) {
             s.board = "Qh 8h 3h";
             UserFolded(s);
             RaiseOf(s, 23);
           },
           {},
           "Call",
           2300},
          // Q-T under an ace on A-Q-T: three high cards.
          {"three high cards with three opponents",
           [](Scenario& s) {
             s.board = "Ah Qc Td";
             Me(s).cards = "Qs Ts";
           },
           {},
           "Fold",
           0},
          {"two opponents and a raise at the tolerance",
           [](Scenario& s) {
             s.board = "Ah Qc Td";
             Me(s).cards = "Qs Ts";
             UserFolded(s);
             RaiseOf(s, 28);
           },
           {},
           "Fold",
           0},
          {"27 is called",
           [](Scenario& s) {
             s.board = "Ah Qc Td";
             Me(s).cards = "Qs Ts";
             UserFolded(s);
             RaiseOf(s, 27);
           },
           {},
           "Call",
           2700},
          {"an Aggressive seat raises at half the tolerance",
           [](Scenario& s) {
             Me(s).personality = "Aggressive";
             RaiseOf(s, 14);
           },
           {1},
           "Raise",
           4900},  // 1400 + 1400 + 150% of 1400
          {"at 13.9 it calls",
           [](Scenario& s) {
             Me(s).personality = "Aggressive";
             RaiseChips(s, 1390);
           },
           {},
           "Call",
           1390},
      });
  const auto deadMoney = [] {
    Scenario s = BetAndRaise("8s 3s", "Qh 8c 3d");
    Me(s).personality = "Dead Money";
    s.pot = 3100;
    RaiseOf(s, 13);
    return s;
  };
  RunCases(deadMoney, kProcedure,
           {
               {"Dead Money pushes within the gene", nullptr, {50}, "Raise", 10000},
               {"above it a raise above 8 is called", nullptr, {51}, "Call", 1300},
               {"8 is raised",
                [](Scenario& s) { RaiseOf(s, 8); },
                {51, 1},
                "Raise",
                2800},  // 800 + 800 + 150% of 800
           });
}

// Eights full of threes under the user's raise; he re-raised preflop (the third raise), so
// the ladder reads his preflop raise.
TEST_F(FlopVsRaiseStrongTest, FullHouse) {
  const auto reraiser = [](Scenario& s, int32_t raise) {
    RaiseOf(s, raise);
    UserRaises(s);
    s.preflopRaises = 3;
    UserRaisedPreflop(s);
  };
  const auto make = [] { return BetAndRaise("8s 8d", "8h 3c 3d"); };
  RunCases(
      make, kProcedure,
      {
          {"a raise of 12 on a low board: pushed on a roll of 35",
           [&](Scenario& s) { reraiser(s, 12); },
           {35},
           "Raise",
           10000},
          {"above it a small raise at a price is raised",
           [&](Scenario& s) { reraiser(s, 12); },
           {36, 1},
           "Raise",
           4200},  // 1200 + 1200 + 150% of 1200
          {"another seat's preflop raise draws no roll",
           [](Scenario& s) {
             RaiseOf(s, 12);
             UserRaises(s);
             s.preflopRaises = 3;
           },
           {1},
           "Raise",
           4200},
          {"a raise of 14 is called on a roll of 80",
           [&](Scenario& s) { reraiser(s, 14); },
           {36, 80},
           "Call",
           1400},
          {"81 is raised", [&](Scenario& s) { reraiser(s, 14); }, {36, 81, 1}, "Raise", 4900},
          {"the user out of the hand", UserFolded, {}, "Call", 1200},
          {"the user opened and called: a roll of 70 calls", UserOpens, {70}, "Call", 1200},
          {"71, his chips in this round: above 50 calls", UserOpens, {71, 51}, "Call", 1200},
          {"50 raises a small bluff", UserOpens, {71, 50, 1}, "Raise", 2900},
          {"the user has more in than behind",
           [](Scenario& s) { User(s).stack = 900; },
           {},
           "Raise",
           10000},
          {"an Aggressive seat pushes",
           [](Scenario& s) { Me(s).personality = "Aggressive"; },
           {},
           "Raise",
           10000},
          {"18 big blinds behind push", [](Scenario& s) { Me(s).stack = 1800; }, {}, "Raise", 1800},
          {"19 call another seat's raise",
           [](Scenario& s) { Me(s).stack = 1900; },
           {},
           "Call",
           1200},
          {"the user's raise of 24 is pushed",
           [](Scenario& s) {
             RaiseOf(s, 24);
             UserRaises(s);
           },
           {},
           "Raise",
           10000},
          {"23 is raised",
           [](Scenario& s) {
             RaiseOf(s, 23);
             UserRaises(s);
           },
           {1},
           "Raise",
           8000},  // 2300 + 2300 + 150% of 2300 in whole big blinds
      });
  // A straight flush calls the re-raiser's 14 only on a roll of 70 or less.
  RunCases(
      [] { return BetAndRaise("9h 8h", "7h 6h 5h"); }, kProcedure,
      {
          {"a straight flush at 70", [&](Scenario& s) { reraiser(s, 14); }, {36, 70}, "Call", 1400},
          {"at 71", [&](Scenario& s) { reraiser(s, 14); }, {36, 71, 1}, "Raise", 4900},
      });
  const auto deadMoney = [] {
    Scenario s = BetAndRaise("8s 8d", "8h 3c 3d");
    Me(s).personality = "Dead Money";
    return s;
  };
  RunCases(deadMoney, kProcedure,
           {
               {"Dead Money calls with the user out", UserFolded, {}, "Call", 1200},
               {"pushes within the gene", nullptr, {50}, "Raise", 10000},
               {"calls above 65", nullptr, {66}, "Call", 1200},
               {"raises at 65", nullptr, {65, 1}, "Raise", 3700},
           });
}

// A raise sized as the raise word plus the whole pot is counted in 64 bits: with a pot near
// the largest chip count it still leaves as a raise of the stack.
TEST_F(FlopVsRaiseStrongTest, ARaisePlusAPotNearTheLimitIsCappedAtTheStack) {
  RunCases([] { return BetAndRaise("Ks 9d", "Qh Jc Td"); }, kProcedure,
           {
               {"K-9 on Q-J-T, a pot of 2,147,483,000",
                [](Scenario& s) { s.pot = 2147483000; },
                {1},
                "Raise",
                10000,
                {"Seat 3: I have a MADE Straight at a rank of 13 on a board where the maximum "
                 "straight size is a rank of  14 (93010)."}},
           });
}

}  // namespace
}  // namespace velmora::vs_raise_test
