// The made-hand grid facing a flop bet: the call tolerance of each branch and the high-card
// branch.
#include <gtest/gtest.h>

#include "ai/postflop/flop_vs_bet/flop_bet_sections.h"
#include "platform/runtime.h"
#include "tests/ai_flop_vs_bet/flop_bet_fixture.h"

namespace velmora {
namespace {

using flop_vs_bet::ToleranceBranch;

class FlopGridTest : public FlopVsBetTest {};

// Each row calls CallTolerance directly for the branch it names on a freshly built view. No
// decision runs and no draws are scripted.
TEST_F(FlopGridTest, CallToleranceOfEachBranch) {
  struct Row {
    const char* name;
    const char* cards;
    const char* board;
    ToleranceBranch branch;
    std::function<void(Scenario&)> change;
    int32_t tolerance;
  };
  const auto none = [](Scenario&) {};
  // Both high-card rows fit a base of 8 plus half the outs, with a half going to the even number:
  // 9 outs gives 8 + 4 = 12, and 11 outs gives 8 + 6 = 14.
  const Row rows[] = {
      {"high card, 9 outs: 4.5 rounds to 4", "Ac Qd", "Kd 7h 2s", ToleranceBranch::kHighCard,
       [](Scenario& s) { Outs(s, 9); }, 12},
      {"high card, 11 outs: 5.5 rounds to 6", "Ac Qd", "Kd 7h 2s", ToleranceBranch::kHighCard,
       [](Scenario& s) { Outs(s, 11); }, 14},
      {"jacks over the flop, two entered", "Jc Jd", "9d 7h 2s", ToleranceBranch::kOverpair,
       [](Scenario& s) { s.playersEntered = 2; }, 15},
      {"queens keep 20 whatever the entrants", "Qc Qd", "9d 7h 2s", ToleranceBranch::kOverpair,
       [](Scenario& s) { s.playersEntered = 2; }, 20},
      {"an overpair over a low board pair", "Qc Qd", "9d 9h 2s", ToleranceBranch::kOverpair, none,
       26},
      {"top pair of kings, ace kicker", "Ac Kd", "Kh 7d 2s", ToleranceBranch::kTopPair, none, 21},
      {"top pair of tens, deuce kicker: the weak kicker raises it", "Tc 2d", "Th 7d 4s",
       ToleranceBranch::kTopPair, none, 22},
      {"top pair of nines, deuce kicker", "9c 2d", "9h 7d 4s", ToleranceBranch::kTopPair, none, 14},
      {"top pair of kings over a low board pair", "Ac Kd", "Kh 7d 7s", ToleranceBranch::kTopPair,
       none, 24},
      {"jacks below the top card with a GOOD draw and 16 outs", "Jc Jd", "Kh 7d 2s",
       ToleranceBranch::kBelowTopPair,
       [](Scenario& s) {
         Outs(s, 16);
         // The row's own cards and board are replaced here. This row therefore measures jacks of
         // hearts and diamonds under an ace on a three-heart board.
         Me(s).cards = "Jh Jd";
         s.board = "Ah Kh 2h";  // 14 - 11 - 2 = 1 better flush card: GOOD
       },
       15},
      {"two pair with top pair of kings", "Kc 7d", "Kh 7h 2s", ToleranceBranch::kTwoPairWithTopPair,
       none, 41},
      {"two lower pair", "7c 2d", "Kh 7h 2s", ToleranceBranch::kTwoPair, none, 28},
      {"a straight", "9c 8d", "Th Jh Qs", ToleranceBranch::kStraight, none, 80},
      {"a flush", "9h 8h", "Th 2h Qh", ToleranceBranch::kFlush, none, 100},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Scenario s = FlopBet(r.cards, r.board);
    r.change(s);
    SetUpScenario(s);
    const flop_vs_bet::FlopBetView v =
        flop_vs_bet::ReadFlopFacingBet(ComputePostflopContext(PostflopProcedure::kFlopVsBet));
    EXPECT_EQ(flop_vs_bet::CallTolerance(v, r.branch), r.tolerance);
  }
}

// Ace-queen high on K-7-2 facing the user's half-pot bet.
TEST_F(FlopGridTest, HighCardBranch) {
  // With no Stabs call the user is the rare stabber of the second case. The raises come from
  // Stabs(9, 19) = 9 / 20 = 0.45 with a roll of 45, and from Stabs(1, 2) = 1 / 3 with a roll of 33
  // just under it.
  RunCases("Ac Qd", "Kd 7h 2s",
           {
               {"an overbet is folded", [](Scenario& s) { BetRatio(s, 1.2); }, {}, "Fold", 0, {}},
               {"a user who rarely stabs is not played", [](Scenario&) {}, {}, "Fold", 0, {}},
               {"a stabbing user (0.45) in a small pot with 5 outs is raised",
                [](Scenario& s) {
                  Stabs(s, 9, 19);
                  s.pot = 1400;
                  Outs(s, 5);
                },
                {R(50), R(45), 0.0},
                "Raise",
                1500,
                {}},
               {"over the tolerance it folds",
                [](Scenario& s) {
                  Stabs(s, 1, 2);
                  // A 1,000 call into a pot of 2,000 gives pot odds of 2 and costs ten big blinds,
                  // past the tolerance even for a one-in-three stabber.
                  User(s).roundBet = 1000;
                  s.pot = 2000;
                },
                {},
                "Fold",
                0,
                {}},
               {"ace-king raises a small bet by the stab frequency",
                [](Scenario& s) {
                  Me(s).cards = "Ac Kc";
                  s.board = "Qd 7h 2s";
                  Stabs(s, 1, 2);
                  BetRatio(s, 0.4);
                },
                {R(33), 0.0},
                "Raise",
                1500,
                {}},
               {"in a cash game ace-high folds by the tolerance rule",
                [](Scenario& s) {
                  Stabs(s, 1, 2);
                  // With the one-in-three stabber and the default half-pot bet, the cash game
                  // alone turns the hand into a fold.
                  s.event.gameType = "Cash Game";
                },
                {},
                "Fold",
                0,
                {}},
           });
}

// Dead Money at table 1 with ace-queen high: the calls that end the branch.
TEST_F(FlopGridTest, DeadMoneyHighCard) {
  // The first two cases bracket 47 / 7 ≈ 6.714: 2,016 / 300 = 6.72 calls the 300, and 2,013 / 300
  // = 6.71 folds. The pot is set directly, so lastRaiseSize stays at FlopBet's 500.
  RunCases("Ac Qd", "Kd 7h 2s",
           {
               {"a pot-odds call for its outs: 47 / 7 is at most 6.72",
                [](Scenario& s) {
                  Me(s).personality = "Dead Money";
                  Outs(s, 6);
                  User(s).roundBet = 300;
                  s.pot = 2016;
                },
                {},
                "Call",
                300,
                {}},
               {"at 6.71 (below 47 / 7) the pending Fold stands",
                [](Scenario& s) {
                  Me(s).personality = "Dead Money";
                  Outs(s, 6);
                  User(s).roundBet = 300;
                  s.pot = 2013;
                },
                {},
                "Fold",
                0,
                {}},
               {"away from table 1 it folds",
                [](Scenario& s) {
                  Me(s).personality = "Dead Money";
                  // Only the table differs from the default Dead Money case, so Dead Money's
                  // high-card call applies at table 1 alone.
                  s.table = 2;
                },
                {},
                "Fold",
                0,
                {}},
           });
}

}  // namespace
}  // namespace velmora
