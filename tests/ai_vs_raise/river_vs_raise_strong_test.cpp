// The river facing a bet and a raise with two pair or better: a table per section.
#include "tests/ai_vs_raise/river_vs_raise_cases.h"

namespace velmora::vs_raise_test {
namespace {

using RiverVsRaiseStrongTest = VsRaiseTest;

// Writes the first-bet-to-pot ratio on the shared udtHand record, not on the Scenario, so it can
// only be changed through this helper; the write is passed to Then as a step instead of being made
// at once. A ratio is a fraction of the pot, so 0.7 reads as 70 %.
void FirstBetRatio(Scenario& s, double ratio) {
  Then(s, [ratio] { udtHand.dblFirstBetPotRatio = ratio; });
}

// Queens and nines under a queen: a call tolerance of 39 big blinds.
TEST_F(RiverVsRaiseStrongTest, TwoPairWithTopPair) {
  // Every case starts from a fresh river scenario holding queen-nine. The case names read chip
  // amounts at 100 to the big blind: LastRaise(s, 850) is "8.5 big blinds", so the header's
  // 39-big-blind tolerance would be 3900 chips.
  const auto make = [] { return RiverRaised("Qs 9s"); };
  // Shared setup for the open-four rows. Queen, jack, ten and nine on the board let any king or
  // eight make a straight, while queen-deuce in hand holds only queens and deuces.
  const auto openFour = [](Scenario& s) {
    s.board = "Qh Jc Td 9s 2h";
    Me(s).cards = "Qs 2s";
  };
  // Each row reads as name, extra setup (nullptr keeps the base), rolls to feed, expected action,
  // expected amount and optional expected notes. Here Call rows expect 1200 and Fold rows 0. Raise
  // rows expect a fixed size or -1, which the names describe as a random size. The first two rows
  // pin a boundary: 850 re-raises and 900 calls.
  RunCases(
      make, kRiverVsRaise,
      {
          {"a clean board and a raise of 8.5 big blinds",
           [](Scenario& s) { LastRaise(s, 850); },
           {},
           "Raise",
           -1},
          {"a raise of 9 is called", [](Scenario& s) { LastRaise(s, 900); }, {}, "Call", 1200},
          {"an ace on the board after 20 big blinds on the flop, a bet of 70 % of the pot",
           [](Scenario& s) {
             // Ace-nine keeps top two pair on the new board, so only the action differs from the
             // next row. 2000 on the flop is 20 big blinds and the raise of 2600 is 26. With the
             // first bet at 0.7 of the pot it folds under the big-bet protection note.
             s.board = "Ah 9c 6d 3s 2h";
             Me(s).cards = "As 9s";
             OwnStreetBets(s, 2000, 0);
             LastRaise(s, 2600);
             FirstBetRatio(s, 0.7);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Big Bet Action Protection, my bet is now being raised after big action on "
            "flop (OA:8812)."}},
          {"the same after a bet of 20 % of the pot",
           [](Scenario& s) {
             // This repeats the previous row without FirstBetRatio, leaving whatever ratio the
             // base sets, which the name gives as 20 %. The same 26-big-blind raise is then
             // called.
             s.board = "Ah 9c 6d 3s 2h";
             Me(s).cards = "As 9s";
             OwnStreetBets(s, 2000, 0);
             LastRaise(s, 2600);
           },
           {},
           "Call",
           1200},
          {"45 big blinds in and a raise above 50",
           [](Scenario& s) {
             // A raise of 5100 is also past the 39-big-blind tolerance, but the expected note is
             // over-action protection, so this row pins the earlier-bets path rather than the
             // plain tolerance.
             Me(s).earlierBets = 5000;
             LastRaise(s, 5100);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Over-Action Protection, now facing another bet (OA:75545)."}},
          {"two raises after the flop and 29 big blinds",
           [](Scenario& s) {
             // Two raises after the flop fold at 29 big blinds, inside the 39 the header names,
             // and the expected note is the dangerous-conditions one.
             s.postflopRaises = 2;
             LastRaise(s, 2900);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand to dangerous conditions (AI:9877)."}},
          {"kings and nines after three raises",
           [](Scenario& s) {
             // No LastRaise here, so the base raise size applies. With three raises the expected
             // note adds "little overfill" to the dangerous-conditions wording.
             s.board = "Kh 9c 6d 3s 2h";
             Me(s).cards = "Ks 9s";
             s.postflopRaises = 3;
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand to dangerous conditions, little overfill (AI:2647)."}},
          {"threes on the board under the queen after two raises before the flop, against 19",
           [](Scenario& s) {
             // The hand stays queen-nine, so the board's threes sit under queens and nines. With
             // two raises before the flop the answer turns between 1850 and 1900: 1900 folds here
             // and the next row calls 1850.
             s.board = "Qh 9c 6d 3s 3h";
             s.preflopRaises = 2;
             LastRaise(s, 1900);
           },
           {},
           "Fold",
           0},
          {"against 18.5 it calls",
           [](Scenario& s) {
             s.board = "Qh 9c 6d 3s 3h";
             s.preflopRaises = 2;
             LastRaise(s, 1850);
           },
           {},
           "Call",
           1200},
          {"beyond the tolerance with a caller of the raise",
           [](Scenario& s) {
             // 4000 is 40 big blinds, one past the named tolerance, and the row also adds one
             // caller of the raise.
             LastRaise(s, 4000);
             Callers(s, 1);
           },
           {},
           "Fold",
           0},
          {"a four-flush board", [](Scenario& s) { s.board = "Qh 9h 6h 3h 2c"; }, {}, "Fold", 0},
          {"an open four on the board at pot odds of 4.17", openFour, {}, "Fold", 0},
          {"at 7 with no street checked around",
           [&](Scenario& s) {
             // Raising the pot to 8400 moves the pot odds from the previous row's 4.17 to 7,
             // reading them as pot over the 1200 call: 8400 / 1200 = 7. That turns the open-four
             // fold into a call.
             openFour(s);
             s.pot = 8400;
           },
           {},
           "Call",
           1200},
          {"at 7 after the turn was checked around",
           [&](Scenario& s) {
             openFour(s);
             s.pot = 8400;
             // Only TurnChecked differs from the previous row, and at the same pot odds of 7 the
             // open four folds again.
             TurnChecked(s);
           },
           {},
           "Fold",
           0},
          {"queens and fives with jacks on the board, after three raises",
           [](Scenario& s) {
             // Queen-five on a board paired with jacks. OwnValue pins the same hand value in this
             // row and the next, so only the raise count separates them: three raises fold with
             // the high-set note, two call.
             s.board = "Qh Jc Jd 5s 2h";
             Me(s).cards = "Qs 5c";
             s.postflopRaises = 3;
             OwnValue(s, 212.05);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down an overpair, worried about a high set on board (88878)."}},
          {"after two they call",
           [](Scenario& s) {
             s.board = "Qh Jc Jd 5s 2h";
             Me(s).cards = "Qs 5c";
             s.postflopRaises = 2;
             OwnValue(s, 212.05);
           },
           {},
           "Call",
           1200},
          {"a three-flush board against 33 big blinds",
           [](Scenario& s) {
             // Three hearts on the board, with no heart in hand, fold at 33 big blinds, inside the
             // named tolerance, under the Z0039 note.
             s.board = "Qh 9h 6d 3s 2h";
             LastRaise(s, 3300);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0039)."}},
          {"the user who keeps calling raises 25",
           [](Scenario& s) {
             // The user raises after calling twice; a raise of 25 big blinds folds under the
             // smooth-calling-human note.
             UserRaises(s);
             UserCalls(s, 2);
             LastRaise(s, 2500);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand to smooth calling human (Z0033)."}},
      });
}

TEST_F(RiverVsRaiseStrongTest, DeadMoneyTwoPair) {
  // The base sets the Dead Money personality and a 3500 pot; each row below changes only the pot,
  // the hand or the raise.
  const auto make = [] {
    Scenario s = RiverRaised("Qs 9s");
    Me(s).personality = "Dead Money";
    s.pot = 3500;  // below the early push, above 30 big blinds
    return s;
  };
  // The first two rows pin the pot boundary. At 3500 top two pair pushes 10000, and at 3000 the
  // same hand only calls.
  RunCases(make, kRiverVsRaise,
           {
               {"top two pair shoves into 35 big blinds", nullptr, {}, "Raise", 10000},
               {"and calls into 30", [](Scenario& s) { s.pot = 3000; }, {}, "Call", 1200},
               {"two lower pairs shove on the gene's roll against 13 big blinds",
                [](Scenario& s) {
                  // Nines and sixes are the lower two pair that TwoLowerPairs calls on the base
                  // board. Against 13 big blinds a roll of 50 pushes and the next row's 51 calls,
                  // so the turn comes between 50 and 51.
                  Me(s).cards = "9s 6s";
                  LastRaise(s, 1300);
                },
                {50},
                "Raise",
                10000},
               {"a roll above the gene calls",
                [](Scenario& s) {
                  Me(s).cards = "9s 6s";
                  LastRaise(s, 1300);
                },
                {51},
                "Call",
                1200},
               {"against 12 the roll is drawn and the seat calls",
                [](Scenario& s) {
                  // Against 12 big blinds the row still feeds a roll of 1, which pushes at 13, yet
                  // the expected action is a call.
                  Me(s).cards = "9s 6s";
                  LastRaise(s, 1200);
                },
                {1},
                "Call",
                1200},
           });
}

// Nines and sixes: a call tolerance of 28 big blinds.
TEST_F(RiverVsRaiseStrongTest, TwoLowerPairs) {
  // Every case starts from nines and sixes on the base board, which the first row calls. The
  // header gives the tolerance as 28 big blinds.
  const auto make = [] { return RiverRaised("9s 6s"); };
  // Queen, nine, eight, seven and six on the board let a ten or a five make a straight over the
  // two pair; the pot of 7200 gives 7200 / 1200 = 6.
  const auto openFour = [](Scenario& s) {
    s.board = "Qh 9c 8d 7s 6h";
    s.pot = 7200;  // pot odds of 6
  };
  RunCases(make, kRiverVsRaise,
           {
               {"a dry board", nullptr, {}, "Call", 1200},
               {"a three-flush board against 15 big blinds, no street checked around",
                [](Scenario& s) {
                  // Three hearts fold at 15 big blinds, about half the named tolerance.
                  s.board = "Qh 9h 6d 3s 2h";
                  LastRaise(s, 1500);
                },
                {},
                "Fold",
                0,
                {"Seat 3: Laying down big hand (Z005)."}},
               {"an open four at pot odds of 6 after the turn was checked around",
                [&](Scenario& s) {
                  // Unlike the top-pair case, a checked turn here turns the open-four fold into a
                  // call; the next row, with no street checked, folds.
                  openFour(s);
                  TurnChecked(s);
                },
                {},
                "Call",
                1200},
               {"the same with no street checked around", openFour, {}, "Fold", 0},
               {"20 big blinds on the flop under an ace against 22",
                [](Scenario& s) {
                  // The same flop action as the top-pair ace row, but without FirstBetRatio: 20
                  // big blinds on the flop and a raise of 22 already fold under the big-bet
                  // protection note.
                  s.board = "Ah 9c 6d 3s 2h";
                  OwnStreetBets(s, 2000, 0);
                  LastRaise(s, 2200);
                },
                {},
                "Fold",
                0,
                {"Seat 3: Big Bet Action Protection, my bet is now being raised after big action "
                 "on flop (OA:8812)."}},
               {"41 big blinds in against 29",
                [](Scenario& s) {
                  // 4100 already in and a raise of 2900 fold under the over-action note, with a
                  // code that differs from the top-pair row's.
                  Me(s).earlierBets = 4100;
                  LastRaise(s, 2900);
                },
                {},
                "Fold",
                0,
                {"Seat 3: Over-Action Protection, now facing another bet (OA:5643)."}},
               {"two raises after the flop and 19 big blinds",
                [](Scenario& s) {
                  s.postflopRaises = 2;
                  LastRaise(s, 1900);
                },
                {},
                "Fold",
                0},
               {"under a king against 41",
                [](Scenario& s) {
                  // 41 big blinds is past the named tolerance; the expected note is the
                  // little-overfill wording, not a plain lay-down.
                  s.board = "Kh 9c 6d 3s 2h";
                  LastRaise(s, 4100);
                },
                {},
                "Fold",
                0,
                {"Seat 3: Laying down big hand to dangerous conditions, little overfill "
                 "(AI:2647)."}},
               {"threes on the board under a king against 19, the turn bet into",
                [](Scenario& s) {
                  // The threes on the board play below nines and sixes. At 19 big blinds the next
                  // row's checked turn is the only change, and it turns this fold into a call.
                  s.board = "Kh 9c 6d 3s 3h";
                  LastRaise(s, 1900);
                },
                {},
                "Fold",
                0},
               {"the same after the turn was checked around",
                [](Scenario& s) {
                  s.board = "Kh 9c 6d 3s 3h";
                  LastRaise(s, 1900);
                  TurnChecked(s);
                },
                {},
                "Call",
                1200},
               {"fives and twos with jacks on the board, against 33",
                [](Scenario& s) {
                  // Fives and twos with jacks on the board. OwnValue pins the hand value, and the
                  // answer turns between 3200 and 3300, above the named 28-big-blind tolerance.
                  s.board = "Qh Jc Jd 5s 2h";
                  Me(s).cards = "5c 2c";
                  LastRaise(s, 3300);
                  OwnValue(s, 205.02);
                },
                {},
                "Fold",
                0,
                {"Seat 3: Laying down, worried about a high set on board (88878)."}},
               {"against 32 they call",
                [](Scenario& s) {
                  s.board = "Qh Jc Jd 5s 2h";
                  Me(s).cards = "5c 2c";
                  LastRaise(s, 3200);
                  OwnValue(s, 205.02);
                },
                {},
                "Call",
                1200},
               {"a caller of the raise and 19 big blinds",
                [](Scenario& s) {
                  // One caller of the raise makes 19 big blinds fold.
                  Callers(s, 1);
                  LastRaise(s, 1900);
                },
                {},
                "Fold",
                0},
               {"the user who keeps calling raises 21",
                [](Scenario& s) {
                  // The smooth-calling user's raise folds at 21 big blinds, under the same note as
                  // the top-pair row.
                  UserRaises(s);
                  UserCalls(s, 2);
                  LastRaise(s, 2100);
                },
                {},
                "Fold",
                0,
                {"Seat 3: Laying down big hand to smooth calling human (Z0033)."}},
           });
}

TEST_F(RiverVsRaiseStrongTest, ThreeOfAKind) {
  // A set of tens on an open four: any king or eight makes a straight. The first rows vary only
  // the pot odds: 4.17 calls, and a 4000 pot (4000 / 1200 = 3.33) folds unless the raise is the
  // user's.
  const auto make = [] { return RiverRaised("Ts Th", "Qh Jc Td 9s 2h"); };
  RunCases(make, kRiverVsRaise,
           {
               {"a set on an open four at pot odds of 4.17", nullptr, {}, "Call", 1200},
               {"at 3.33", [](Scenario& s) { s.pot = 4000; }, {}, "Fold", 0},
               {"at 3.33 against the user's raise",
                [](Scenario& s) {
                  s.pot = 4000;
                  UserRaises(s);
                },
                {},
                "Call",
                1200},
               {"50 big blinds on the flop in a cash game, a three-flush board, a raise of 51",
                [](Scenario& s) {
                  // Sixes on three hearts in a cash game, with 50 big blinds on the flop and a
                  // raise of 51, fold under a big-bet protection note whose code differs from the
                  // two-pair rows.
                  s.board = "Qh 9h 6d 3s 2h";
                  Me(s).cards = "6s 6h";
                  s.event.gameType = "Cash Game";
                  OwnStreetBets(s, 5000, 0);
                  LastRaise(s, 5100);
                },
                {},
                "Fold",
                0,
                {"Seat 3: Big Bet Action Protection (OA:8766)."}},
               {"a set on a dry board raises",
                [](Scenario& s) {
                  s.board = kDryRiver;
                  Me(s).cards = "6s 6h";
                },
                {},
                "Raise",
                -1},
               {"trips with a pair on the board call",
                [](Scenario& s) {
                  // Trips made with the board's paired queens call where the set on the dry board
                  // raises.
                  s.board = "Qh Qc 6d 3s 2h";
                  Me(s).cards = "Qs 5c";
                },
                {},
                "Call",
                1200},
               {"Dead Money pushes a set on a dry board",
                [](Scenario& s) {
                  // With the Dead Money personality and a 3000 pot the set pushes 10000, although
                  // two pair only called at the same pot.
                  s.board = kDryRiver;
                  Me(s).cards = "6s 6h";
                  Me(s).personality = "Dead Money";
                  s.pot = 3000;
                },
                {},
                "Raise",
                10000},
           });
}

TEST_F(RiverVsRaiseStrongTest, Straight) {
  // King-ten on queen, jack, nine makes the king-high straight. An ace-high straight would need
  // ace, king and ten, three hidden cards, so 13 is the board's best rank as the note states.
  const auto make = [] { return RiverRaised("Ks Ts", "Qh Jc 9d 3s 2h"); };
  const auto nutNote =
      "Seat 3: I have a MADE Straight at a rank of 13 on a board where the maximum straight size "
      "is a rank of  13 (93012).";
  RunCases(
      make, kRiverVsRaise,
      {
          {"below the best straight the board allows",
           [](Scenario& s) { Me(s).cards = "Ts 8s"; },
           {},
           "Call",
           1200,
           {"Seat 3: I have a MADE Straight at a rank of 12 on a board where the maximum straight "
            "size is a rank of  13 (93012)."}},
          {"the nut straight raises", nullptr, {}, "Raise", -1, {nutNote}},
          {"an aggressive seat pushes it into the user's raise",
           [](Scenario& s) {
             // The aggressive seat, facing the user's raise with the user's stack at 8000, expects
             // the 10000 push.
             Me(s).personality = "Aggressive";
             UserRaises(s);
             User(s).stack = 8000;
           },
           {},
           "Raise",
           10000,
           {nutNote}},
          {"the user opened and another seat raised him",
           [](Scenario& s) {
             // The nut straight only calls when the user opened the betting and the other seat
             // raised him.
             User(s).openedBetting = true;
             Raiser(s).openedBetting = false;
           },
           {},
           "Call",
           1200,
           {nutNote}},
          {"a nine-high straight under the board's gutshot to the queen, against 14",
           [](Scenario& s) {
             // Seven-six makes the nine-high straight. The answer turns between 14 and 15 big
             // blinds.
             s.board = "Qh Jc 9d 8s 5h";
             Me(s).cards = "7s 6s";
             LastRaise(s, 1400);
           },
           {},
           "Call",
           1200,
           {"Seat 3: I have a MADE Straight at a rank of 9 on a board where the maximum straight "
            "size is a rank of  13 (93012)."}},
          {"against 15 it folds",
           [](Scenario& s) {
             s.board = "Qh Jc 9d 8s 5h";
             Me(s).cards = "7s 6s";
             LastRaise(s, 1500);
           },
           {},
           "Fold",
           0,
           {"Seat 3: I have a MADE Straight at a rank of 9 on a board where the maximum straight "
            "size is a rank of  13 (93012)."}},
          {"a king-high straight under an open four to the ace",
           [](Scenario& s) {
             // The king-high straight folds because any ace tops the open four, so the note's best
             // rank is 14.
             s.board = "Kh Qc Jd Ts 3h";
             Me(s).cards = "9s 2c";
           },
           {},
           "Fold",
           0,
           {"Seat 3: I have a MADE Straight at a rank of 13 on a board where the maximum straight "
            "size is a rank of  14 (93012)."}},
          {"a straight all on the board below the best",
           [](Scenario& s) {
             // The ten-high straight lies entirely on the board, and queen-jack or jack-seven in
             // hand beats it, so the best rank is 12.
             s.board = "Th 9c 8d 7s 6h";
             Me(s).cards = "2s 3d";
           },
           {},
           "Fold",
           0,
           {"Seat 3: I have a MADE Straight at a rank of 10 on a board where the maximum straight "
            "size is a rank of  12 (93012)."}},
          {"nines and eights on the board and three others in the hand",
           [](Scenario& s) {
             // Jack-ten is the best straight on this board, yet the paired board folds it with
             // three opponents; the next row, with the user folded, calls.
             s.board = "9h 9c 8d 8s 7h";
             Me(s).cards = "Js Td";
           },
           {},
           "Fold",
           0,
           {"Seat 3: I have a MADE Straight at a rank of 11 on a board where the maximum straight "
            "size is a rank of  11 (93012)."}},
          {"with two others the paired board calls",
           [](Scenario& s) {
             s.board = "9h 9c 8d 8s 7h";
             Me(s).cards = "Js Td";
             UserFolded(s);
           },
           {},
           "Call",
           1200,
           {"Seat 3: I have a MADE Straight at a rank of 11 on a board where the maximum straight "
            "size is a rank of  11 (93012)."}},
          {"Dead Money pushes the nut straight",
           [](Scenario& s) {
             // Dead Money with a 3000 pot pushes 10000 with the nut straight, as with the flush
             // and the set.
             Me(s).personality = "Dead Money";
             s.pot = 3000;
           },
           {},
           "Raise",
           10000,
           {nutNote}},
      });
}

TEST_F(RiverVsRaiseStrongTest, Flush) {
  // Ace-four of spades on three board spades is the nut flush. The note counts hidden cards that
  // beat it: 0 here, and 1 (the ace) for queen-four.
  const auto make = [] { return RiverRaised("As 4s", "Ks 9s 6s 3d 2h"); };
  const auto nutNote =
      "Seat 3: I have a made Flush, which can only be beaten by 0 hidden cards "
      "out there (89141).";
  const auto fourFlush = [](Scenario& s) {
    // With four spades on the board, the spades above the seven not on the board and not held are
    // the ace, queen, jack, ten and eight, giving the note's 5.
    s.board = "Ks 9s 6s 3s 2h";
    Me(s).cards = "7s 2c";
  };
  const auto fourFlushNote =
      "Seat 3: I have a made Flush, which can only be beaten by 5 hidden cards out there "
      "(89141).";
  const auto twoPairBoard = [](Scenario& s) {
    // The ace-high heart flush sits on a board paired with jacks and tens. The note still reports
    // 0 cards beating the flush.
    s.board = "Jh Jc Th Ts 2h";  // the lower pair is tens
    Me(s).cards = "Ah 5h";
    UserFolded(s);
  };
  RunCases(make, kRiverVsRaise,
           {
               {"the nut flush raises", nullptr, {}, "Raise", -1, {nutNote}},
               {"a queen-high flush calls",
                [](Scenario& s) { Me(s).cards = "Qs 4s"; },
                {},
                "Call",
                1200,
                {"Seat 3: I have a made Flush, which can only be beaten by 1 hidden cards out "
                 "there (89141)."}},
               {"the nut flush on a four-flush board pushes into the user's raise on the roll",
                [](Scenario& s) {
                  // Only the roll separates this row from the next: 35 pushes 10000, and 36
                  // expects the random-size marker -1.
                  s.board = "Ks 9s 6s 3s 2h";
                  Me(s).cards = "As 4c";
                  UserRaises(s);
                  User(s).stack = 8000;
                },
                {35},
                "Raise",
                10000,
                {nutNote}},
               {"a roll above 35 raises by a random size",
                [](Scenario& s) {
                  s.board = "Ks 9s 6s 3s 2h";
                  Me(s).cards = "As 4c";
                  UserRaises(s);
                  User(s).stack = 8000;
                },
                {36},
                "Raise",
                -1,
                {nutNote}},
               {"a low flush on a four-flush board against 10 big blinds",
                fourFlush,
                {},
                "Fold",
                0,
                {fourFlushNote}},
               {"against 8",
                [&](Scenario& s) {
                  fourFlush(s);
                  LastRaise(s, 800);
                },
                {},
                "Call",
                1200,
                {fourFlushNote}},
               {"two pair on the board, tens below, three opponents",
                [&](Scenario& s) {
                  twoPairBoard(s);
                  // Setting the first seat back to unfolded makes three opponents; that folds
                  // where two call at 10 big blinds.
                  s.seats[0].folded = false;
                },
                {},
                "Fold",
                0,
                {nutNote}},
               {"two opponents and a raise of 10", twoPairBoard, {}, "Call", 1200, {nutNote}},
               {"a raise of 13 is beyond the limit of tens",
                [&](Scenario& s) {
                  twoPairBoard(s);
                  // With two opponents the answer turns between 10 and 13 big blinds.
                  LastRaise(s, 1300);
                },
                {},
                "Fold",
                0,
                {nutNote}},
               {"Dead Money pushes the nut flush",
                [](Scenario& s) {
                  Me(s).personality = "Dead Money";
                  s.pot = 3000;
                },
                {},
                "Raise",
                10000,
                {nutNote}},
           });
}

TEST_F(RiverVsRaiseStrongTest, FullHouseAndBetter) {
  // Nines full of sixes. The base expects a raise of random size, while a checked flop and turn
  // expect 2200, the size the name calls the minimum raise.
  const auto make = [] { return RiverRaised("9s 9h", "Qh 9c 6d 6s 2h"); };
  RunCases(make, kRiverVsRaise,
           {
               {"a raise of random size", nullptr, {}, "Raise", -1},
               {"both streets checked around: the minimum raise",
                [](Scenario& s) {
                  FlopChecked(s);
                  TurnChecked(s);
                },
                {},
                "Raise",
                2200},
               {"the user keeps calling: all-in on the roll",
                [](Scenario& s) { UserCalls(s, 2); },
                {50},
                "Raise",
                10000},
               {"a raise in big blinds above 0.65 of the stack in chips pushes",
                [](Scenario& s) {
                  // With a one-chip big blind the expected raise equals the whole 1300 stack.
                  s.event.smallBlind = 1;
                  s.event.bigBlind = 1;
                  Me(s).stack = 1300;
                },
                {},
                "Raise",
                1300},
               {"Dead Money pushes",
                [](Scenario& s) {
                  Me(s).personality = "Dead Money";
                  s.pot = 3000;
                },
                {},
                "Raise",
                10000},
               {"queens and sixes on the board, sixes full, against 16 big blinds",
                [](Scenario& s) {
                  // Sixes full of queens with queens on the board: the answer turns between 15 and
                  // 16 big blinds.
                  s.board = "Qh Qc 6d 6s 2h";
                  Me(s).cards = "6h 3c";
                  LastRaise(s, 1600);
                },
                {},
                "Fold",
                0},
               {"against 15",
                [](Scenario& s) {
                  s.board = "Qh Qc 6d 6s 2h";
                  Me(s).cards = "6h 3c";
                  LastRaise(s, 1500);
                },
                {},
                "Call",
                1200},
               {"nines on the board with a king beside, kings full",
                [](Scenario& s) {
                  // Kings full with three nines on the board fold to the other seat's raise but
                  // call the user's.
                  s.board = "9h 9c 9d Ks 2h";
                  Me(s).cards = "Kh Kc";
                },
                {},
                "Fold",
                0},
               {"the same against the user's raise",
                [](Scenario& s) {
                  s.board = "9h 9c 9d Ks 2h";
                  Me(s).cards = "Kh Kc";
                  UserRaises(s);
                },
                {},
                "Call",
                1200},
               {"the ace to quads on the board raises",
                [](Scenario& s) {
                  // With quads on the board the ace kicker raises, while the king in the next row
                  // folds.
                  s.board = "9h 9c 9d 9s 2h";
                  Me(s).cards = "As Kd";
                },
                {},
                "Raise",
                -1},
               {"a king to them folds",
                [](Scenario& s) {
                  s.board = "9h 9c 9d 9s 2h";
                  Me(s).cards = "Ks Qd";
                },
                {},
                "Fold",
                0},
           });
}

}  // namespace
}  // namespace velmora::vs_raise_test
