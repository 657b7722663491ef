/*
 * Checks DecideHeadsUpTurnVsBet, the computer's turn answer to a bet from the user heads-up, when
 * it holds a straight or a flush. Each case builds a HeadsUpSpot. RunHeadsUpCases turns the spot
 * into a two-seat scenario with 1,000 in the pot before the street, runs the procedure and
 * compares the action, the amount, the notes and the count of scripted draws used. The fixture
 * resets the runtime before and after each test, so no case sees state from another test.
 */
#include <gtest/gtest.h>

#include "tests/ai_headsup_vs_bet/vs_bet_scenarios.h"

namespace velmora {
namespace {

using TurnStraightAndFlushTest = HeadsUpVsBetTest;

// The procedure that every case in this file runs by name.
const char* const kTurn = "DecideHeadsUpTurnVsBet";

// stack is the computer's, at seat 2; the user keeps the HeadsUpSpot default of 5,000 behind.
HeadsUpSpot Spot(const char* cards, const char* board, int32_t bet, int32_t stack = 5000) {
  return HeadsUpSpot{.cards = cards, .board = board, .bet = bet, .stack = stack};
}

// The straight, for a seat that is not "Dead Money": the jack-high nuts on 9-8-7 and the queen
// high on a dry board.
TEST_F(TurnStraightAndFlushTest, Straight) {
  // Jc Td on Q-9-8 makes the queen-high straight. The three copies below each change one
  // earlier-street field, so only that field separates their cases.
  HeadsUpSpot dry = Spot("Jc Td", "Qh 9s 8c 2d", 500);
  HeadsUpSpot dryChecked = dry;
  dryChecked.flopChecked = true;
  HeadsUpSpot dryTwoRaises = dry;
  dryTwoRaises.postflopRaises = 2;
  HeadsUpSpot dryOneRaise = dry;
  dryOneRaise.postflopRaises = 1;
  // clang-format off
  RunHeadsUpCases(kTurn, {
      {"beyond 80 big blinds at a bet of 8.1 it pushes", Spot("Jc Td", "9h 8s 7c 2d", 8100, 20000),
       {}, {"Raise", 20000}},
      {"but folds with four of a suit on the board", Spot("Jc Td", "9h 8h 7h 2h", 8100, 20000),
       {}, {"Fold", 0}},
      {"four of a suit: 14 big blinds are called", Spot("Jc Td", "9h 8h 7h 2h", 1400, 10000), {},
       {"Call", 1400}},
      {"15 at a bet of 1.5 are not", Spot("Jc Td", "9h 8h 7h 2h", 1500, 10000), {},
       {"Fold", 0}},
      {"the low end of four in a run calls", Spot("5c 2d", "9h 8s 7c 6d", 500), {},
       {"Call", 500}},
      {"13 big blinds behind push", Spot("Jc Td", "9h 8s 7c 2d", 500, 1300), {},
       {"Raise", 1300}},
      {"19 big blinds into a pot of 29 push", Spot("Jc Td", "9h 8s 7c 2d", 1900), {},
       {"Raise", 5000}},
      {"three in a run from the seven up raise", Spot("Jc Td", "9h 8s 7c 2d", 500), {0.0},
       {"Raise", 1700, {}, 1}},
      {"a dry board after a checked flop raises", dryChecked, {0.0}, {"Raise", 1100, {}, 1}},
      {"after two raises roll 99 calls", dryTwoRaises, {RndForRoll(99)}, {"Call", 500, {}, 1}},
      {"after one it raises", dryOneRaise, {RndForRoll(99), 0.0}, {"Raise", 1700, {}, 2}},
  });
  // clang-format on
}

// The flush, for a seat that is not "Dead Money", facing 0.8 of the pot on four hearts: the
// better flush cards left out decide.
TEST_F(TurnStraightAndFlushTest, Flush) {
  // The 4h alone makes the flush. Of the hearts not seen, A, Q, J, T, 8, 7 and 6 beat it, the
  // seven that fold facing 800 unless a raise came earlier. Qh leaves only the ace, and Th leaves
  // A, Q and J.
  HeadsUpSpot sevenBetterAfterARaise = Spot("4h Jc", "Kh 9h 5h 2h", 800);
  sevenBetterAfterARaise.postflopRaises = 1;
  // 7h 3h use both hole cards for the flush with three hearts on the board; these copies test the
  // checked-flop and two-raise rules on it.
  HeadsUpSpot threeHeartsChecked = Spot("7h 3h", "Kh 9h 5h 2c", 500);
  threeHeartsChecked.flopChecked = true;
  HeadsUpSpot threeHeartsTwoRaises = Spot("7h 3h", "Kh 9h 5h 2c", 500);
  threeHeartsTwoRaises.postflopRaises = 2;
  // clang-format off
  RunHeadsUpCases(kTurn, {
      {"one better card raises", Spot("Qh 3c", "Kh 9h 5h 2h", 800), {0.0},
       {"Raise", 1700, {}, 1}},
      {"three call", Spot("Th 3c", "Kh 9h 5h 2h", 800), {}, {"Call", 800}},
      {"seven fold", Spot("4h Jc", "Kh 9h 5h 2h", 800), {}, {"Fold", 0}},
      {"seven call after a raise", sevenBetterAfterARaise, {}, {"Call", 800}},
      {"seven call 0.6 of the pot", Spot("4h Jc", "Kh 9h 5h 2h", 600), {}, {"Call", 600}},
      {"17 big blinds behind push", Spot("7h 3h", "Kh 9h 5h 2c", 500, 1700), {},
       {"Raise", 1700}},
      {"a checked flop raises", threeHeartsChecked, {0.0}, {"Raise", 1100, {}, 1}},
      {"after two raises roll 100 calls", threeHeartsTwoRaises, {RndForRoll(100)},
       {"Call", 500, {}, 1}},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
