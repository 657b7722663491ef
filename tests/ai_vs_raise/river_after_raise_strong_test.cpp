// The river after the seat's own bet was raised, with two pair or better, and the readings
// that bear on these hands.
#include "tests/ai_vs_raise/vs_raise_cases.h"

namespace velmora::vs_raise_test {
namespace {

constexpr const char* kProcedure = "DecideRiverAfterBetRaised";
constexpr const char* kDryBoard = "Qh 9c 6d 3s 2h";

using RiverAfterRaiseStrongTest = VsRaiseTest;

TEST_F(RiverAfterRaiseStrongTest, TwoPair) {
  const auto withTop = [] { return OwnBetRaised("Qs 9d", kDryBoard); };
  RunCases(
      withTop, kProcedure,
      {
          {"with top pair, a raise of 10 and one postflop raise", nullptr, {99}, "Raise", -1},
          {"a raise of 12 and a roll of 5", [](Scenario& s) { RaiseOf(s, 12); }, {5}, "Raise", -1},
          {"a raise of 12 and a roll of 6", [](Scenario& s) { RaiseOf(s, 12); }, {6}, "Call", 1200},
          {"a raise of 13", [](Scenario& s) { RaiseOf(s, 13); }, {1}, "Call", 1300},
          {"over-action: 65 big blinds in, a raise above 50",
           [](Scenario& s) {
             RaiseOf(s, 51);
             Me(s).earlierBets = 6000;
             UserFolded(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Over-Action Protection, now facing another bet (OA:75545)."}},
          {"Dead Money pushes into a pot above 30 big blinds",
           [](Scenario& s) {
             Me(s).personality = "Dead Money";
             s.pot = 3500;
           },
           {},
           "Raise",
           10000},
      });
  // A-5 on A-K-T-T-2: two pair with top pair on a board paired in tens.
  RunCases([] { return OwnBetRaised("As 5d", "Ah Kc Tc Td 2s"); }, kProcedure,
           {
               {"three postflop raises: worried about a high set",
                [](Scenario& s) { s.postflopRaises = 3; },
                {},
                "Fold",
                0,
                {"Seat 3: Laying down an overpair, worried about a high set on board (88878)."}},
               {"an advanced user's second raise above 32 is called",
                [](Scenario& s) {
                  RaiseOf(s, 33);
                  UserRaises(s);
                  Skill(s, 3);
                  s.postflopRaises = 2;
                },
                {},
                "Call",
                3300,
                {"Seat 3:  Calling human with an overpair, worried about a high set on board "
                 "(88878)."}},
           });
  const auto other = [] {
    Scenario s = OwnBetRaised("9s 6h", kDryBoard);
    UserFolded(s);
    return s;
  };
  RunCases(
      other, kProcedure,
      {
          {"other two pair raises up to 8 big blinds",
           [](Scenario& s) { RaiseOf(s, 8); },
           {},
           "Raise",
           -1},
          {"and calls above", nullptr, {}, "Call", 1000},
          {"three in the hand call", [](Scenario& s) { User(s).folded = false; }, {}, "Call", 1000},
          {"the river fills a three-flush and the raise passes the tolerance",
           [](Scenario& s) {
             s.board = "Qh 9c 6h 3s 2h";
             Me(s).cards = "9s 6c";
             RaiseOf(s, 29);
             s.pot = 6000;
             TurnChecked(s);
           },
           {},
           "Fold",
           0},
      });
}

TEST_F(RiverAfterRaiseStrongTest, ThreeOfAKind) {
  RunCases([] { return OwnBetRaised("6s 6h", kDryBoard); }, kProcedure,
           {
               {"a set raises", nullptr, {}, "Raise", -1},
           });
  RunCases([] { return OwnBetRaised("2s 2d", "9h 8c 7d 6s 2h"); }, kProcedure,
           {
               {"an open board with three in the hand", nullptr, {}, "Fold", 0},
               {"an open board heads-up", UserFolded, {}, "Call", 1000},
           });
}

TEST_F(RiverAfterRaiseStrongTest, Straight) {
  const auto make = [] { return OwnBetRaised("Ts 8d", "Jh 9c 7d 3s 2h"); };
  const std::string made =
      "Seat 3: I have a MADE Straight at a rank of 11 on a board where the maximum straight size "
      "is a rank of  11 (93009).";
  RunCases(
      make, kProcedure,
      {
          {"the best straight calls another computer's raise", nullptr, {}, "Call", 1000, {made}},
          {"and raises the user's", UserRaises, {}, "Raise", -1, {made}},
          {"an aggressive seat covering the user pushes",
           [](Scenario& s) {
             UserRaises(s);
             User(s).stack = 8000;
             Me(s).personality = "Aggressive";
           },
           {},
           "Raise",
           10000,
           {made}},
      });
}

// A straight the board makes alone is credited to every seat; below the board's best straight
// it is played against the user's raise on the rolls.
TEST_F(RiverAfterRaiseStrongTest, BoardStraight) {
  const auto make = [] { return OwnBetRaised("Ac Kd", "9h 8c 7d 6s 5h"); };
  const std::vector<std::string> made{
      "Seat 3: I have a MADE Straight at a rank of 9 on a board where the maximum straight size "
      "is a rank of  11 (93009)."};
  RunCases(make, kProcedure,
           {
               {"the user's raise, a roll of 70: called", UserRaises, {70}, "Call", 1000, made},
               {"80 pushes into a pot of 24 big blinds", UserRaises, {80}, "Raise", 10000, made},
               {"81 folds", UserRaises, {81}, "Fold", 0, made},
               {"another seat's raise folds", nullptr, {}, "Fold", 0, made},
           });
}

TEST_F(RiverAfterRaiseStrongTest, Flush) {
  const std::string oneBetter =
      "Seat 3: I have a made Flush, which can only be beaten by 1 hidden cards out there (89119).";
  RunCases([] { return OwnBetRaised("Kh 4s", "Qh 9h 6h 3h 2c"); }, kProcedure,
           {
               {"one better card on a four-flush: Round(1.2 x 13) = 16 is called",
                [](Scenario& s) { RaiseOf(s, 16); },
                {},
                "Call",
                1600,
                {oneBetter}},
               {"above it folds", [](Scenario& s) { RaiseOf(s, 17); }, {}, "Fold", 0, {oneBetter}},
               {"Dead Money raises",
                [](Scenario& s) {
                  Me(s).personality = "Dead Money";
                  s.pot = 3900;
                },
                {},
                "Raise",
                -1,
                {oneBetter}},
           });
  RunCases([] { return OwnBetRaised("Ah 4h", "Qh 9h 6d 3h 2c"); }, kProcedure,
           {
               {"the nut flush on an unpaired board raises",
                nullptr,
                {},
                "Raise",
                -1,
                {"Seat 3: I have a made Flush, which can only be beaten by 0 hidden cards out "
                 "there (89119)."}},
           });
}

TEST_F(RiverAfterRaiseStrongTest, FullHouseAndBetter) {
  RunCases([] { return OwnBetRaised("Qs Qd", "Qh 9c 9d 3s 2h"); }, kProcedure,
           {
               {"raises at random after betting streets", nullptr, {}, "Raise", -1},
               {"at another table too", [](Scenario& s) { s.table = 2; }, {}, "Raise", -1},
               {"after a checked turn a small raise", TurnChecked, {}, "Raise", -1},
               {"after two checked streets the minimum",
                [](Scenario& s) {
                  TurnChecked(s);
                  FlopChecked(s);
                },
                {},
                "Raise",
                2000},
           });
  RunCases([] { return OwnBetRaised("9h 2d", "Ah Ac 9d 9s 5h"); }, kProcedure,
           {
               {"the board's aces above the hand: a raise above 14 folds",
                [](Scenario& s) { RaiseOf(s, 15); },
                {},
                "Fold",
                0},
               {"14 is called", [](Scenario& s) { RaiseOf(s, 14); }, {}, "Call", 1400},
           });
  RunCases([] { return OwnBetRaised("4d 3d", "9h 8h 7h 6h 5h"); }, kProcedure,
           {
               {"a straight flush on the board calls", nullptr, {}, "Call", 1000},
           });
}

// Quads on the board: the kicker is read from the value's decimals, so the ace raises.
TEST_F(RiverAfterRaiseStrongTest, BoardQuadsReadTheKickerFromTheValue) {
  RunCases([] { return OwnBetRaised("Ah 5d", "9h 9c 9d 9s 2h"); }, kProcedure,
           {
               {"the ace kicker with the user in", nullptr, {}, "Raise", -1},
               {"without the user a small raise", UserFolded, {}, "Raise", -1},
           });
}

// Two pair on the board with the lower pair of tens reads ten: J-J-T-T folds the straight
// sooner than J-J-9-9.
TEST_F(RiverAfterRaiseStrongTest, BoardTwoPairLowerPairOfTens) {
  RunCases([] { return OwnBetRaised("Qs 8d", "Jh Jc Td Ts 9h"); }, kProcedure,
           {
               {"J-J-T-T, a raise of 14",
                [](Scenario& s) {
                  UserFolded(s);
                  RaiseOf(s, 14);
                },
                {},
                "Fold",
                0,
                {"Seat 3: I have a MADE Straight at a rank of 12 on a board where the maximum "
                 "straight size is a rank of  13 (93009)."}},
           });
  RunCases([] { return OwnBetRaised("Qs Td", "Jh Jc 9d 9s 8h"); }, kProcedure,
           {
               {"J-J-9-9, a raise of 14",
                [](Scenario& s) {
                  UserFolded(s);
                  RaiseOf(s, 14);
                },
                {},
                "Call",
                1400,
                {"Seat 3: I have a MADE Straight at a rank of 12 on a board where the maximum "
                 "straight size is a rank of  12 (93009)."}},
           });
}

// A pair of tens on the board with a nine beside it is at least 110.09, compared exactly.
TEST_F(RiverAfterRaiseStrongTest, PairedBoardAtTenNine) {
  const auto huge = [](Scenario& s) { RaiseOf(s, 81); };
  RunCases([] { return OwnBetRaised("Qs Jd", "Th Tc 9d 8s 2h"); }, kProcedure,
           {{"T-T-9 folds the best straight to a raise above 80",
             huge,
             {},
             "Fold",
             0,
             {"Seat 3: I have a MADE Straight at a rank of 12 on a board where the maximum "
              "straight size is a rank of  12 (93009)."}}});
  RunCases([] { return OwnBetRaised("Js 9d", "Th Tc 8d 7s 2h"); }, kProcedure,
           {{"T-T-8 calls it",
             huge,
             {},
             "Call",
             8100,
             {"Seat 3: I have a MADE Straight at a rank of 11 on a board where the maximum "
              "straight size is a rank of  11 (93009)."}}});
}

// Trips on the board under the seat's full house: the board's side cards are read from the
// value's digits, so a ten beside the trips (305.1002) reads ten and a nine (305.0902) nine.
TEST_F(RiverAfterRaiseStrongTest, FullHouseUnderBoardTripsReadsTheSideCardDigits) {
  RunCases([] { return OwnBetRaised("Kd Kc", "5h 5c 5d Ks 2h"); }, kProcedure,
           {
               {"kings full under a king beside the trips: another seat's raise",
                nullptr,
                {},
                "Fold",
                0},
               {"the user's raise of 10 is called", UserRaises, {}, "Call", 1000},
               {"his raise above 18 is not",
                [](Scenario& s) {
                  RaiseOf(s, 19);
                  UserRaises(s);
                },
                {},
                "Fold",
                0},
           });
  RunCases([] { return OwnBetRaised("Tc Td", "5h 5c 5d Ts 2h"); }, kProcedure,
           {{"a ten beside the trips", nullptr, {}, "Fold", 0}});
  RunCases([] { return OwnBetRaised("9c 9d", "5h 5c 5d 9s 2h"); }, kProcedure,
           {{"a nine beside them: the random raise of the strong hands",
             nullptr,
             {1},
             "Raise",
             2200}});  // 1000 + 1000 + 21% of 1000 in whole big blinds
}

// A flush on two pair on the board: J-J-T-T reads its lower pair as ten, so a raise above 18
// folds at once, while on J-J-9-9 a raise of 18 or more is called heads-up.
TEST_F(RiverAfterRaiseStrongTest, FlushOnABoardWithTwoPairOfTens) {
  const std::vector<std::string> note{
      "Seat 3: I have a made Flush, which can only be beaten by 1 hidden cards out there "
      "(89119)."};
  const auto heads = [](Scenario& s) {
    UserFolded(s);
    RaiseOf(s, 19);
  };
  RunCases([] { return OwnBetRaised("Kh 4h", "Jh Jc Th Td 2h"); }, kProcedure,
           {{"J-J-T-T", heads, {}, "Fold", 0, note}});
  RunCases([] { return OwnBetRaised("Kh 4h", "Jh Jc 9h 9d 2h"); }, kProcedure,
           {{"J-J-9-9", heads, {}, "Call", 1900, note}});
}

// A "Dead Money" flush on a four-flush lays down only with more than four better cards out.
TEST_F(RiverAfterRaiseStrongTest, DeadMoneyFlushFoldsWithMoreThanFourBetterCards) {
  const auto make = [] {
    Scenario s = OwnBetRaised("7h 4s", "Qh 9h 6h 3h 2c");
    Me(s).personality = "Dead Money";
    s.pot = 3900;
    RaiseOf(s, 17);
    return s;
  };
  RunCases(make, kProcedure,
           {
               {"the seven: five better cards",
                nullptr,
                {},
                "Fold",
                0,
                {"Seat 3: I have a made Flush, which can only be beaten by 5 hidden cards out "
                 "there (89119)."}},
               {"the eight: four are called",
                [](Scenario& s) { Me(s).cards = "8h 4s"; },
                {},
                "Call",
                1700,
                {"Seat 3: I have a made Flush, which can only be beaten by 4 hidden cards out "
                 "there (89119)."}},
           });
}

// A full house the board makes alone is the seat's own only under the user's-table exception
// (heads-up with the user in); elsewhere it is worth nothing to the seat.
TEST_F(RiverAfterRaiseStrongTest, BoardFullHouse) {
  RunCases([] { return OwnBetRaised("As Kd", "6h 6c 6d 4s 4h"); }, kProcedure,
           {
               {"the user's raise, heads-up: called", UserRaises, {}, "Call", 1000},
               {"at another table it is no pair and folds",
                [](Scenario& s) { s.table = 2; },
                {},
                "Fold",
                0},
           });
}

// The seat 1 personality of an "AI Seat 1" launch without GM mode is none of the three: it
// takes the ladder of a "Tough" seat where "Dead Money" would push.
TEST_F(RiverAfterRaiseStrongTest, UserPersonalityPlaysAsTough) {
  const auto make = [] {
    Scenario s = OwnBetRaised("Ks Kd", kDryBoard);
    RaiseOf(s, 30);
    s.pot = 3900;
    UserFolded(s);
    return s;
  };
  RunCases(
      make, kProcedure,
      {
          {"Dead Money", [](Scenario& s) { Me(s).personality = "Dead Money"; }, {}, "Raise", 10000},
          {"Human Player (you)",
           [](Scenario& s) { Me(s).personality = "Human Player (you)"; },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (F7782)."}},
      });
}

// The preplanned check-raise of the river is honoured here as it stands.
TEST_F(RiverAfterRaiseStrongTest, PreplannedCheckraise) {
  RunCases([] { return OwnBetRaised("7s 4d", kDryBoard); }, kProcedure,
           {{"CheckraiseRiver",
             [](Scenario& s) { Me(s).plan = "CheckraiseRiver"; },
             {},
             "Raise",
             -1,
             {"Seat 3: Checkraising as a preplanned play (23520)."}}});
}

}  // namespace
}  // namespace velmora::vs_raise_test
