// The flop facing a bet and a raise: the special plays, the short-handed plays and the
// made-hand sections.
#include "tests/ai_vs_raise/vs_raise_cases.h"

namespace velmora::vs_raise_test {
namespace {

// Drives DecideFlopVsRaise through RunCases. Each test builds a base scenario with BetAndRaise
// from the seat's hole cards and the flop. It then lists cases that each apply an optional change,
// feed rolls, and name the expected action, amount and log lines. The tests cover a semi-bluff
// push with a flush draw and a straight draw together, one pair, short-handed play with four dealt
// in, and made sets, straights and flushes. Chips run at 100 to the big blind, so a pot of 2400 is
// 24 big blinds; the pushing cases expect a raise of 10000.
constexpr const char* kProcedure = "DecideFlopVsRaise";

using FlopVsRaiseTest = VsRaiseTest;

TEST_F(FlopVsRaiseTest, BothDrawsAgainstTheUser) {
  // Th 9h on Jh 8h 2c holds a two-card flush draw and a straight draw at once. These two lines are
  // logged in every case, whether the hand pushes or folds.
  const std::vector<std::string> draws{
      "Seat 3: I found a 2-card hidden booDoIHaveAGOODFlushDraw.",
      "Seat 3: I found a booDoIHaveAGOODStraightDraw with two hidden holecards, and the top card "
      "rank is 11 (same ID top of all logic sections)."};
  // A copy, so the fold cases still expect only the two draw lines while the push case expects the
  // semi-bluff line after them.
  std::vector<std::string> pushed = draws;
  pushed.push_back(
      "Seat 3: Special semi-bluffing all-in with BOTH a FLUSH AND STRAIGHT DRAW (19832).");
  // The pot decides the push. At 2400 (24 big blinds) it shoves, and at 2300 it falls back to the
  // no-pair fold. At table 2 it folds with the base pot, so the shove also needs the user's table.
  RunCases(
      [] { return BetAndRaise("Th 9h", "Jh 8h 2c"); }, kProcedure,
      {
          {"a pot of 24 big blinds", [](Scenario& s) { s.pot = 2400; }, {}, "Raise", 10000, pushed},
          {"23 is too small: no pair folds",
           [](Scenario& s) { s.pot = 2300; },
           {},
           "Fold",
           0,
           draws},
          {"at another table", [](Scenario& s) { s.table = 2; }, {}, "Fold", 0, draws},
      });
}

TEST_F(FlopVsRaiseTest, OnePair) {
  // Qs Ad on Q-8-3 is top pair with an ace kicker and calls the 1200. Given the user's
  // personality, the seat folds it instead.
  RunCases([] { return BetAndRaise("Qs Ad", "Qh 8c 3d"); }, kProcedure,
           {
               {"top pair of queens calls", nullptr, {}, "Call", 1200},
               {"the user's seat personality folds at the split",
                [](Scenario& s) { Me(s).personality = "Human Player (you)"; },
                {},
                "Fold",
                0},
               {"a dangerous board and dangerous preflop raises",
                [](Scenario& s) {
                  // Board and cards change together, so the seat keeps top pair with an ace kicker
                  // (now jacks). Three preflop raises, a last raise of 1500 and the raiser's round
                  // bet of 1700 supply the danger.
                  s.board = "Jh 8c 3d";
                  Me(s).cards = "Js Ad";
                  s.preflopRaises = 3;
                  s.lastRaiseSize = 1500;
                  Raiser(s).roundBet = 1700;
                },
                {},
                "Fold",
                0,
                {"Seat 3: Laying down top pair to a dangerous board and dangerous preflop raises "
                 "(PR:7666)."}},
           });
  // Nines under the board's queen fold both to the computer's raise and when the seat carries the
  // user's personality.
  RunCases([] { return BetAndRaise("9s 9d", "Qh 8c 3d"); }, kProcedure,
           {
               {"a pair below the top card against a computer raise", nullptr, {}, "Fold", 0},
               {"the user's seat personality plays it as Tough",
                [](Scenario& s) { Me(s).personality = "Human Player (you)"; },
                {},
                "Fold",
                0},
           });
}

TEST_F(FlopVsRaiseTest, ShortHanded) {
  const auto make = [] {
    Scenario s = BetAndRaise("As Kd", "Ah 8c 3d");
    // Four dealt in is what makes these hands short-handed. It is set through Then because
    // lngPlayersDealtIn lives in udtHand, not in Scenario.
    Then(s, [] { udtHand.lngPlayersDealtIn = 4; });
    return s;
  };
  // A single roll splits top pair of aces: 16 calls the 1200 and 15 raises.
  RunCases(make, kProcedure,
           {
               {"top pair of aces calls above 15", nullptr, {16}, "Call", 1200},
               {"and raises at 15", nullptr, {15}, "Raise", -1},
           });
  // The user raised and raises light five times in six: a roll of 83 or less is within it.
  const auto userRaised = [] {
    // Nines under a queen again, now against a user who raised and raises light, so the plays that
    // come over the top of the user can be reached.
    Scenario s = BetAndRaise("9s 9d", "Qh 8c 3d");
    Then(s, [] { udtHand.lngPlayersDealtIn = 4; });
    UserRaises(s);
    LightRaisingUser(s);
    return s;
  };
  // Each case feeds two rolls. The pair comes over the top on a first roll of 50, and overcards do
  // so on 83. Above 83 the gene splits the overcards: 75 calls even on a second roll of 83, while
  // 74 folds even on a second roll of 1.
  RunCases(
      userRaised, kProcedure,
      {
          {"a pair below the top card comes over the top",
           nullptr,
           {50, 1},
           "Raise",
           2900,  // Small bluff: 1200 + 1000 + 75% of 1000
           {"Seat 3: Shorthanded play ... Coming over the top of human due purely to the fact "
            "that he raises our inital bets more than 50% of time with less than Top Pair and "
            "we hav any piece of flop (47709)."}},
          {"two overcards within his light raises",
           [](Scenario& s) { Me(s).cards = "Ah Kd"; },
           {83, 1},
           "Raise",
           2900,
           {"Seat 3: Shorthanded strat ... Coming over top of human with overcards (or gutshot "
            "and 1 overcard) based on frequency human raises with less than top pair "
            "(98121)."}},
          {"above them a gene of 75 stands tough on a second roll",
           [](Scenario& s) {
             Me(s).cards = "Ah Kd";
             Me(s).gene = 75;
           },
           {84, 83},
           "Call",
           1200,
           {"Seat 3: Shorthanded strat ... Standing tough with just overcards (or gutshot and "
            "1 overcard) based on aggro gene just to not be a patsy to raises (09921)."}},
          {"a gene of 74 folds in the hand's section",
           [](Scenario& s) {
             Me(s).cards = "Ah Kd";
             Me(s).gene = 74;
           },
           {84, 1},
           "Fold",
           0},
      });
}

// A set of eights on Q-8-3 calls on a roll of 51 and raises on 50. A Dead Money seat pushes, and
// so does the set on a three-heart flop where neither of its cards is a heart.
TEST_F(FlopVsRaiseTest, SetsStraightsAndFlushes) {
  RunCases([] { return BetAndRaise("8s 8d", "Qh 8c 3d"); }, kProcedure,
           {
               {"a set calls above the gene", nullptr, {51}, "Call", 1200},
               {"and raises at it", nullptr, {50}, "Raise", -1},
               {"Dead Money pushes",
                [](Scenario& s) { Me(s).personality = "Dead Money"; },
                {},
                "Raise",
                10000},
               {"an uncovered three-flush pushes",
                [](Scenario& s) { s.board = "Qh 8h 3h"; },
                {},
                "Raise",
                10000},
           });
  // K-9 on Q-J-T makes a king-high straight while an ace and king would make the ace-high one; the
  // log reports these as ranks 13 and 14.
  RunCases([] { return BetAndRaise("Ks 9d", "Qh Jc Td"); }, kProcedure,
           {
               {"K-9 on Q-J-T: below the board's best straight, raised with the pot",
                nullptr,
                {},
                "Raise",
                -1,
                {"Seat 3: I have a MADE Straight at a rank of 13 on a board where the maximum "
                 "straight size is a rank of  14 (93010)."}},
           });
  // Ah 4h on three hearts is the nut flush, and on a roll of 51 it still just calls the 1200.
  RunCases([] { return BetAndRaise("Ah 4h", "Qh 8h 3h"); }, kProcedure,
           {
               {"the nut flush calls above the gene",
                nullptr,
                {51},
                "Call",
                1200,
                {"Seat 3: I have a made Flush, which can only be beaten by 0 hidden cards out "
                 "there (89121)."}},
           });
}

}  // namespace
}  // namespace velmora::vs_raise_test
