// Two pair, three of a kind and better facing a flop bet.
#include <gtest/gtest.h>

#include "core/event_state.h"
#include "core/table_state.h"
#include "platform/runtime.h"
#include "tests/ai_flop_vs_bet/flop_bet_fixture.h"

namespace velmora {
namespace {

// Adds nothing to FlopVsBetTest; it only gives the strong-hand cases their own suite name in the
// test output.
class FlopStrongHandsTest : public FlopVsBetTest {};

// Kc 7d on Kh 7h 2s is kings and sevens. Each case gives a name, a set-up, the draws it feeds, and
// the expected action, amount and notes. The first case changes nothing and expects a Raise of
// 1,100 against the default bet.
TEST_F(FlopStrongHandsTest, TwoPairWithTopPair) {
  RunCases(
      "Kc 7d", "Kh 7h 2s",
      {
          {"a two-suited flop is charged", [](Scenario&) {}, {}, "Raise", 1100, {}},
          {"an overbet above the tolerance with 12 outs: the override",
           [](Scenario& s) {
             // The override needs both this overbet and the 12 outs set below. The next case
             // passes 1.4 instead of 1.3, adds no outs and folds.
             UserBets(s, 4200, 1000, 1.3);
             // The cases expect notes from seat 3, so the outs go on seat 3's record.
             AddLastWord(s, [] { udtSeats[3].lngOuts = 12; });
           },
           {},
           "Raise",
           6000,
           {"Seat 3: Tolerance OVERRIDE ... I Have two pair (with top pair), AND I have a GOOD "
            "Flush/Straight DRAW (23145), so I couldn't fold it to tolerance."}},
          {"the same overbet without the outs and no preflop raise is laid down",
           [](Scenario& s) { UserBets(s, 4200, 1000, 1.4); },
           {},
           "Fold",
           0,
           {}},
          {"Dead Money raises Medium within its gene below half the tolerance",
           [](Scenario& s) { Me(s).personality = "Dead Money"; },
           {R(50), 0.0},
           "Raise",
           1700,
           {}},
      });
  // K-9-9: the board pair of nines is 109.13, below the 110 of the high board pair, so the
  // hand is not called down there; here the two pair (credited as such) charges the draws.
  RunCases("Kc Qd", "Ks 9c 9h",
           {{"K-9-9 with kings up",
             [](Scenario& s) { AddLastWord(s, [] { udtSeats[3].dblOwnHandValue = 213.09; }); },
             {},
             "Raise",
             1100,
             {}}});
}

// Sevens and twos under a king. A stack of 1,000 is called ten big blinds, so a big blind is 100
// chips here. Deeper, the split lies between 95, which raises to 1,700, and 96, which calls the
// 500 bet.
TEST_F(FlopStrongHandsTest, TwoLowerPair) {
  RunCases("7c 2d", "Kh 7d 2s",
           {
               {"ten big blinds behind and nothing else: all-in, silently",
                [](Scenario& s) { Me(s).stack = 1000; },
                {},
                "Raise",
                1000,
                {}},
               {"deeper it raises Medium at a roll of 95",
                [](Scenario&) {},
                {R(95), 0.0},
                "Raise",
                1700,
                {}},
               {"and calls at 96", [](Scenario&) {}, {R(96)}, "Call", 500, {}},
           });
}

// Draws of 50 and 51 separate the raise from the call, which puts this seat's gene at 50.
TEST_F(FlopStrongHandsTest, TripsAndTheStackUpSteps) {
  RunCases("7h 7s", "Kc 7d 2h",
           {
               {"trips raise a random size within the gene",
                [](Scenario&) {},
                {R(50), 0.0},
                "Raise",
                1100,
                {}},
               {"and call above it", [](Scenario&) {}, {R(51)}, "Call", 500, {}},
           });
  // A pair of sevens with the 7 on an all-heart board makes a set while a flush is possible.
  RunCases("7s 7d", "Kh 7h 2h",
           {{"an Aggressive set on three of a suit in a big pot: all-in, silently",
             [](Scenario& s) {
               Me(s).personality = "Aggressive";
               // 2,400 is 24 big blinds at 100 a blind; the expected 6,000 is the whole stack.
               s.pot = 2400;
               BetRatio(s, 0.9);  // above the raise into a stabbing user
             },
             {},
             "Raise",
             6000,
             {}}});
  // The user made the third preflop raise and bets 12 big blinds into a low board.
  const auto stackUp = [](Scenario& s) {
    // 1,200 chips is the 12 big blinds named in the comment above.
    UserBets(s, 1200, 1200, 1.0);
    s.preflopRaises = 3;
    // Sets the hand's preflop raiser position to seat 1's own position code, which ties the third
    // raise to the user's seat.
    AddLastWord(s, [] { udtHand.lngPreflopRaiserPosition = udtSeats[1].lngPositionCode; });
  };
  // Each step spends one draw. A first draw of 50 passes the first step and goes all-in. A leading
  // 51 fails it, so the call step reads the next 50. Two 51s reach the last step, whose random
  // raise reads 0.0 and comes to 2,600.
  RunCases("5h 5s", "8c 5d 2h",
           {
               {"a big call on a low board: all-in within the gene",
                stackUp,
                {R(50)},
                "Raise",
                6000,
                {}},
               {"else a call within the gene", stackUp, {R(51), R(50)}, "Call", 1200, {}},
               {"else the last step's random raise",
                stackUp,
                {R(51), R(51), R(50), 0.0},
                "Raise",
                2600,
                {}},
           });
}

TEST_F(FlopStrongHandsTest, Straights) {
  // 9c 8d makes 8 to Q, rank 12. On T-J-Q, a K and an A would make the rank 14 the note cites.
  RunCases("9c 8d", "Th Jh Qs",
           {{"a straight below the board's best adds the pot to a pot-size raise",
             [](Scenario&) {},
             {},
             "Raise",
             3000,
             {"Seat 3: I have a MADE Straight at a rank of 12 on a board where the maximum "
              "straight size is a rank of  14 (93004)."}},
            {"pot odds of exactly 2 add TakeItHere instead",
             [](Scenario& s) {
               // The expected raise of 7,000 is more than the 6,000 stack the all-in cases push,
               // so the stack is raised first.
               Me(s).stack = 20000;
               UserBets(s, 1000, 1000, 1.0);
             },
             {0.0},
             "Raise",
             7000,
             {"Seat 3: I have a MADE Straight at a rank of 12 on a board where the maximum "
              "straight size is a rank of  14 (93004)."}}});
  // Chips beyond 32 bits: the pot and a pot-size raise are added in 64 bits and the raise
  // stays the stack.
  RunCases("9c 8d", "Th Jh 7s",
           {{"a pot-added raise beyond 32 bits",
             [](Scenario& s) {
               // 2,000,000,000 plus the 500,000,000 bet already passes 2,147,483,647, the largest
               // signed 32-bit value. The expected raise equals this stack.
               Me(s).stack = 2000000000;
               User(s).stack = 100000;
               UserBets(s, 500000000, 1000000000, 0.5);
             },
             {},
             "Raise",
             2000000000,
             {"Seat 3: I have a MADE Straight at a rank of 11 on a board where the maximum "
              "straight size is a rank of  11 (93004)."}}});
}

TEST_F(FlopStrongHandsTest, FlushesAndBetter) {
  // With the ace-high flush no unseen heart beats it, hence the note's 0 hidden cards. A draw of
  // 51, above the gene, gives the call.
  RunCases("Ah 8h", "Kh 7h 2h",
           {{"the nut flush calls above the gene",
             [](Scenario&) {},
             {R(51)},
             "Call",
             500,
             {"Seat 3: I have a made Flush, which can only be beaten by 0 hidden cards out there "
              "(89114)."}}});
  // Only the T, J, Q and A of hearts beat a 9-high flush here, since the K is on the board. Those
  // are the note's 4 hidden cards.
  RunCases("9h 8h", "Kh 7h 2h",
           {{"a flush that can be beaten adds the call to a pot-size raise",
             [](Scenario&) {},
             {},
             "Raise",
             2000,
             {"Seat 3: I have a made Flush, which can only be beaten by 4 hidden cards out there "
              "(89114)."}}});
  // 35 raises at gene 0 and 36 calls at gene 100, so for quads the split at 35 does not move with
  // the gene.
  RunCases("7h 7s", "7c 7d 2h",
           {
               {"four of a kind raises at a roll of 35, gene 0",
                [](Scenario& s) { Me(s).gene = 0; },
                {R(35), 0.0},
                "Raise",
                1300,
                {}},
               {"and calls at 36, gene 100",
                [](Scenario& s) { Me(s).gene = 100; },
                {R(36)},
                "Call",
                500,
                {}},
           });
  // A third of gene 50 is 16.67, so a draw of 16 still raises.
  RunCases("Kc Kd", "Ks 7d 7h",
           {{"a Dead Money full house raises within a third of its gene",
             [](Scenario& s) { Me(s).personality = "Dead Money"; },
             {R(16), 0.0},
             "Raise",
             1100,
             {}}});
}

}  // namespace
}  // namespace velmora
