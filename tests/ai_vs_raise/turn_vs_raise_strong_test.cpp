// The turn facing a bet and a raise: the call-tolerance ladders of three of a kind and better.
#include "tests/ai_vs_raise/turn_vs_raise_cases.h"

namespace velmora::vs_raise_test::turn_raise_test {
namespace {

using TurnVsRaiseStrongTest = VsRaiseTest;

// Both tables use the same hand, a set of eights on the turn; the first moves the stack around the
// raise, the second starts from the default spot and changes the board and personality.
TEST_F(TurnVsRaiseStrongTest, SetPushesWhenTheRaiseIsOverTheStackShare) {
  // A big blind of 1: a raise of 20 big blinds against a stack of 30 chips is 0.67 of it.
  const auto make = [] {
    Scenario s = TurnBetAndRaise("8s 8d", "Qh 8c 3d 2s");
    // With both blinds at 1 a big blind equals a chip, so the 20-chip raise reads as 20 big blinds
    // and the stack of 30 as 30 big blinds.
    s.event.smallBlind = 1;
    s.event.bigBlind = 1;
    // Index 4 is seat 5, the opener, and the raise is measured from its bet of 2: 22 - 2 = 20,
    // which matches lastRaiseSize.
    s.seats[4].roundBet = 2;
    Raiser(s).roundBet = 22;
    s.lastRaiseSize = 20;
    // Me is index 2, seat 3; 20 / 30 ≈ 0.67 of this stack, while one chip more gives 20 / 31 ≈
    // 0.65.
    Me(s).stack = 30;
    s.pot = 200;
    return s;
  };
  // A stack of 30 goes all in without drawing any roll. At 31 the seat still raises all 31 chips,
  // but only after drawing one scripted roll. RunCases fails if the number of draws differs from
  // the rolls given.
  RunCases(make, kProcedure,
           {
               {"a stack of 30 pushes", nullptr, {}, "Raise", 30},
               {"a stack of 31 raises, drawing its size",
                [](Scenario& s) { Me(s).stack = 31; },
                {50},
                "Raise",
                31},
           });
  // An amount of -1 leaves the raise size unchecked, so on the quiet board only the action and the
  // notes are compared.
  RunCases([] { return TurnBetAndRaise("8s 8d", "Qh 8c 3d 2s"); }, kProcedure,
           {
               {"a quiet board raises", nullptr, {}, "Raise", -1},
               {"Dead Money on a four-flush board calls 12.5 big blinds",
                [](Scenario& s) {
                  // The fold case below repeats these three changes and differs only by a raise of
                  // 13 big blinds, so the two cases pin the Dead Money call limit on the
                  // four-heart board between 12 and 13.
                  Me(s).personality = "Dead Money";
                  s.board = "Qh 8h 3h 2h";
                  s.pot = 2000;
                },
                {},
                "Call",
                1200},
               {"and folds 13",
                [](Scenario& s) {
                  Me(s).personality = "Dead Money";
                  s.board = "Qh 8h 3h 2h";
                  s.pot = 2000;
                  // RaiseOf sets the raiser's bet to the seat's own round bet plus 1,300 and makes
                  // the last raise 1,300 chips.
                  RaiseOf(s, 13);
                },
                {},
                "Fold",
                0},
           });
}

TEST_F(TurnVsRaiseStrongTest, Straight) {
  const std::vector<std::string> atTheTop{
      "Seat 3: I have a MADE Straight at a rank of 9 on a board where the maximum straight size "
      "is a rank of  9 (93011)."};
  // The best straight the board allows faces a raise of 100 big blinds at pot odds of 1.5.
  const auto make = [] {
    // 9s 6d completes 5-6-7-8-9, the highest straight this board allows, so the expected note
    // reports rank 9 against a maximum of 9.
    Scenario s = TurnBetAndRaise("9s 6d", "8h 7c 5d 2s");
    Me(s).stack = 20000;
    // RaiseOf(s, 100) makes the raise 10,000 chips, so the pot of 15,000 gives odds of 1.5; the
    // push of 20,000 is the whole stack.
    s.pot = 15000;
    RaiseOf(s, 100);
    return s;
  };
  // The single roll decides between the two actions: 50 pushes and 91 calls the 10,000.
  RunCases(make, kProcedure,
           {
               {"pushes at the gene", nullptr, {50}, "Raise", 20000, atTheTop},
               {"calls above 90", nullptr, {91}, "Call", 10000, atTheTop},
           });
  const std::vector<std::string> below{
      "Seat 3: I have a MADE Straight at a rank of 8 on a board where the maximum straight size "
      "is a rank of  9 (93011)."};
  // 6s 4d makes the 4-to-8 straight, one rank under the board's best. A raise of 44 big blinds is
  // called for 4,400 and a raise of 45 is folded, both without any roll.
  RunCases(
      [] { return TurnBetAndRaise("6s 4d", "8h 7c 5d 2s"); }, kProcedure,
      {
          {"one rank below calls 44 big blinds",
           [](Scenario& s) { RaiseOf(s, 44); },
           {},
           "Call",
           4400,
           below},
          {"and folds above 80 / 1.8", [](Scenario& s) { RaiseOf(s, 45); }, {}, "Fold", 0, below},
      });
}

TEST_F(TurnVsRaiseStrongTest, Flush) {
  // Kh 4h makes a king-high flush that only the ace of hearts beats, so the note counts 1 card;
  // with Ah in hand the count is 0.
  RunCases([] { return TurnBetAndRaise("Kh 4h", "Qh 8h 3h 2c"); }, kProcedure,
           {
               {"beaten by the ace: pushes after an unused roll",
                nullptr,
                {50},
                "Raise",
                10000,
                {"Seat 3: I have a made Flush, which can only be beaten by 1 hidden cards out "
                 "there (89131)."}},
               {"the nut flush raises",
                [](Scenario& s) { Me(s).cards = "Ah 4h"; },
                {50},
                "Raise",
                -1,
                {"Seat 3: I have a made Flush, which can only be beaten by 0 hidden cards out "
                 "there (89131)."}},
           });
  const std::vector<std::string> one{
      "Seat 3: I have a made Flush, which can only be beaten by 1 hidden cards out there "
      "(89131)."};
  // The king on four of the suit, beaten by the ace alone: folds above Round(13 x 1.2) = 16 big
  // blinds, else rolls for a minimum raise against the live user.
  const auto fourFlush = [] {
    // Round(13 × 1.2) = Round(15.6) = 16, so 16 big blinds is the largest raise that is not folded
    // outright.
    Scenario s = TurnBetAndRaise("Kh 4c", "Qh 8h 3h 2h");
    RaiseOf(s, 16);
    return s;
  };
  // At 16 big blinds a roll of 11 calls 1,600, while a roll of 10 raises to 3,200, twice the call.
  // A raise of 17 folds before any roll is drawn.
  RunCases(fourFlush, kProcedure,
           {
               {"calls 16 big blinds above the roll of 10", nullptr, {11}, "Call", 1600, one},
               {"raises the minimum at 10", nullptr, {10}, "Raise", 3200, one},
               {"folds 17", [](Scenario& s) { RaiseOf(s, 17); }, {}, "Fold", 0, one},
           });
  // The same hand for Dead Money, with the pot at 3,000 and the raise left at the scenario's
  // default.
  const auto deadMoney = [] {
    Scenario s = TurnBetAndRaise("Kh 4c", "Qh 8h 3h 2h");
    Me(s).personality = "Dead Money";
    s.pot = 3000;
    return s;
  };
  // A roll of 50 pushes the 10,000 stack, 80 still raises by an unchecked size, and 81 calls
  // 1,200.
  RunCases(
      deadMoney, kProcedure,
      {
          {"Dead Money on four of the suit pushes at its gene", nullptr, {50}, "Raise", 10000, one},
          {"raises up to 80", nullptr, {80}, "Raise", -1, one},
          {"and calls above", nullptr, {81}, "Call", 1200, one},
      });
}

TEST_F(TurnVsRaiseStrongTest, FullHouseReadsTheBoardTripsExactly) {
  // A pocket pair filling up the board's trips, credited to the seat as the evaluator does for
  // some seats at the user's table.
  const auto make = [] {
    Scenario s = TurnBetAndRaise("8c 8d", "5s 5h 5d Tc");
    // Then runs this after the set-up, so seat 3's own value is overwritten with its full hand
    // value only after the cards have been rated.
    Then(s, [] { udtSeats.at(3).dblOwnHandValue = udtSeats.at(3).dblHandValue; });
    return s;
  };
  // The same full house folds to a computer raiser. It calls once UserRaises moves the bet to seat
  // 1 and folds seat 4.
  RunCases(make, kProcedure,
           {
               {"the board's ten outkicks the eights: a computer raise is folded",
                nullptr,
                {},
                "Fold",
                0},
               {"the user's raise of 10 big blinds is called", UserRaises, {}, "Call", 1200},
               {"jacks outkick the board's ten: calls above 95",
                [](Scenario& s) { Me(s).cards = "Jc Jd"; },
                {96},
                "Call",
                1200},
               {"and raises at 95", [](Scenario& s) { Me(s).cards = "Jc Jd"; }, {95}, "Raise", -1},
               {"a nine on the board is below a tenth",
                [](Scenario& s) { s.board = "5s 5h 5d 9c"; },
                {96},
                "Call",
                1200},
               {"Dead Money pushes at its gene in a pot of 30 big blinds",
                [](Scenario& s) {
                  Me(s).personality = "Dead Money";
                  s.pot = 3000;
                },
                {50},
                "Raise",
                10000},
               {"and calls above 98",
                [](Scenario& s) {
                  Me(s).personality = "Dead Money";
                  s.pot = 3000;
                },
                {99},
                "Call",
                1200},
           });
}

TEST_F(TurnVsRaiseStrongTest, BoardQuadsAndValuesBeyondTheCategories) {
  // Four nines on the board leave the fifth card to separate hands. The last case overwrites the
  // own value with 950 after the set-up, a value the case name places beyond the straight flushes.
  RunCases([] { return TurnBetAndRaise("As Kd", "9s 9h 9d 9c"); }, kProcedure,
           {
               {"the ace kicker raises", nullptr, {}, "Raise", -1},
               {"for the user's seat personality too",
                [](Scenario& s) { Me(s).personality = "Human Player (you)"; },
                {},
                "Raise",
                -1},
               {"without the ace the board plays: no pair folds",
                [](Scenario& s) { Me(s).cards = "Ks Qd"; },
                {},
                "Fold",
                0},
               {"a value beyond the straight flushes folds",
                [](Scenario& s) { Then(s, [] { udtSeats.at(3).dblOwnHandValue = 950; }); },
                {},
                "Fold",
                0},
           });
}

}  // namespace
}  // namespace velmora::vs_raise_test::turn_raise_test
