// The river after the seat's own bet was raised: the overpair, top pair and lower pair ladders
// row by row, with the thresholds that move a hand from one row to the next. Five dealt in, so
// the short-handed plays stay out of the way; the raise is seat 4's unless the user makes it.
#include "tests/ai_vs_raise/vs_raise_cases.h"

namespace velmora::vs_raise_test {
namespace {

constexpr const char* kProcedure = "DecideRiverAfterBetRaised";
constexpr const char* kDryBoard = "Qh 9c 6d 3s 2h";
constexpr const char* kThreeFlush = "Qh 9h 6d 3h 2c";
// K-Q-J-T: an open four the pairs call a dangerous board.
constexpr const char* kOpenFour = "Kh Qc Jd Ts 3h";

using RiverAfterRaiseLadderTest = VsRaiseTest;

// Kings under a queen (tolerance 20), seat 4's raise of 10 with the user still in.
TEST_F(RiverAfterRaiseLadderTest, Overpair) {
  const auto make = [] { return OwnBetRaised("Ks Kd", kDryBoard); };
  RunCases(
      make, kProcedure,
      {
          {"two postflop raises above 18.5 with a small gap",
           [](Scenario& s) {
             s.postflopRaises = 2;
             RaiseOf(s, 19);
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand to dangerous conditions (AI:9878)."}},
          {"18 after two raises is called",
           [](Scenario& s) {
             s.postflopRaises = 2;
             RaiseOf(s, 18);
             TurnChecked(s);
           },
           {},
           "Call",
           1800},
          {"big bets on the flop and a raise above 20",
           [](Scenario& s) {
             OwnBets(s, 2000, 0);
             RaiseOf(s, 21);
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Big Bet Action Protection, my bet is now being raised after big action on "
            "flop (OA:8812)."}},
          {"a raise of 20 after them is called",
           [](Scenario& s) {
             OwnBets(s, 2000, 0);
             RaiseOf(s, 20);
             TurnChecked(s);
           },
           {},
           "Call",
           2000},
          {"a four-flush board",
           [](Scenario& s) {
             s.board = "Qh 9h 6h 3h 2c";
             TurnChecked(s);
           },
           {},
           "Fold",
           0},
          // Jacks under a ten lose 3 and 2 per caller: a tolerance of 15.
          {"jacks with a caller of the raise",
           [](Scenario& s) {
             s.board = "Th 9c 6d 3s 2h";
             Me(s).cards = "Js Jd";
             Callers(s, 1);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0221)."}},
          {"kings with a caller go on",
           [](Scenario& s) {
             Callers(s, 1);
             TurnChecked(s);
           },
           {},
           "Call",
           1000},
          // Pocket kings on J-J-6-6 are rated a pair of kings; a raise above 8.5 would meet
          // the dangerous-board row first.
          {"a two-pair board of jacks with three in the hand",
           [](Scenario& s) {
             s.board = "Jh Jc 6d 6s 2h";
             RaiseOf(s, 8);
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down an Overpair to the two-pair on board.(37745)."}},
          {"heads-up it is called",
           [](Scenario& s) {
             s.board = "Jh Jc 6d 6s 2h";
             RaiseOf(s, 8);
             TurnChecked(s);
             UserFolded(s);
           },
           {},
           "Call",
           800},
          {"nines to a raise above 18",
           [](Scenario& s) {
             s.board = "8h 7c 4d 3s 2h";
             Me(s).cards = "9s 9d";
             RaiseOf(s, 19);
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down a small overpair to a large bet, worried about a higher "
            "overpair (94443)."}},
          {"18 is called",
           [](Scenario& s) {
             s.board = "8h 7c 4d 3s 2h";
             Me(s).cards = "9s 9d";
             RaiseOf(s, 18);
             TurnChecked(s);
           },
           {},
           "Call",
           1800},
          {"a smooth-calling user's raise above 16.5 on a three-flush",
           [](Scenario& s) {
             s.board = kThreeFlush;
             RaiseOf(s, 17);
             UserRaises(s);
             UserCalls(s, 2);
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand to smooth calling human (Z0033)."}},
          {"16 from him is called",
           [](Scenario& s) {
             s.board = kThreeFlush;
             RaiseOf(s, 16);
             UserRaises(s);
             UserCalls(s, 2);
             TurnChecked(s);
           },
           {},
           "Call",
           1600},
          {"a dry board spares his 17",
           [](Scenario& s) {
             RaiseOf(s, 17);
             UserRaises(s);
             UserCalls(s, 2);
             TurnChecked(s);
           },
           {},
           "Call",
           1700},
          {"the user's second raise above the tolerance when he never raises light",
           [](Scenario& s) {
             s.postflopRaises = 2;
             RaiseOf(s, 21);
             UserRaises(s);
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down low Overpair due to the human's large raise, and because he "
            "rarely raises without a hand (21245)."}},
          {"a user who raises light is called",
           [](Scenario& s) {
             s.postflopRaises = 2;
             RaiseOf(s, 21);
             UserRaises(s);
             LightRaisingUser(s);
             TurnChecked(s);
           },
           {},
           "Call",
           2100},
          // Kings on T-T-6-3-2 are rated a pair of kings.
          {"a pair of tens on the board: an advanced user's raise above 32 is called",
           [](Scenario& s) {
             s.board = "Th Tc 6d 3s 2h";
             RaiseOf(s, 33);
             s.pot = 7000;
             UserRaises(s);
             Skill(s, 3);
           },
           {},
           "Call",
           3300,
           {"Seat 3:  Calling human with an overpair, worried about a high set on board "
            "(88878)."}},
          {"a less skilled user's is laid down",
           [](Scenario& s) {
             s.board = "Th Tc 6d 3s 2h";
             RaiseOf(s, 33);
             s.pot = 7000;
             UserRaises(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down an overpair, worried about a high set on board (88878)."}},
          {"32 is called",
           [](Scenario& s) {
             s.board = "Th Tc 6d 3s 2h";
             RaiseOf(s, 32);
             s.pot = 7000;
             UserRaises(s);
           },
           {},
           "Call",
           3200},
          {"aces on a three-flush above 24 with no street checked",
           [](Scenario& s) {
             s.board = "Jh 9h 6d 3h 2c";
             Me(s).cards = "As Ad";
             RaiseOf(s, 25);
             s.pot = 6000;
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0034)."}},
          {"24 is called",
           [](Scenario& s) {
             s.board = "Jh 9h 6d 3h 2c";
             Me(s).cards = "As Ad";
             RaiseOf(s, 24);
             s.pot = 6000;
           },
           {},
           "Call",
           2400},
      });
}

// A "Dead Money" overpair; the pot stays under 40 big blinds so the early push is out.
TEST_F(RiverAfterRaiseLadderTest, DeadMoneyOverpair) {
  const auto make = [] {
    Scenario s = OwnBetRaised("Ks Kd", "Jh 9c 6d 3s 2h");
    Me(s).personality = "Dead Money";
    s.pot = 3900;
    return s;
  };
  RunCases(make, kProcedure,
           {
               // Where the rules and the prose of the edge cases differ, the rules govern:
               // queens above their tolerance (12 + 18 < 31) at a short price fold away from
               // the user's table, whatever the edge cases say of queens.
               {"queens far above the tolerance at another table",
                [](Scenario& s) {
                  s.table = 2;
                  Me(s).cards = "Qs Qd";
                  RaiseOf(s, 31);
                },
                {},
                "Fold",
                0},
               {"kings there go all-in",
                [](Scenario& s) {
                  s.table = 2;
                  RaiseOf(s, 31);
                },
                {},
                "Raise",
                10000},
               {"an open board with the user out",
                [](Scenario& s) {
                  s.board = "9h 8c 7d 6s 2h";
                  UserFolded(s);
                },
                {},
                "Fold",
                0},
               {"an open board with the user in, a raise within the tolerance",
                [](Scenario& s) { s.board = "9h 8c 7d 6s 2h"; },
                {},
                "Call",
                1000},
           });
}

// Queens with an ace kicker on a dry board (tolerance 14 + 2 + 4 = 20) after a checked turn.
TEST_F(RiverAfterRaiseLadderTest, TopPair) {
  const auto make = [] {
    Scenario s = OwnBetRaised("Qs Ad", kDryBoard);
    TurnChecked(s);
    return s;
  };
  RunCases(
      make, kProcedure,
      {
          {"a tight user's raise against a bad kicker after 26 hands",
           [](Scenario& s) {
             Me(s).cards = "Qs 4d";
             UserRaises(s);
             s.event.handsDealt = 26;
           },
           {},
           "Fold",
           0},
          {"after 25 hands it is called",
           [](Scenario& s) {
             Me(s).cards = "Qs 4d";
             UserRaises(s);
             s.event.handsDealt = 25;
           },
           {},
           "Call",
           1000},
          // Aces with a king kicker: tolerance 21, a raise of 22 at pot odds 1.82.
          {"aces above the tolerance on a quiet board with the user in",
           [](Scenario& s) {
             s.board = "Ah 9c 6d 3s 2h";
             Me(s).cards = "As Kd";
             RaiseOf(s, 22);
             s.pot = 4000;
           },
           {},
           "Call",
           2200},
          {"with the user out they fold",
           [](Scenario& s) {
             s.board = "Ah 9c 6d 3s 2h";
             Me(s).cards = "As Kd";
             RaiseOf(s, 22);
             s.pot = 4000;
             UserFolded(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Overbet protection: I'm folding Top Pair (F7897)."}},
          {"dangerous preflop raises under queens, three in the hand",
           [](Scenario& s) {
             s.board = "Jh 9c 6d 3s 2h";
             Me(s).cards = "Js Ad";
             s.preflopRaises = 3;
             RaiseOf(s, 17);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down an overpair with a dangerous board and dangerous preflop raises "
            "(PR:4444)."}},
          {"16 is called",
           [](Scenario& s) {
             s.board = "Jh 9c 6d 3s 2h";
             Me(s).cards = "Js Ad";
             s.preflopRaises = 3;
             RaiseOf(s, 16);
           },
           {},
           "Call",
           1600},
          {"two postflop raises above 24",
           [](Scenario& s) {
             s.postflopRaises = 2;
             RaiseOf(s, 25);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down top pair to dangerous conditions (All:0098)."}},
          {"24 is called",
           [](Scenario& s) {
             s.postflopRaises = 2;
             RaiseOf(s, 24);
           },
           {},
           "Call",
           2400},
          {"big bets on the flop and a raise above 14",
           [](Scenario& s) {
             OwnBets(s, 2000, 0);
             RaiseOf(s, 15);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Big Bet Action Protection, my bet is now being raised after big action on "
            "flop (OA:8812)."}},
          {"14 after them is called",
           [](Scenario& s) {
             OwnBets(s, 2000, 0);
             RaiseOf(s, 14);
           },
           {},
           "Call",
           1400},
          {"more than 24 big blinds in and a raise of 24",
           [](Scenario& s) {
             Me(s).earlierBets = 2000;
             RaiseOf(s, 24);
           },
           {},
           "Fold",
           0},
          {"exactly 24 in goes on",
           [](Scenario& s) {
             Me(s).earlierBets = 1900;
             RaiseOf(s, 24);
           },
           {},
           "Call",
           2400},
          {"a four-flush board", [](Scenario& s) { s.board = "Qh 9h 6h 3h 2c"; }, {}, "Fold", 0},
          // Kings on K-Q-J-T with a four: the board's ten is the kicker, tolerance 17.
          {"an open board: a stabbing user's raise of 14 is called",
           [](Scenario& s) {
             s.board = kOpenFour;
             Me(s).cards = "Ks 4d";
             RaiseOf(s, 14);
             UserRaises(s);
             StabbingUser(s);
           },
           {},
           "Call",
           1400,
           {"Seat 3: Making a human call into very dangerous board with top pair due to human "
            "traits (HT311)."}},
          {"15 is laid down",
           [](Scenario& s) {
             s.board = kOpenFour;
             Me(s).cards = "Ks 4d";
             RaiseOf(s, 15);
             UserRaises(s);
             StabbingUser(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0320)."}},
          {"three in the hand",
           [](Scenario& s) {
             s.board = kOpenFour;
             Me(s).cards = "Ks 4d";
             RaiseOf(s, 14);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z3320)."}},
          {"a raise of 6.5 passes the open board",
           [](Scenario& s) {
             s.board = kOpenFour;
             Me(s).cards = "Ks 4d";
             RaiseChips(s, 650);
           },
           {},
           "Call",
           650},
          {"a caller of the raise and a raise of 14",
           [](Scenario& s) {
             Callers(s, 1);
             RaiseOf(s, 14);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0071)."}},
          {"13 with a caller is called",
           [](Scenario& s) {
             Callers(s, 1);
             RaiseOf(s, 13);
           },
           {},
           "Call",
           1300},
          {"tens to a raise above 18",
           [](Scenario& s) {
             s.board = "Th 9c 6d 3s 2h";
             Me(s).cards = "Ts Ad";
             RaiseOf(s, 19);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down a small top pair to a large bet, worried about a higher overpair "
            "(94443)."}},
          {"18 is called",
           [](Scenario& s) {
             s.board = "Th 9c 6d 3s 2h";
             Me(s).cards = "Ts Ad";
             RaiseOf(s, 18);
           },
           {},
           "Call",
           1800},
          {"a smooth-calling user's raise above 15.5 against a jack kicker",
           [](Scenario& s) {
             Me(s).cards = "Qs Jd";
             RaiseOf(s, 16);
             UserRaises(s);
             UserCalls(s, 2);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand to smooth calling human (Z0733)."}},
          {"an ace kicker on the quiet board is spared",
           [](Scenario& s) {
             RaiseOf(s, 16);
             UserRaises(s);
             UserCalls(s, 2);
           },
           {},
           "Call",
           1600},
          {"15 against the jack kicker is called",
           [](Scenario& s) {
             Me(s).cards = "Qs Jd";
             RaiseOf(s, 15);
             UserRaises(s);
             UserCalls(s, 2);
           },
           {},
           "Call",
           1500},
          // K-Q on K-8-8-6-6 is rated a pair of kings with a queen kicker (tolerance 19); the
          // board's two pair is 208.06.
          {"a low two-pair board and a raise above 20 plus the gene's tenth",
           [](Scenario& s) {
             s.board = "Kh 8c 8d 6s 6h";
             Me(s).cards = "Ks Qd";
             RaiseOf(s, 26);
             s.pot = 6000;
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0095)."}},
          {"25 is called",
           [](Scenario& s) {
             s.board = "Kh 8c 8d 6s 6h";
             Me(s).cards = "Ks Qd";
             RaiseOf(s, 25);
             s.pot = 6000;
           },
           {},
           "Call",
           2500},
          // On a pair of tens a raise above 6.5 meets the dangerous board first, so only the
          // fold of the high-set worry can be reached, after a second raise.
          {"a pair of tens on the board after two raises",
           [](Scenario& s) {
             s.board = "Kh Tc Td 6s 2h";
             Me(s).cards = "Ks Qd";
             s.postflopRaises = 2;
             RaiseOf(s, 6);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down an overpair, worried about a high set on board (88878)."}},
          // Kings with an ace kicker on a three-flush: tolerance 21.
          {"a three-flush, heads-up, a small raise",
           [](Scenario& s) {
             s.board = "Kh 9h 6d 3h 2c";
             Me(s).cards = "Ks Ad";
             UserFolded(s);
           },
           {},
           "Call",
           1000},
          {"a raise above the tolerance plus the gene's tenth",
           [](Scenario& s) {
             s.board = "Kh 9h 6d 3h 2c";
             Me(s).cards = "Ks Ad";
             UserFolded(s);
             RaiseOf(s, 27);
             s.pot = 6000;
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0034)."}},
          {"26 meets the river's three-flush lay-down",
           [](Scenario& s) {
             s.board = "Kh 9h 6d 3h 2c";
             Me(s).cards = "Ks Ad";
             UserFolded(s);
             RaiseOf(s, 26);
             s.pot = 6000;
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down top pair to dangerous conditions (A:6634)."}},
          {"the user's raise above 20 when he never raises light, a ten kicker",
           [](Scenario& s) {
             Me(s).cards = "Qs Td";
             RaiseOf(s, 21);
             UserRaises(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down Top Pair since raise was made by human, and he rarely raises "
            "without big hand (99819)."}},
          {"20 from him is called",
           [](Scenario& s) {
             Me(s).cards = "Qs Td";
             RaiseOf(s, 20);
             UserRaises(s);
           },
           {},
           "Call",
           2000},
          {"a bad kicker at 16 after a checked turn is called",
           [](Scenario& s) {
             Me(s).cards = "Qs 4d";
             RaiseOf(s, 16);
           },
           {},
           "Call",
           1600},
      });
  // No street checked: a raise above 18.5 with three in the hand.
  RunCases([] { return OwnBetRaised("Qs Ad", kDryBoard); }, kProcedure,
           {
               {"no street checked and a raise above 18.5",
                [](Scenario& s) { RaiseOf(s, 19); },
                {},
                "Fold",
                0,
                {"Seat 3: Laying down top pair to dangerous conditions (All:0098)."}},
               {"18.5 is called", [](Scenario& s) { RaiseChips(s, 1850); }, {}, "Call", 1850},
           });
}

TEST_F(RiverAfterRaiseLadderTest, DeadMoneyTopPair) {
  const auto make = [] {
    Scenario s = OwnBetRaised("Qs Ad", kDryBoard);
    Me(s).personality = "Dead Money";
    s.pot = 3900;
    return s;
  };
  RunCases(make, kProcedure,
           {
               {"three postflop raises",
                [](Scenario& s) { s.postflopRaises = 3; },
                {},
                "Fold",
                0,
                {"Seat 3: Laying down big hand (Z3222)."}},
               {"aces with a queen kicker call them",
                [](Scenario& s) {
                  s.board = "Ah 9c 6d 3s 2h";
                  Me(s).cards = "As Qd";
                  s.postflopRaises = 3;
                },
                {},
                "Call",
                1000},
               {"an open board and a raise above 12.5",
                [](Scenario& s) {
                  s.board = kOpenFour;
                  Me(s).cards = "Ks 4d";
                  RaiseOf(s, 13);
                },
                {},
                "Fold",
                0},
               {"12.5 is called",
                [](Scenario& s) {
                  s.board = kOpenFour;
                  Me(s).cards = "Ks 4d";
                  RaiseChips(s, 1250);
                },
                {},
                "Call",
                1250},
           });
}

// Tens under a queen (tolerance 8) against the user's raise after a checked turn; the user
// raises light, so the first roll (1) keeps the hand.
TEST_F(RiverAfterRaiseLadderTest, LowerPair) {
  const auto make = [] {
    Scenario s = OwnBetRaised("Ts Td", kDryBoard);
    UserRaises(s);
    LightRaisingUser(s);
    TurnChecked(s);
    return s;
  };
  RunCases(
      make, kProcedure,
      {
          {"a raise above twice the tolerance, whatever the price",
           [](Scenario& s) {
             RaiseOf(s, 17);
             UserRaises(s);
             s.pot = 15000;
           },
           {1},
           "Fold",
           0},
          {"queens under a king on a quiet board are spared",
           [](Scenario& s) {
             s.board = "Kh 9c 6d 3s 2h";
             Me(s).cards = "Qs Qd";
             RaiseOf(s, 21);
             UserRaises(s);
             s.pot = 17000;
           },
           {1},
           "Call",
           2100},
          {"not with three who entered the pot",
           [](Scenario& s) {
             s.board = "Kh 9c 6d 3s 2h";
             Me(s).cards = "Qs Qd";
             RaiseOf(s, 21);
             UserRaises(s);
             s.pot = 17000;
             s.playersEntered = 3;
           },
           {1},
           "Fold",
           0},
          {"big bets on the turn",
           [](Scenario& s) { OwnBets(s, 0, 1500); },
           {1},
           "Fold",
           0,
           {"Seat 3: Big Bet Action Protection, my bet is now being raised after big action on "
            "flop (OA:8812)."}},
          // K-5-4-3-2: a wheel run, so the board is not calm.
          {"a wheel-run board: the stabbing user's raise of 5",
           [](Scenario& s) {
             s.board = "Kh 5c 4d 3s 2h";
             RaiseOf(s, 5);
             UserRaises(s);
             StabbingUser(s);
           },
           {1},
           "Call",
           500,
           {"Seat 3: Making a human call into very dangerous board with top pair due to human "
            "traits (HT311)."}},
          {"a user who does not stab",
           [](Scenario& s) {
             s.board = "Kh 5c 4d 3s 2h";
             RaiseOf(s, 5);
             UserRaises(s);
           },
           {1},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0320)."}},
          {"a raise above 8.5",
           [](Scenario& s) {
             s.board = "Kh 5c 4d 3s 2h";
             RaiseOf(s, 9);
             UserRaises(s);
             StabbingUser(s);
           },
           {1},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z3320)."}},
          {"a raise of 4.5 passes the board",
           [](Scenario& s) {
             s.board = "Kh 5c 4d 3s 2h";
             RaiseChips(s, 450);
             UserRaises(s);
             s.pot = 3600;
           },
           {1},
           "Call",
           450},
          {"a cash game at pot odds of 8",
           [](Scenario& s) {
             s.pot = 8000;
             s.event.gameType = "Cash Game";
           },
           {1},
           "Fold",
           0},
          {"a smooth-calling user at pot odds of 8",
           [](Scenario& s) {
             s.pot = 8000;
             UserCalls(s, 2);
           },
           {1},
           "Fold",
           0},
      });
}

}  // namespace
}  // namespace velmora::vs_raise_test
