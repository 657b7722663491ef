// The overpair and top-pair branches facing a flop bet.
#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "tests/ai_flop_vs_bet/flop_bet_fixture.h"

namespace velmora {
namespace {

class FlopPairBranchesTest : public FlopVsBetTest {};

// Aces and queens on 9-7-2 face UserBets(s, 2500, 1000, 1.2): a pot of 3,500 against 2,500 to
// call, odds of 1.4 and a 1.2-pot overbet. With 12 outs, aces push all 6,000 under either
// personality. Queens after one raise fold, unless seat 3 already has 18,000 of earlier bets in.
TEST_F(FlopPairBranchesTest, OverpairLayDownsAndOverride) {
  const char* overrideNote =
      "Seat 3: Tolerance OVERRIDE ... I Have big pocket Overpair, AND I have a GOOD "
      "Flush/Straight DRAW (33299), so I couldn't fold it to tolerance.";
  RunCases("Ac Ad", "9d 7h 2s",
           {
               {"aces with 12 outs facing an overbet above the tolerance push",
                [](Scenario& s) {
                  UserBets(s, 2500, 1000, 1.2);
                  Outs(s, 12);
                },
                {},
                "Raise",
                6000,
                {overrideNote}},
               {"also a Dead Money seat",
                [](Scenario& s) {
                  UserBets(s, 2500, 1000, 1.2);
                  Outs(s, 12);
                  Me(s).personality = "Dead Money";
                },
                {},
                "Raise",
                6000,
                {overrideNote}},
           });
  RunCases("Qc Qd", "9d 7h 2s",
           {
               {"queens lay down an overbet above the tolerance",
                [](Scenario& s) {
                  UserBets(s, 2500, 1000, 1.2);
                  s.preflopRaises = 1;
                },
                {},
                "Fold",
                0,
                {"Seat 3: Laying down big hand (A7782)."}},
               {"not with three quarters of the starting stack in",
                [](Scenario& s) {
                  UserBets(s, 2500, 1000, 1.2);
                  // Only the earlier bets differ from the lay-down case above. The fold becomes an
                  // all-in that consumes two values.
                  Me(s).earlierBets = 18000;
                  s.preflopRaises = 1;
                },
                {R(1), 0.0},
                "Raise",
                6000,
                {}},
           });
  // Kings alone with the user after a preflop raise on a dry flop are kept (the exception).
  RunCases("Kc Kd", "9d 7h 2s",
           {{"kings call the overbet",
             [](Scenario& s) {
               // Kings meet the same overbet and call the full 2,500 after a single roll of 26.
               UserBets(s, 2500, 1000, 1.2);
               s.preflopRaises = 1;
             },
             {R(26)},
             "Call",
             2500,
             {}}});
}

TEST_F(FlopPairBranchesTest, OverpairPlays) {
  // Eights on 7-4-2 are an overpair. The cash-game fold draws nothing, while the tournament raise
  // consumes two values.
  RunCases("8c 8d", "7h 4d 2s",
           {
               {"a small overpair in a cash game folds to a rare stabber",
                [](Scenario& s) { s.event.gameType = "Cash Game"; },
                {},
                "Fold",
                0,
                {}},
               {"in a tournament eights are not small: they raise Medium",
                [](Scenario&) {},
                {R(90), 0.0},
                "Raise",
                1700,
                {}},
           });
  // At gene 50, half the gene is 25. R(25) raises Medium to 1,700, R(26) teases with 1,000 (twice
  // the 500 bet) and R(65) calls. Dead Money raises Medium at R(50).
  RunCases("Ac Ad", "8h 5d 2s",
           {
               {"aces slow-play a Tease above half the gene",
                [](Scenario&) {},
                {R(26), 0.0},
                "Raise",
                1000,
                {}},
               {"and call at a roll of 65", [](Scenario&) {}, {R(65)}, "Call", 500, {}},
               {"within half the gene they raise Medium",
                [](Scenario&) {},
                {R(25), 0.0},
                "Raise",
                1700,
                {}},
               {"Dead Money raises Medium within its gene",
                [](Scenario& s) { Me(s).personality = "Dead Money"; },
                {R(50), 0.0},
                "Raise",
                1700,
                {}},
           });
  // Jc Jd holds no heart, so the two hearts on the flop are charged with a 1,100 raise and no
  // roll.
  RunCases("Jc Jd", "9h 7h 2s",
           {{"a two-suited flop without the flush draw is charged",
             [](Scenario&) {},
             {},
             "Raise",
             1100,
             {}}});
  // Seat 4 is still in the hand, so queens under J-T face more than one other player.
  RunCases("Qc Qd", "Jh Td 2s",
           {{"two high cards with more than one other player: Kill draws",
             [](Scenario&) {},
             {},
             "Raise",
             1100,
             {}}});
  // HeadsUp folds seat 4, which turns the 1,100 raise into a Small bluff of 1,300.
  RunCases("Kc Kd", "Jh Td 2s",
           {{"kings heads-up on two high cards: Small bluff",
             [](Scenario& s) { HeadsUp(s); },
             {0.0},
             "Raise",
             1300,
             {}}});
}

// Ace-king on K-7-2 faces 2,200 into 2,000 (a pot of 4,200, odds 1.91) and with 12 outs it pushes.
// The tens and nines below face 1,600 into 1,400 (a pot of 3,000, odds 1.875): the tens fold at
// once, and the nines fold later with their own note.
TEST_F(FlopPairBranchesTest, TopPairLayDowns) {
  RunCases("Ac Kd", "Kh 7d 2s",
           {{"top kings, ace kicker, 12 outs: the tolerance override",
             [](Scenario& s) {
               UserBets(s, 2200, 2000, 1.1);
               Outs(s, 12);
             },
             {},
             "Raise",
             6000,
             {"Seat 3: Tolerance OVERRIDE ... I Have big top pair (at least 10 high), a kicker of "
              "A/K, AND I have a GOOD Flush/Straight DRAW (A4556), so I couldn't fold it to "
              "tolerance."}}});
  RunCases("Tc Jd", "Th 7d 2s",
           {{"top tens with a jack kicker are laid down to an overbet",
             [](Scenario& s) { UserBets(s, 1600, 1400, 1.2); },
             {},
             "Fold",
             0,
             {"Seat 3: Overbet protection: I'm folding Top Pair (A7897)."}}});
  RunCases("9c 2d", "9h 7d 4s",
           {{"top nines are kept by the exception and fold only later, to the big call",
             [](Scenario& s) { UserBets(s, 1600, 1400, 1.2); },
             {},
             "Fold",
             0,
             {"Seat 3: Laying down a small top pair to a raise, worried about a higher overpair "
              "(98769)."}}});
  RunCases("Tc 9d", "Th 7d 2s",
           {{"three entered and a bet above 85 % of the pot lay down a weak kicker",
             [](Scenario& s) {
               s.playersEntered = 3;
               // BetRatio 0.9 overrides FlopBet's 0.5 through the chained last word, and a nine is
               // the weak kicker.
               BetRatio(s, 0.9);
             },
             {},
             "Fold",
             0,
             {"Seat 3: Laying down big hand (Z0021)."}}});
}

TEST_F(FlopPairBranchesTest, TopPairPlays) {
  RunCases("Jc 9d", "Jh 7h 2s",
           {{"top jacks on a two-suited flop raise Kill draws",
             [](Scenario&) {},
             {},
             "Raise",
             1100,
             {}}});
  // Heads-up, ace-nine has a kicker of 9 and calls 500 with no roll.
  RunCases("Ac 9d", "Ah 7h 2s",
           {{"aces heads-up skip that raise; a kicker of 10 or less calls",
             [](Scenario& s) { HeadsUp(s); },
             {},
             "Call",
             500,
             {}}});
  RunCases("Ac Qd", "Ah 7h 2s",
           {
               {"a call above 6.5 big blinds: aces tease within half the gene",
                [](Scenario& s) {
                  HeadsUp(s);
                  // 700 into 1,000 is 7 big blinds, above 6.5. R(25) raises to 1,400, twice the
                  // 700, and R(26) calls 700.
                  UserBets(s, 700, 1000, 0.7);
                },
                {R(25), 0.0},
                "Raise",
                1400,
                {}},
               {"and call above it",
                [](Scenario& s) {
                  HeadsUp(s);
                  UserBets(s, 700, 1000, 0.7);
                },
                {R(26)},
                "Call",
                700,
                {}},
           });
  // A computer's 500 bet on a low rainbow board is teased to 1,000, with one value drawn.
  RunCases("7c 5d", "7h 4d 2s",
           {{"top sevens on a low rainbow flop tease a computer's bet",
             [](Scenario& s) { ComputerBets(s); },
             {0.0},
             "Raise",
             1000,
             {}}});
  // King-ace is top kings with an ace kicker. Dead Money's gene line falls between R(50), a Small
  // bluff of 1,300, and R(51), a call.
  RunCases("Kc Ad", "Kh 8d 2s",
           {
               {"Dead Money raises Small bluff within its gene",
                [](Scenario& s) { Me(s).personality = "Dead Money"; },
                {R(50), 0.0},
                "Raise",
                1300,
                {}},
               {"and calls above it",
                [](Scenario& s) { Me(s).personality = "Dead Money"; },
                {R(51)},
                "Call",
                500,
                {}},
           });
}

}  // namespace
}  // namespace velmora
