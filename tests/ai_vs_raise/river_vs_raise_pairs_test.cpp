// The river facing a bet and a raise with one pair: a table per section and personality.
#include "tests/ai_vs_raise/river_vs_raise_cases.h"

namespace velmora::vs_raise_test {
namespace {

using RiverVsRaisePairsTest = VsRaiseTest;

// This message is shared by the overpair folds that come from danger rather than price. The kings
// fold with it by default and call once the turn was checked around.
constexpr const char* kDangerous =
    "Seat 3: Laying down big hand to dangerous conditions (AI:9878).";
// A jack or a six completes a straight on this ten-to-seven run.
constexpr const char* kOpenFourBoard = "Th 9c 8d 7s 2h";

// Kings under a queen: a gap of one, a call tolerance of 20 big blinds.
TEST_F(RiverVsRaisePairsTest, Overpair) {
  // Kings over the queen-high dry board make the base overpair. The default raise of 10 big blinds
  // is within the tolerance, so the board and the action decide each case.
  const auto make = [] { return RiverRaised("Ks Kd"); };
  RunCases(
      make, kRiverVsRaise,
      {
          {"no street checked around", nullptr, {}, "Fold", 0, {kDangerous}},
          {"the turn checked around", TurnChecked, {}, "Call", 1200},
          {"aces with three in the hand clear the danger",
           [](Scenario& s) {
             // With the user folded, seats 5, 4 and 3 remain, which is the three in the hand. Aces
             // clear the danger fold only then; the next case keeps the user in and folds.
             Me(s).cards = "As Ad";
             UserFolded(s);
           },
           {},
           "Call",
           1200},
          {"not against three",
           [](Scenario& s) { Me(s).cards = "As Ad"; },
           {},
           "Fold",
           0,
           {kDangerous}},
          {"beyond the tolerance at a short price",
           [](Scenario& s) {
             // A pot of 2000 against 1200 to call gives odds of 1.67. The raise of 21 big blinds
             // passes the tolerance of 20, and it folds without the danger message.
             s.pot = 2000;
             LastRaise(s, 2100);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (F7782)."}},
          {"jacks after the turn checked around lose five big blinds of tolerance: 16 folds",
           [](Scenario& s) {
             // Jacks over a ten-high board have the same gap of one. After the checked turn the
             // tolerance drops by five, from 20 to 15, so 1600 folds and 1500 in the next case
             // calls.
             s.board = "Th 9c 6d 3s 2h";
             Me(s).cards = "Js Jd";
             s.pot = 2000;
             LastRaise(s, 1600);
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (F7782)."}},
          {"15 is within it",
           [](Scenario& s) {
             s.board = "Th 9c 6d 3s 2h";
             Me(s).cards = "Js Jd";
             s.pot = 2000;
             LastRaise(s, 1500);
             TurnChecked(s);
           },
           {},
           "Call",
           1200},
          {"aces keep the whole tolerance of 20",
           [](Scenario& s) {
             // At the same short price, a raise of exactly 20 big blinds is called, so the
             // tolerance includes its limit.
             Me(s).cards = "As Ad";
             s.pot = 2000;
             LastRaise(s, 2000);
             TurnChecked(s);
           },
           {},
           "Call",
           1200},
          {"aces three above the board pass it and fold to the raise above 20",
           [](Scenario& s) {
             // Aces three ranks above the jack do not need a checked turn to avoid the danger
             // fold. The lay-down here comes from the 21 big blinds, under a different code.
             s.board = "Jh 9c 6d 3s 2h";
             Me(s).cards = "As Ad";
             s.pot = 2000;
             LastRaise(s, 2100);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0221)."}},
          {"jacks after three raises preflop",
           [](Scenario& s) {
             // Three preflop raises with a 21 big blind raise bring the preflop-raise lay-down. It
             // is reached without a checked turn.
             s.board = "Th 9c 6d 3s 2h";
             Me(s).cards = "Js Jd";
             s.preflopRaises = 3;
             LastRaise(s, 2100);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down an overpair with a dangerous board and dangerous preflop raises "
            "(PR:4444)."}},
          {"20 big blinds put in on the turn",
           [](Scenario& s) { OwnStreetBets(s, 0, 2000); },
           {},
           "Fold",
           0,
           {"Seat 3: Big Bet Action Protection, my bet is now being raised after big action on "
            "flop (OA:8812)."}},
          {"20 on the flop against a small raise pass",
           [](Scenario& s) {
             // Index 2 holds the flop and index 3 the turn. The case before puts 20 big blinds on
             // the turn and folds; the same amount on the flop calls the default raise of 10.
             OwnStreetBets(s, 2000, 0);
             TurnChecked(s);
           },
           {},
           "Call",
           1200},
          {"too much in against a raise above 24",
           [](Scenario& s) {
             // 40 big blinds already in plus a raise of 25 trigger the over-action fold. The case
             // name puts the limit at raises above 24.
             Me(s).earlierBets = 4000;
             LastRaise(s, 2500);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Over-Action Protection, now facing another bet (OA:1334)."}},
          {"three raises after the flop",
           [](Scenario& s) { s.postflopRaises = 3; },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down an Overpair due to too much action (3 or more postflop raises) "
            "... somethign is not right (70045)."}},
          {"a four-flush board", [](Scenario& s) { s.board = "Qh 9h 6h 3h 2c"; }, {}, "Fold", 0},
          {"an open four: the stabbing user's raise is called",
           [](Scenario& s) {
             // Stabber gives the user 5 stabs in 5 chances. The next case drops it and folds, so
             // the human-traits call hangs on that record.
             s.board = kOpenFourBoard;
             UserRaises(s);
             Stabber(s);
             TurnChecked(s);
           },
           {},
           "Call",
           1200,
           {"Seat 3: Making a human call into very dangerous board with an overpair due to human "
            "traits (HT111)."}},
          {"a user who does not stab",
           [](Scenario& s) {
             s.board = kOpenFourBoard;
             UserRaises(s);
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0320)."}},
          {"four in the hand",
           [](Scenario& s) {
             // Without UserRaises the raise stays with seat 4 and the user is still in, so four
             // are in the hand. The lay-down carries its own code.
             s.board = kOpenFourBoard;
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z3320)."}},
          {"a raise of 8.5 big blinds is not feared there",
           [](Scenario& s) {
             s.board = kOpenFourBoard;
             // 850 is 8.5 big blinds, under the default 10, so the open four alone does not fold
             // the kings.
             LastRaise(s, 850);
             TurnChecked(s);
           },
           {},
           "Call",
           1200},
          {"a caller of the raise",
           [](Scenario& s) {
             // One caller of the raise folds the kings, even with the turn checked.
             Callers(s, 1);
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0221)."}},
          {"two pair on the board, nines and fours, with three others in",
           [](Scenario& s) {
             // The kings beat every pair on the board but still fold to a raise of 8 big blinds,
             // because the board is two pair and three others are in.
             s.board = "9h 9c 4d 4s 2h";
             LastRaise(s, 800);
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down an Overpair to the two-pair on board.(37745)."}},
          {"a pair of queens on the board against 25 big blinds",
           [](Scenario& s) {
             // With the board paired in queens, the kings are no longer over every board pair. A
             // raise of 25 big blinds makes them fold for fear of a set.
             s.board = "Qh Qc 6d 3s 2h";
             Me(s).cards = "Ks Kd";
             LastRaise(s, 2500);
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down an overpair, worried about a high set on board (88878)."}},
          {"tens over a nine-high board against 15 big blinds",
           [](Scenario& s) {
             // Tens over a nine-high board count as a small overpair. 15 big blinds fold and 14 in
             // the next case calls, so that lay-down starts above 14.
             s.board = "9h 8c 6d 3s 2h";
             Me(s).cards = "Ts Td";
             LastRaise(s, 1500);
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down a small overpair to a large bet, worried about a higher overpair "
            "(94443)."}},
          {"against 14 they call",
           [](Scenario& s) {
             s.board = "9h 8c 6d 3s 2h";
             Me(s).cards = "Ts Td";
             LastRaise(s, 1400);
             TurnChecked(s);
           },
           {},
           "Call",
           1200},
          {"the user who keeps calling raises 19 big blinds",
           [](Scenario& s) {
             // UserCalls(s, 2) is what the fold message calls a smooth-calling user. A raise of 19
             // is within the tolerance of 20, yet it still folds.
             UserRaises(s);
             UserCalls(s, 2);
             LastRaise(s, 1900);
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand to smooth calling human (Z0033)."}},
          {"the user who never raises light re-raises",
           [](Scenario& s) {
             // No LightRaiser leaves the user without light raises. Two postflop raises mark the
             // user's re-raise, and 21 big blinds end in the low-overpair lay-down.
             UserRaises(s);
             s.postflopRaises = 2;
             LastRaise(s, 2100);
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down low Overpair due to the human's large raise, and because he "
            "rarely raises without a hand (21245)."}},
          {"a three-flush board against 33 big blinds",
           [](Scenario& s) {
             // Three hearts on board with 33 big blinds to face bring the Z0034 lay-down.
             s.board = "Qh 9h 6d 3s 2h";
             LastRaise(s, 3300);
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0034)."}},
      });
}

TEST_F(RiverVsRaisePairsTest, DeadMoneyOverpair) {
  const auto make = [] {
    // Dead Money kings show where that personality keeps calling. The pot of 3000 keeps it below
    // the early push.
    Scenario s = RiverRaised("Ks Kd");
    Me(s).personality = "Dead Money";
    s.pot = 3000;  // below the early push
    return s;
  };
  RunCases(
      make, kRiverVsRaise,
      {
          {"a dry board", nullptr, {}, "Call", 1200},
          {"far beyond the tolerance at the user's table on a dry board",
           [](Scenario& s) {
             // 34 big blinds is far past the tolerance of 20 at odds of 1.67. Dead Money still
             // calls at table 1. The next case changes only the table, to 2, and folds.
             s.pot = 2000;
             LastRaise(s, 3400);
           },
           {},
           "Call",
           1200},
          {"the same at another table",
           [](Scenario& s) {
             s.pot = 2000;
             LastRaise(s, 3400);
             s.table = 2;
           },
           {},
           "Fold",
           0},
          {"an open four against 8 big blinds",
           [](Scenario& s) {
             // On the open four, Dead Money calls 8 big blinds but folds the default 10 in the
             // next case.
             s.board = kOpenFourBoard;
             LastRaise(s, 800);
           },
           {},
           "Call",
           1200},
          {"an open four against 10", [](Scenario& s) { s.board = kOpenFourBoard; }, {}, "Fold", 0},
      });
}

// A queen with a jack kicker: a call tolerance of 17 big blinds.
TEST_F(RiverVsRaisePairsTest, TopPair) {
  // Queen-jack is top pair with the best kicker left on the dry board. Like the overpair, it folds
  // by default and calls after a checked turn.
  const auto make = [] { return RiverRaised("Qs Js"); };
  const auto danger = "Seat 3: Laying down top pair to dangerous conditions (All:0098).";
  RunCases(
      make, kRiverVsRaise,
      {
          {"no street checked around", nullptr, {}, "Fold", 0, {danger}},
          {"the turn checked around", TurnChecked, {}, "Call", 1200},
          {"beyond the tolerance at a short price",
           [](Scenario& s) {
             // 18 big blinds is one past the tolerance of 17 at odds of 1.67, and it ends in the
             // overbet lay-down.
             s.pot = 2000;
             LastRaise(s, 1800);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Overbet protection: I'm folding Top Pair (F7897)."}},
          {"a weak kicker against a tight user who never raises light",
           [](Scenario& s) {
             // Four hands played out of 30 dealt make a tight user, and no light-raise counts are
             // set. An eight kicker folds to that user's raise of 10.
             Me(s).cards = "Qs 8s";
             UserRaises(s);
             s.event.handsDealt = 30;
             s.human.lngHumanHandsPlayed = 4;
           },
           {},
           "Fold",
           0},
          {"jacks after three raises preflop",
           [](Scenario& s) {
             s.board = "Jh 9c 6d 3s 2h";
             Me(s).cards = "Js Ts";
             s.preflopRaises = 3;
             LastRaise(s, 1700);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down a top pair to a dangerous board and dangerous preflop raises "
            "(PR:7666)."}},
          {"two raises after the flop and 9 big blinds",
           [](Scenario& s) {
             // Two postflop raises fold top pair to only 9 big blinds, one below the default
             // raise. No checked turn is set.
             s.postflopRaises = 2;
             LastRaise(s, 900);
           },
           {},
           "Fold",
           0,
           {danger}},
          {"20 big blinds on the flop and a raise above 14",
           [](Scenario& s) {
             // 20 big blinds put in on the flop bring the fold down to raises above 14, as the
             // case name says. Here it is 15.
             OwnStreetBets(s, 2000, 0);
             LastRaise(s, 1500);
           },
           {},
           "Fold",
           0,
           {danger}},
          {"three raises after the flop",
           [](Scenario& s) {
             // Three postflop raises fold top pair even to 8 big blinds, with the Z3222 code.
             s.postflopRaises = 3;
             LastRaise(s, 800);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z3222)."}},
          {"an open four on the board",
           [](Scenario& s) {
             // A king or an eight completes a straight on Q-J-T-9, and the checked turn does not
             // save the top pair.
             s.board = "Qh Jc Td 9s 2h";
             Me(s).cards = "Qs 4s";
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z3320)."}},
          {"a caller of the raise, 15 big blinds",
           [](Scenario& s) {
             // One caller with 15 big blinds gives the danger fold, even after the checked turn.
             Callers(s, 1);
             LastRaise(s, 1500);
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {danger}},
          {"tens on top against 10 big blinds",
           [](Scenario& s) {
             // Tens with a nine kicker count as a small top pair. The default 10 big blinds is
             // already the large bet they fear.
             s.board = "Th 8c 6d 3s 2h";
             Me(s).cards = "Ts 9s";
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down a small top pair to a large bet, worried about a higher overpair "
            "(94443)."}},
          {"the user who keeps calling raises",
           [](Scenario& s) {
             // The user raises light and keeps calling, yet top pair still takes the danger fold
             // at the default 10 big blinds.
             UserRaises(s);
             LightRaiser(s);
             UserCalls(s, 2);
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {danger}},
          {"eights and threes on the board, inside the window up to 209",
           [](Scenario& s) {
             // This case and the next differ only in the higher board pair, eights or nines. They
             // fold with different messages, which shows where the two-pair window ends.
             s.board = "Qh 8c 8d 3s 3h";
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {danger}},
          {"nines and threes, at 209.03, lie beyond it and beyond the calm boards",
           [](Scenario& s) {
             s.board = "Qh 9c 9d 3s 3h";
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z3320)."}},
          {"a three-flush board",
           [](Scenario& s) {
             // Three hearts on board fold top pair at the default raise, even after the checked
             // turn. This is the same Z0034 lay-down the overpair took at 33 big blinds.
             s.board = "Qh 9h 6d 3s 2h";
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0034)."}},
          {"the user who never raises light raises 19",
           [](Scenario& s) {
             // The user raises with no light raises on record, and 19 big blinds brings the
             // lay-down for a user who raises only with a big hand.
             UserRaises(s);
             LastRaise(s, 1900);
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down Top Pair since raise was made by human, and he rarely raises "
            "without big hand (99819)."}},
          {"a ten kicker against 19 after the turn was checked around",
           [](Scenario& s) {
             // With a ten kicker, 19 big blinds fold and 18 in the next case calls, so that
             // kicker's limit is 18.
             Me(s).cards = "Qs Ts";
             LastRaise(s, 1900);
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Tossing Top Pair to River raise because I have a bad kicker (12159)."}},
          {"against 18 it calls",
           [](Scenario& s) {
             Me(s).cards = "Qs Ts";
             LastRaise(s, 1800);
             TurnChecked(s);
           },
           {},
           "Call",
           1200},
          {"kings with a queen on a three-flush board against 19",
           [](Scenario& s) {
             // The user is out, so the three-flush lay-down seen above at 10 does not fire. Kings
             // with a queen kicker call up to 18 and fold at 19.
             s.board = "Kh 9h 6d 3s 2h";
             Me(s).cards = "Ks Qs";
             UserFolded(s);
             LastRaise(s, 1900);
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down top pair to dangerous conditions (A:6634)."}},
          {"against 18 they call",
           [](Scenario& s) {
             s.board = "Kh 9h 6d 3s 2h";
             Me(s).cards = "Ks Qs";
             UserFolded(s);
             LastRaise(s, 1800);
             TurnChecked(s);
           },
           {},
           "Call",
           1200},
      });
}

TEST_F(RiverVsRaisePairsTest, DeadMoneyTopPair) {
  const auto make = [] {
    // The pot of 3000 keeps Dead Money below the early push, so each case reaches the top-pair
    // tolerance.
    Scenario s = RiverRaised("Qs 8s");  // tolerance 18: the eight kicker adds two
    Me(s).personality = "Dead Money";
    s.pot = 3000;  // below the early push
    return s;
  };
  RunCases(
      make, kRiverVsRaise,
      {
          {"a jack kicker calls", [](Scenario& s) { Me(s).cards = "Qs Js"; }, {}, "Call", 1200},
          {"a weak kicker and a low gene fold above the tolerance",
           [](Scenario& s) {
             // At a gene of 40 with the eight kicker, 19 folds and 18 calls. The later case leaves
             // the gene at its base value and calls 19.
             Me(s).gene = 40;
             LastRaise(s, 1900);
           },
           {},
           "Fold",
           0},
          {"at the tolerance they call",
           [](Scenario& s) {
             Me(s).gene = 40;
             LastRaise(s, 1800);
           },
           {},
           "Call",
           1200},
          {"a gene of 50 calls above it",
           [](Scenario& s) { LastRaise(s, 1900); },
           {},
           "Call",
           1200},
          {"an open four on the board",
           [](Scenario& s) {
             // Queen-three on the Q-J-T-9 run folds even for Dead Money, at the default raise.
             s.board = "Qh Jc Td 9s 2h";
             Me(s).cards = "Qs 3s";
           },
           {},
           "Fold",
           0},
      });
}

TEST_F(RiverVsRaisePairsTest, LowerPair) {
  const auto make = [] {
    // Jacks under the queen are a lower pair. Each case begins from a Dead Money seat facing a
    // light-raising user's raise of 9 big blinds, at the tolerance. The first three cases each
    // break one condition and fold.
    Scenario s = RiverRaised("Js Jd");  // tolerance 9
    Me(s).personality = "Dead Money";
    UserRaises(s);
    LightRaiser(s);
    LastRaise(s, 900);
    return s;
  };
  RunCases(
      make, kRiverVsRaise,
      {
          {"a Tough seat folds", [](Scenario& s) { Me(s).personality = "Tough"; }, {}, "Fold", 0},
          {"Dead Money above the tolerance",
           [](Scenario& s) { LastRaise(s, 1000); },
           {},
           "Fold",
           0},
          {"against a raise not made by the user",
           [](Scenario& s) { s.lastAggressor = 4; },
           {},
           "Fold",
           0},
          {"jacks over the second board card", nullptr, {}, "Call", 1200},
          {"fives at pot odds of 4.17",
           [](Scenario& s) {
             // Fives are above only the three and the two. With the raise at 8 big blinds they
             // call at the base odds of 5000 / 1200 = 4.17.
             Me(s).cards = "5s 5d";
             LastRaise(s, 800);
           },
           {},
           "Call",
           1200},
          {"fives at 3.33",
           [](Scenario& s) {
             Me(s).cards = "5s 5d";
             LastRaise(s, 800);
             // A pot of 4000 lowers the odds to 4000 / 1200 = 3.33, and the same fives fold.
             s.pot = 4000;
           },
           {},
           "Fold",
           0},
      });
}

}  // namespace
}  // namespace velmora::vs_raise_test
