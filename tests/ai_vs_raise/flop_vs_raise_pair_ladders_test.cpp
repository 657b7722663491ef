// The flop facing a bet and a raise with one pair: the overpair, top pair and below-top-pair
// ladders row by row. Five dealt in, so the short-handed plays stay out of the way; seat 5 bet,
// seat 4 raised unless the user does, and seat 3 has the raise plus the bet to call.
// Raise sizes are scripted too: the roll after a decision's own rolls is the size drawn.
#include "tests/ai_vs_raise/vs_raise_cases.h"

namespace velmora::vs_raise_test {
namespace {

constexpr const char* kProcedure = "DecideFlopVsRaise";
constexpr const char* kOneHiddenHeart =
    "Seat 3: I found booDoIHaveAGOODFlushDraw (one card hidden) with 1 better flush cards out "
    "there (same ID top of all logic sections).";
constexpr const char* kTwoHiddenHearts =
    "Seat 3: I found a 2-card hidden booDoIHaveAGOODFlushDraw.";

using FlopVsRaiseLadderTest = VsRaiseTest;

// Kings under a queen: tolerance 20.
TEST_F(FlopVsRaiseLadderTest, Overpair) {
  const auto make = [] { return BetAndRaise("Ks Kd", "Qh 8c 3d"); };
  RunCases(
      make, kProcedure,
      {
          // The king of hearts draws to the flush with one better card hidden: tolerance 26.
          {"a GOOD draw above the tolerance overrides it",
           [](Scenario& s) {
             s.board = "Qh 8h 3h";
             Me(s).cards = "Kh Kd";
             RaiseOf(s, 27);
           },
           {},
           "Raise",
           10000,
           {kOneHiddenHeart,
            "Seat 3: Tolerance OVERRIDE ... I Have big pocket Overpair, AND I have a GOOD "
            "Flush/Straight DRAW (34311), so I couldn't fold it to tolerance."}},
          {"within it the flushed board is called",
           [](Scenario& s) {
             s.board = "Qh 8h 3h";
             Me(s).cards = "Kh Kd";
             RaiseOf(s, 26);
           },
           {},
           "Call",
           2600,
           {kOneHiddenHeart}},
          {"above the tolerance at a short price",
           [](Scenario& s) {
             RaiseOf(s, 21);
             s.pot = 4000;
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (D7782)."}},
          {"20 at that price goes on and calls",
           [](Scenario& s) {
             RaiseOf(s, 20);
             s.pot = 4000;
           },
           {},
           "Call",
           2000},
          {"aces three above the top card are safe",
           [](Scenario& s) {
             s.board = "Jh 8c 3d";
             Me(s).cards = "As Ad";
             RaiseOf(s, 21);
             s.pot = 4000;
           },
           {},
           "Call",
           2100},
          // Jacks under a ten: 20 less 3 and 2 for the second player in, 15.
          {"dangerous preflop raises and a raise above 18",
           [](Scenario& s) {
             s.board = "Th 8c 3d";
             Me(s).cards = "Js Jd";
             s.preflopRaises = 3;
             RaiseOf(s, 19);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down an overpair with a dangerous board and dangerous preflop raises "
            "(PR:4444)."}},
          {"18 with them is called",
           [](Scenario& s) {
             s.board = "Th 8c 3d";
             Me(s).cards = "Js Jd";
             s.preflopRaises = 3;
             RaiseOf(s, 18);
           },
           {},
           "Call",
           1800},
          // Three entered: the tolerance falls to 13 and the row's limit is 11 + 5.
          {"three in the pot and a raise above the pair plus the gene's tenth",
           [](Scenario& s) {
             s.board = "Th 8c 3d";
             Me(s).cards = "Js Jd";
             s.playersEntered = 3;
             RaiseOf(s, 17);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0101)."}},
          {"16 is called",
           [](Scenario& s) {
             s.board = "Th 8c 3d";
             Me(s).cards = "Js Jd";
             s.playersEntered = 3;
             RaiseOf(s, 16);
           },
           {},
           "Call",
           1600},
          // Queens on T-T-3 are rated a pair of queens.
          {"a pair of tens on the board, four in the hand, above 18",
           [](Scenario& s) {
             s.board = "Th Tc 3d";
             Me(s).cards = "Qs Qd";
             RaiseOf(s, 19);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z5433)."}},
          {"18 there is called",
           [](Scenario& s) {
             s.board = "Th Tc 3d";
             Me(s).cards = "Qs Qd";
             RaiseOf(s, 18);
           },
           {},
           "Call",
           1800},
          {"tens to a raise above 18",
           [](Scenario& s) {
             s.board = "9h 7c 2d";
             Me(s).cards = "Ts Td";
             RaiseOf(s, 19);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down a small overpair to a raise, worried about a higher overpair "
            "(98769)."}},
          {"jacks at 19 pass that row and call",
           [](Scenario& s) {
             s.board = "Th 7c 2d";
             Me(s).cards = "Js Jd";
             RaiseOf(s, 19);
           },
           {},
           "Call",
           1900},
          {"the user's raise into a GOOD draw, the roll within the gene",
           [](Scenario& s) {
             s.board = "Qh 8h 3h";
             Me(s).cards = "Kh Kd";
             UserRaises(s);
             User(s).stack = 8000;
             LightRaisingUser(s);
           },
           {50},
           "Raise",
           10000,
           {kOneHiddenHeart,
            "Seat 3: Big reraise into human raiser with an overpair and a GOOD draw, but would "
            "like to win it here (12322)."}},
          {"above the gene a Tough seat calls",
           [](Scenario& s) {
             s.board = "Qh 8h 3h";
             Me(s).cards = "Kh Kd";
             UserRaises(s);
             User(s).stack = 8000;
             LightRaisingUser(s);
           },
           {51},
           "Call",
           1200,
           {kOneHiddenHeart}},
          {"an Aggressive seat pushes",
           [](Scenario& s) {
             s.board = "Qh 8h 3h";
             Me(s).cards = "Kh Kd";
             Me(s).personality = "Aggressive";
             UserRaises(s);
             User(s).stack = 8000;
             LightRaisingUser(s);
           },
           {51},
           "Raise",
           10000,
           {kOneHiddenHeart,
            "Seat 3: Aggro player making reraise into human raiser with an overpair and a GOOD "
            "draw (21352)."}},
          // Tens on a three-flush without a heart: tolerance 14.
          {"tens on an uncovered three-flush above 16",
           [](Scenario& s) {
             s.board = "9h 7h 2h";
             Me(s).cards = "Ts Td";
             RaiseOf(s, 17);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down a small overpair to a raise, worried about flushed board "
            "(88233)."}},
          {"16 draws its roll and calls",
           [](Scenario& s) {
             s.board = "9h 7h 2h";
             Me(s).cards = "Ts Td";
             RaiseOf(s, 16);
           },
           {1},
           "Call",
           1600},
          {"a hyper-aggressive user's 16 is raised within the gene",
           [](Scenario& s) {
             s.board = "9h 7h 2h";
             Me(s).cards = "Ts Td";
             RaiseOf(s, 16);
             UserRaises(s);
             HyperAggressiveUser(s);
             LightRaisingUser(s);
             Skill(s, 2);
           },
           {50, 1},
           "Raise",
           4400},  // Small bluff: 1600 + 1600 + 75% of 1600 in whole big blinds
          {"queens below the pair plus an eighth of the gene: a small bluff",
           [](Scenario& s) {
             s.board = "Jh 8c 3d";
             Me(s).cards = "Qs Qd";
             RaiseOf(s, 17);
           },
           {1, 1},
           "Raise",
           4600},
          {"at 18 they call",
           [](Scenario& s) {
             s.board = "Jh 8c 3d";
             Me(s).cards = "Qs Qd";
             RaiseOf(s, 18);
           },
           {},
           "Call",
           1800},
          {"the user never raises light: kings call him",
           [](Scenario& s) { UserRaises(s); },
           {},
           "Call",
           1200},
          {"he does: a third of the gene reaches the roll",
           [](Scenario& s) {
             UserRaises(s);
             LightRaisingUser(s);
           },
           {16, 1},
           "Raise",
           2900},
          {"and above it they call",
           [](Scenario& s) {
             UserRaises(s);
             LightRaisingUser(s);
           },
           {17},
           "Call",
           1200},
      });
}

TEST_F(FlopVsRaiseLadderTest, DeadMoneyOverpair) {
  const auto make = [] {
    Scenario s = BetAndRaise("Ks Kd", "Qh 8c 3d");
    Me(s).personality = "Dead Money";
    return s;
  };
  RunCases(make, kProcedure,
           {
               {"kings push within the gene", nullptr, {50}, "Raise", 10000},
               {"above it and above 70 they call", nullptr, {51, 71}, "Call", 1200},
               {"at 70 a random raise", nullptr, {51, 70, 1}, "Raise", 2400},
               // Tens under a nine: tolerance 14, and 10 + 14 is below 25.
               {"tens far above the tolerance fold",
                [](Scenario& s) {
                  s.board = "9h 7c 2d";
                  Me(s).cards = "Ts Td";
                  RaiseOf(s, 25);
                },
                {1},
                "Fold",
                0},
               {"jacks far above it push",
                [](Scenario& s) {
                  s.board = "Th 7c 2d";
                  Me(s).cards = "Js Jd";
                  RaiseOf(s, 27);
                },
                {1},
                "Raise",
                10000},
           });
}

// Queens with an ace kicker: tolerance 14 + 2 + 4 = 20.
TEST_F(FlopVsRaiseLadderTest, TopPair) {
  const auto make = [] { return BetAndRaise("Qs Ad", "Qh 8c 3d"); };
  RunCases(
      make, kProcedure,
      {
          {"both hearts hidden above the tolerance of 24: the override",
           [](Scenario& s) {
             s.board = "Qc 8h 3h";
             Me(s).cards = "Qh Ah";
             RaiseOf(s, 25);
           },
           {},
           "Raise",
           10000,
           {kTwoHiddenHearts,
            "Seat 3: Tolerance OVERRIDE ... I Have big top pair (at least 10 high), a kicker of "
            "A/K, AND I have a GOOD Flush/Straight DRAW (C4556), so I couldn't fold it to "
            "tolerance."}},
          {"24 is called",
           [](Scenario& s) {
             s.board = "Qc 8h 3h";
             Me(s).cards = "Qh Ah";
             RaiseOf(s, 24);
           },
           {},
           "Call",
           2400,
           {kTwoHiddenHearts}},
          {"a tight user's raise against a bad kicker after 26 hands",
           [](Scenario& s) {
             Me(s).cards = "Qs 4d";
             UserRaises(s);
             s.event.handsDealt = 26;
           },
           {},
           "Fold",
           0},
          {"after 25 hands the four kicker is laid down",
           [](Scenario& s) {
             Me(s).cards = "Qs 4d";
             UserRaises(s);
             s.event.handsDealt = 25;
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0053)."}},
          {"a nine kicker and a raise above 14.5",
           [](Scenario& s) {
             Me(s).cards = "Qs 9d";
             RaiseOf(s, 15);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0053)."}},
          {"14 is called",
           [](Scenario& s) {
             Me(s).cards = "Qs 9d";
             RaiseOf(s, 14);
           },
           {},
           "Call",
           1400},
          {"above the tolerance at a short price after a limped preflop",
           [](Scenario& s) {
             RaiseOf(s, 21);
             s.pot = 4000;
             s.preflopRaises = 0;
           },
           {},
           "Fold",
           0,
           {"Seat 3: Overbet protection: I'm folding Top Pair (D7897)."}},
          {"after a preflop raise the spot is safe",
           [](Scenario& s) {
             RaiseOf(s, 21);
             s.pot = 4000;
           },
           {},
           "Call",
           2100},
          {"tens to a raise above 12.5",
           [](Scenario& s) {
             s.board = "Th 8c 3d";
             Me(s).cards = "Ts Ad";
             RaiseOf(s, 13);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down a small top pair to a raise, worried about a higher overpair "
            "(98769)."}},
          {"12 is called",
           [](Scenario& s) {
             s.board = "Th 8c 3d";
             Me(s).cards = "Ts Ad";
             RaiseOf(s, 12);
           },
           {},
           "Call",
           1200},
          {"the user's raise into a GOOD draw: an Aggressive seat pushes",
           [](Scenario& s) {
             s.board = "Qc 8h 3h";
             Me(s).cards = "Qh Ah";
             Me(s).personality = "Aggressive";
             UserRaises(s);
             LightRaisingUser(s);
           },
           {51},
           "Raise",
           10000,
           {kTwoHiddenHearts,
            "Seat 3: Aggro player making reraise into human raiser with an overpair and a GOOD "
            "draw (21352)."}},
          {"a jack kicker above 24",
           [](Scenario& s) {
             Me(s).cards = "Qs Jd";
             RaiseOf(s, 25);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Overbet protection: I'm folding Top Pair (D7897)."}},
          {"an ace kicker on a dry board is safe there",
           [](Scenario& s) { RaiseOf(s, 25); },
           {},
           "Call",
           2500},
          {"a cash game: the user's raise above 12.5 against a ten kicker",
           [](Scenario& s) {
             Me(s).cards = "Qs Td";
             RaiseOf(s, 13);
             UserRaises(s);
             s.event.gameType = "Cash Game";
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0052)."}},
          {"the same in a tournament is called",
           [](Scenario& s) {
             Me(s).cards = "Qs Td";
             RaiseOf(s, 13);
             UserRaises(s);
           },
           {},
           "Call",
           1300},
          {"a caller of the raise and a raise above 10.5",
           [](Scenario& s) {
             Callers(s, 1);
             RaiseOf(s, 11);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0054)."}},
          {"10 with a caller is called",
           [](Scenario& s) {
             Callers(s, 1);
             RaiseOf(s, 10);
           },
           {},
           "Call",
           1000},
          // K-Q on K-T-T is rated a pair of kings with a queen kicker.
          {"a pair of tens on the board and a raise above the pair",
           [](Scenario& s) {
             s.board = "Kh Tc Td";
             Me(s).cards = "Ks Qd";
             RaiseOf(s, 14);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z5433)."}},
          {"13 there is called",
           [](Scenario& s) {
             s.board = "Kh Tc Td";
             Me(s).cards = "Ks Qd";
             RaiseOf(s, 13);
           },
           {},
           "Call",
           1300},
          {"an uncovered three-flush",
           [](Scenario& s) { s.board = "Qh 8h 3h"; },
           {50},
           "Fold",
           0,
           {"Seat 3: Making a tough laydown here with top pair due to volatile conditions "
            "(32552)."}},
          // Q-J-T without the open-ended draw: a quarter of the gene against the roll.
          {"a high run of three, the user raising light: a midsize bluff",
           [](Scenario& s) {
             s.board = "Qh Jc Td";
             LightRaisingUser(s);
           },
           {12, 1},
           "Raise",
           3200},
          {"the roll above a quarter of the gene calls",
           [](Scenario& s) {
             s.board = "Qh Jc Td";
             LightRaisingUser(s);
           },
           {13},
           "Call",
           1200},
          {"aces with a king kicker: a fifth of the gene teases",
           [](Scenario& s) {
             s.board = "Ah 8c 3d";
             Me(s).cards = "As Kd";
           },
           {10, 1},
           "Raise",
           2200},
          {"above it they call",
           [](Scenario& s) {
             s.board = "Ah 8c 3d";
             Me(s).cards = "As Kd";
           },
           {11},
           "Call",
           1200},
      });
}

TEST_F(FlopVsRaiseLadderTest, DeadMoneyTopPair) {
  const auto make = [] {
    Scenario s = BetAndRaise("Qs Ad", "Qh 8c 3d");
    Me(s).personality = "Dead Money";
    return s;
  };
  RunCases(make, kProcedure,
           {
               {"far above the tolerance at a short price after a limped preflop",
                [](Scenario& s) {
                  RaiseOf(s, 33);
                  s.pot = 4000;
                  s.preflopRaises = 0;
                },
                {},
                "Fold",
                0},
               {"after a preflop raise the spot is safe",
                [](Scenario& s) {
                  RaiseOf(s, 33);
                  s.pot = 4000;
                },
                {},
                "Call",
                3300},
               {"an uncovered three-flush is called",
                [](Scenario& s) { s.board = "Qh 8h 3h"; },
                {},
                "Call",
                1200},
               // Kings over the flop: a pot of 40 big blinds or less keeps the early push out.
               {"kings with an ace kicker raise small within the gene",
                [](Scenario& s) {
                  s.board = "Kh 8c 3d";
                  Me(s).cards = "Ks Ad";
                  s.pot = 3900;
                },
                {50, 100},
                "Raise",
                2600},
               {"and call above it",
                [](Scenario& s) {
                  s.board = "Kh 8c 3d";
                  Me(s).cards = "Ks Ad";
                  s.pot = 3900;
                },
                {51},
                "Call",
                1200},
           });
}

// Jacks under a queen (tolerance 9) against the user's raise of 2 into a pot of 1,500; the
// user raises light, so a roll of 83 or less keeps the hand (5 x 100 >= roll x 6).
TEST_F(FlopVsRaiseLadderTest, BelowTopPair) {
  const auto make = [] {
    Scenario s = BetAndRaise("Js Jd", "Qh 8c 3d");
    RaiseOf(s, 2);
    UserRaises(s);
    LightRaisingUser(s);
    s.pot = 1500;
    return s;
  };
  RunCases(
      make, kProcedure,
      {
          {"the roll above his light raises", nullptr, {84}, "Fold", 0},
          {"at 83 a raise of 2 is called", nullptr, {83}, "Call", 200},
          {"the user's seat personality plays it as Tough",
           [](Scenario& s) { Me(s).personality = "Human Player (you)"; },
           {83},
           "Call",
           200},
          {"tens when he never raised a flop without a pair",
           [](Scenario& s) { Me(s).cards = "Ts Td"; },
           {1},
           "Fold",
           0},
          {"tens when he did",
           [](Scenario& s) {
             Me(s).cards = "Ts Td";
             s.human.lngHumanFlopRaisesNoPair = 1;
           },
           {1},
           "Call",
           200},
          {"four in the hand", [](Scenario& s) { Raiser(s).folded = false; }, {1}, "Fold", 0},
          // J-9 of hearts on Q-9-3 with two hearts: a pair of nines and both hearts hidden.
          {"a GOOD draw covering the user: the semi-bluff",
           [](Scenario& s) {
             s.board = "Qh 9c 3h";
             Me(s).cards = "Jh 9h";
             RaiseOf(s, 10);
             UserRaises(s);
             User(s).stack = 8000;
             s.pot = 5000;
             s.human.lngHumanFlopRaisesNoPair = 1;
           },
           {1},
           "Raise",
           10000,
           {kTwoHiddenHearts,
            "Seat 3: Semi-bluff reraise into human on a GOOD draw with a piece of the board "
            "(95107)."}},
          {"not covering him: the smooth call at pot odds of 4",
           [](Scenario& s) {
             s.board = "Qh 9c 3h";
             Me(s).cards = "Jh 9h";
             RaiseOf(s, 10);
             UserRaises(s);
             User(s).stack = 9100;
             s.pot = 5000;
             s.human.lngHumanFlopRaisesNoPair = 1;
           },
           {1},
           "Call",
           1000,
           {kTwoHiddenHearts,
            "Seat 3: Smooth calling human on a GOOD draw with a piece of the board (61114)."}},
          // Bottom eights with the jack to fill Q-T-9-8: a gutshot.
          {"a gutshot against a hyper-aggressive user: both rolls reached",
           [](Scenario& s) {
             s.board = "Qh Tc 8c";
             Me(s).cards = "9s 8d";
             RaiseOf(s, 10);
             UserRaises(s);
             HyperAggressiveUser(s);
             s.human.lngHumanFlopRaisesNoPair = 1;
             s.pot = 5000;
           },
           {1, 50, 50, 1},
           "Raise",
           2700,  // Small bluff: 1000 + 1000 + 75% of 1000
           {"Seat 3: Semi-bluff reraise into human raiser based on his trick frequency, and we "
            "have both a piece of the board and a gutshot draw (67100)."}},
          {"the second roll above the gene: bottom pair folds",
           [](Scenario& s) {
             s.board = "Qh Tc 8c";
             Me(s).cards = "9s 8d";
             RaiseOf(s, 10);
             UserRaises(s);
             HyperAggressiveUser(s);
             s.human.lngHumanFlopRaisesNoPair = 1;
             s.pot = 5000;
           },
           {1, 50, 51},
           "Fold",
           0},
          // Queens under a king on K-8-8 are rated a pair of queens: tolerance 10.
          {"above the tolerance on a paired board",
           [](Scenario& s) {
             s.board = "Kh 8c 8d";
             Me(s).cards = "Qs Qd";
             RaiseOf(s, 11);
             UserRaises(s);
             s.pot = 5000;
           },
           {1},
           "Fold",
           0},
          {"within it, his many light raises: the gene's roll calls",
           [](Scenario& s) {
             s.board = "Kh 8c 8d";
             Me(s).cards = "Qs Qd";
             RaiseOf(s, 10);
             UserRaises(s);
             s.pot = 5000;
           },
           {1, 50},
           "Call",
           1000},
          {"the roll above the gene folds",
           [](Scenario& s) {
             s.board = "Kh 8c 8d";
             Me(s).cards = "Qs Qd";
             RaiseOf(s, 10);
             UserRaises(s);
             s.pot = 5000;
           },
           {1, 51},
           "Fold",
           0},
          {"in a cash game",
           [](Scenario& s) {
             s.board = "Kh 8c 8d";
             Me(s).cards = "Qs Qd";
             RaiseOf(s, 10);
             UserRaises(s);
             s.pot = 5000;
             s.event.gameType = "Cash Game";
           },
           {1},
           "Fold",
           0},
          {"a raise of 3 at pot odds of 5",
           [](Scenario& s) {
             RaiseOf(s, 3);
             UserRaises(s);
           },
           {1},
           "Fold",
           0},
      });
}

TEST_F(FlopVsRaiseLadderTest, DeadMoneyBelowTopPair) {
  const auto make = [] {
    Scenario s = BetAndRaise("Js Jd", "Qh 8c 3d");
    Me(s).personality = "Dead Money";
    return s;
  };
  RunCases(
      make, kProcedure,
      {
          {"jacks call a raise of 10", nullptr, {}, "Call", 1200},
          {"11 from another seat is folded", [](Scenario& s) { RaiseOf(s, 11); }, {}, "Fold", 0},
          {"11 from the user is called",
           [](Scenario& s) {
             RaiseOf(s, 11);
             UserRaises(s);
           },
           {},
           "Call",
           1100},
          {"tens fold", [](Scenario& s) { Me(s).cards = "Ts Td"; }, {}, "Fold", 0},
      });
}

}  // namespace
}  // namespace velmora::vs_raise_test
