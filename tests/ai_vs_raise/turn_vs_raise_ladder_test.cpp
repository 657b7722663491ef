// The turn facing a bet and a raise: the call-tolerance ladders without a pair, with one pair
// and with two pair, at the thresholds their tolerances set.
#include "tests/ai_vs_raise/turn_vs_raise_cases.h"

namespace velmora::vs_raise_test::turn_raise_test {
namespace {

using TurnVsRaiseLadderTest = VsRaiseTest;

// Four suits and no pair on the board: the base for the no-pair, overpair and top pair ladders.
constexpr const char* kDryBoard = "Qh 8c 3d 2s";

// Ace-king with no pair on the dry board folds. The later blocks set the stack, the chips already
// in and the outs that move a no-pair hand to a push or a call.
TEST_F(TurnVsRaiseLadderTest, NoPair) {
  const std::vector<std::string> flushDraw{
      "Seat 3: I found a 2-card hidden booDoIHaveAGOODFlushDraw."};
  std::vector<std::string> pushed = flushDraw;
  pushed.push_back(
      "Seat 3: The vast majority of my chips were already in the middle, so we're pushing "
      "all-in on any decent draw (PC787).");
  RunCases([] { return TurnBetAndRaise("Ah Kd", kDryBoard); }, kProcedure,
           {
               {"folds", nullptr, {}, "Fold", 0},
               {"with 12 big blinds in on the flop the fold carries its note",
                [](Scenario& s) { FlopBet(s, 1200); },
                {},
                "Fold",
                0,
                {"Seat 3: Big Bet Action Protection, my bet is now being raised after big action "
                 "on flop (OA:8812)."}},
               {"the user's seat personality folds at the split, without a note",
                [](Scenario& s) {
                  // The user's seat personality reaches the same fold as the case above with 1,200
                  // on the flop, but without the note.
                  Me(s).personality = "Human Player (you)";
                  FlopBet(s, 1200);
                },
                {},
                "Fold",
                0},
           });
  // Heads up against the user's raise with a GOOD flush draw and 5 big blinds behind.
  const auto shortStack = [] {
    // The ace and king of hearts with the board's two hearts give seat 3 a GOOD flush draw, heads
    // up against the user's raise.
    Scenario s = TurnBetAndRaise("Ah Kh", "Qh 8h 3c 2d");
    UserRaises(s);
    OpenerFolded(s);
    // 500 chips is 5 big blinds. The call of 500 is all seat 3 has behind, which the note counts
    // as a push.
    Me(s).stack = 500;
    return s;
  };
  RunCases(shortStack, kProcedure,
           {
               {"5 whole big blinds push the draw", nullptr, {}, "Call", 500, pushed},
               {"6 fold it", [](Scenario& s) { Me(s).stack = 600; }, {}, "Fold", 0, flushDraw},
               {"most chips already in push it",
                [](Scenario& s) {
                  Me(s).stack = 600;
                  // 3,500 already in against 600 behind puts most of the chips in the middle, so
                  // the 600 goes in after all.
                  Me(s).earlierBets = 3500;
                },
                {},
                "Call",
                600,
                pushed},
           });
  // Dead Money with 9 outs: a tolerance of 8 + Round(4.5) = 12, and 46 / 10 below the odds.
  const auto deadMoney = [] {
    // Seven-six on Q-J-3-2 has no pair. The nine outs come from Outs, not from the cards.
    Scenario s = TurnBetAndRaise("7s 6d", "Qh Jc 3d 2s");
    Me(s).personality = "Dead Money";
    Outs(s, 9);
    // 6,000 / 1,200 is 5.0, above 46 / (9 + 1) = 4.6, so in the first two cases only the raise
    // size decides. In the last case a pot of 5,000 gives 4.17, which folds.
    s.pot = 6000;
    return s;
  };
  RunCases(
      deadMoney, kProcedure,
      {
          {"Dead Money calls a raise of 12", [](Scenario& s) { RaiseOf(s, 12); }, {}, "Call", 1200},
          {"and folds 13", [](Scenario& s) { RaiseOf(s, 13); }, {}, "Fold", 0},
          {"folds when 46 / (outs + 1) is above the odds",
           [](Scenario& s) { s.pot = 5000; },
           {},
           "Fold",
           0},
      });
}

TEST_F(TurnVsRaiseLadderTest, Overpair) {
  // Queens after a bet flop with three entered: a tolerance of 20 - (2 + 4) = 14.
  const auto queens = [] {
    Scenario s = TurnBetAndRaise("Qs Qd", "Js 8c 3d 2s");
    s.playersEntered = 3;
    s.pot = 2000;
    return s;
  };
  // The expected amounts follow RaiseOf: a raise of 14 calls 1,400 and a raise of 20 calls 2,000,
  // so each step is one big blind of 100 chips.
  RunCases(queens, kProcedure,
           {
               {"calls a raise of 14", [](Scenario& s) { RaiseOf(s, 14); }, {}, "Call", 1400},
               {"lays down 15",
                [](Scenario& s) { RaiseOf(s, 15); },
                {},
                "Fold",
                0,
                {"Seat 3: Laying down big hand (E7782)."}},
               {"after a checked flop the cut does not apply to queens",
                [](Scenario& s) {
                  // Once the cut is gone, a raise of 20 sits at the full tolerance and is called
                  // for 2,000.
                  RaiseOf(s, 20);
                  FlopChecked(s);
                },
                {},
                "Call",
                2000},
           });
  RunCases([] { return TurnBetAndRaise("Ks Kd", kDryBoard); }, kProcedure,
           {
               {"Dead Money pushes kings at its gene",
                [](Scenario& s) { Me(s).personality = "Dead Money"; },
                {50},
                "Raise",
                10000},
               {"and calls above it",
                [](Scenario& s) { Me(s).personality = "Dead Money"; },
                {51},
                "Call",
                1200},
               {"two raises after the flop with kings one above the top card",
                [](Scenario& s) {
                  // Kings stand only one rank above the board's queen. With two raises after the
                  // flop, a raise of 13 lays them down with AI:9877.
                  s.postflopRaises = 2;
                  RaiseOf(s, 13);
                },
                {},
                "Fold",
                0,
                {"Seat 3: Laying down big hand to dangerous conditions (AI:9877)."}},
               {"a three-flush board with four in the hand",
                [](Scenario& s) {
                  // Three hearts on board with four in the hand: a raise of 19 folds with Z0067.
                  s.board = "Qh 8h 3h 2s";
                  RaiseOf(s, 19);
                },
                {},
                "Fold",
                0,
                {"Seat 3: Laying down big hand (Z0067)."}},
               {"calls below its pair rank and a tenth of its gene",
                [](Scenario& s) {
                  s.board = "Qh 8h 3h 2s";
                  // Kings rank 13, and a tenth of the gene of 50 is 5, so 18 is the limit. A raise
                  // of 17 is below it and calls.
                  RaiseOf(s, 17);
                },
                {},
                "Call",
                1700},
           });
}

TEST_F(TurnVsRaiseLadderTest, TopPair) {
  // Jacks with a four kicker: 14 + 1 + (10 - 4) = 21; with a queen kicker 14 + 1 + 2 = 17.
  const auto jacks = [] {
    Scenario s = TurnBetAndRaise("Js 4d", "Jh 8c 3d 2s");
    s.pot = 2000;
    return s;
  };
  // At or below the tolerance, the four kicker still folds for fear of the bad kicker. One step
  // past it, overbet protection folds first with its own note.
  RunCases(jacks, kProcedure,
           {
               {"a four kicker within its tolerance of 21 fears the bad kicker",
                [](Scenario& s) { RaiseOf(s, 21); },
                {},
                "Fold",
                0,
                {"Seat 3: Laying down big hand (Z0074)."}},
               {"above it the overbet protection folds first",
                [](Scenario& s) { RaiseOf(s, 22); },
                {},
                "Fold",
                0,
                {"Seat 3: Overbet protection: I'm folding Top Pair (E7897)."}},
               {"a queen kicker calls 17",
                [](Scenario& s) {
                  Me(s).cards = "Qs Jd";
                  // A queen kicker gives a tolerance of 17, so 17 calls and 18 crosses it into
                  // overbet protection.
                  RaiseOf(s, 17);
                },
                {},
                "Call",
                1700},
               {"and folds 18",
                [](Scenario& s) {
                  Me(s).cards = "Qs Jd";
                  RaiseOf(s, 18);
                },
                {},
                "Fold",
                0,
                {"Seat 3: Overbet protection: I'm folding Top Pair (E7897)."}},
           });
  // The ace kicker with the dry board's queen gives top pair with the best kicker.
  RunCases([] { return TurnBetAndRaise("Qs Ad", kDryBoard); }, kProcedure,
           {
               {"top pair calls", nullptr, {}, "Call", 1200},
               {"the user's seat personality plays it as Tough",
                [](Scenario& s) { Me(s).personality = "Human Player (you)"; },
                {},
                "Call",
                1200},
               {"a checked flop: the roll decides the tease",
                [](Scenario& s) {
                  // After a checked flop the aces tease by roll: 11 calls and 10 raises, 10 being
                  // a fifth of the gene of 50.
                  FlopChecked(s);
                  Me(s).cards = "As Kd";
                  s.board = "Ah 8c 3d 2s";
                },
                {11},
                "Call",
                1200},
               {"and teases at a fifth of the gene",
                [](Scenario& s) {
                  FlopChecked(s);
                  Me(s).cards = "As Kd";
                  s.board = "Ah 8c 3d 2s";
                },
                {10},
                "Raise",
                -1},
               {"three raises",
                [](Scenario& s) { s.postflopRaises = 3; },
                {},
                "Fold",
                0,
                {"Seat 3: Laying down top pair to dangerous conditions (All:8732)."}},
           });
  RunCases(
      [] {
        Scenario s = TurnBetAndRaise("As Qd", "Ah 8c 3d 2s");
        Me(s).personality = "Dead Money";
        UserRaises(s);
        // Dead Money aces with a queen kicker against the user: a roll at the gene of 50 pushes
        // and 51 calls.
        s.pot = 3000;  // below the early push of Dead Money
        return s;
      },
      kProcedure,
      {
          {"Dead Money with aces and a queen pushes at its gene", nullptr, {50}, "Raise", 10000},
          {"and calls above it", nullptr, {51}, "Call", 1200},
      });
  // Dead Money's call on odds of 2.4 belongs to aces with a queen kicker or better: queens
  // with a jack (12 + 17 and no outs) fold past 29 big blinds on odds of 3.33.
  RunCases(
      [] {
        Scenario s = TurnBetAndRaise("Qs Jd", "Qh 8c 3d 2s");
        Me(s).personality = "Dead Money";
        Outs(s, 0);
        // Against 2,900 to call, a pot of 10,000 gives odds of about 3.45. At 30 big blinds the
        // call is 3,000, past the queens' limit of 29.
        s.pot = 10000;
        return s;
      },
      kProcedure,
      {
          {"Dead Money queens call 29 big blinds",
           [](Scenario& s) { RaiseOf(s, 29); },
           {},
           "Call",
           2900},
          {"and fold 30 whatever the odds", [](Scenario& s) { RaiseOf(s, 30); }, {}, "Fold", 0},
      });
}

TEST_F(TurnVsRaiseLadderTest, PairBelowTheTopCard) {
  const auto make = [] {
    Scenario s = TurnBetAndRaise("Js Jd", kDryBoard);
    // RaiseOf 9 makes the call 900, as the expected amount of the calling case shows.
    RaiseOf(s, 9);
    UserRaises(s);
    LightRaisingUser(s);
    Outs(s, 5);
    // 7,000 / 900 is about 7.78, just above 46 / (5 + 1), about 7.67, so the odds let the call
    // through.
    s.pot = 7000;
    return s;
  };
  // A roll of 84 misses against the user's light raises, while 83 twice passes both rolls the call
  // needs.
  RunCases(make, kProcedure,
           {
               {"the user's light raises miss the roll", nullptr, {84}, "Fold", 0},
               {"they reach both rolls; 46 / 6 is within the odds", nullptr, {83, 83}, "Call", 900},
               {"against a raise of the computer",
                [](Scenario& s) { s.lastAggressor = 4; },
                {},
                "Fold",
                0},
               {"15 big blinds on the flop",
                [](Scenario& s) { FlopBet(s, 1500); },
                {83},
                "Fold",
                0,
                {"Seat 3: Big Bet Action Protection, my bet is now being raised after big action "
                 "on flop (OA:8812)."}},
           });
}

TEST_F(TurnVsRaiseLadderTest, TwoPairWithTopPair) {
  // Nines and sevens, top pair on a paired board: 35 + 3 x 5 = 50; Dead Money folds above
  // 50 + 8.
  const auto nines = [] {
    Scenario s = TurnBetAndRaise("9s 7d", "9h 7c 5d 5s");
    Me(s).personality = "Dead Money";
    // 20,000 behind lets the raise of 58 be called in full for 5,800.
    Me(s).stack = 20000;
    s.pot = 2000;
    return s;
  };
  // The roll of 50 is supplied but does not change the call at 58. A raise of 59 crosses 50 + 8.
  RunCases(nines, kProcedure,
           {
               {"Dead Money calls 58 after its unused roll",
                [](Scenario& s) { RaiseOf(s, 58); },
                {50},
                "Call",
                5800},
               {"and folds 59", [](Scenario& s) { RaiseOf(s, 59); }, {}, "Fold", 0},
           });
  // Queens and eights are top two pair on a quiet board, which raises to 3,500 rather than
  // calling.
  RunCases([] { return TurnBetAndRaise("Qs 8d", kDryBoard); }, kProcedure,
           {
               {"a quiet board raises to kill the draws", nullptr, {}, "Raise", 3500},
           });
  // Aces up with the board's pair of queens: 32 calls, and 33 folds for fear of a queen set.
  const auto aces = [] { return TurnBetAndRaise("As 5d", "Ah Qc Qd 2s"); };
  RunCases(aces, kProcedure,
           {
               {"calls a raise of 32 on queens paired",
                [](Scenario& s) { RaiseOf(s, 32); },
                {},
                "Call",
                3200},
               {"fears a high set above it",
                [](Scenario& s) { RaiseOf(s, 33); },
                {},
                "Fold",
                0,
                {"Seat 3: Laying down an overpair, worried about a high set on board (86448)."}},
           });
}

TEST_F(TurnVsRaiseLadderTest, OtherTwoPair) {
  // Eights and threes on Q-8-3-2 make two pair below top pair.
  RunCases([] { return TurnBetAndRaise("8s 3c", kDryBoard); }, kProcedure,
           {
               {"three opponents: calls", nullptr, {}, "Call", 1200},
               {"two opponents after a checked flop: raises",
                [](Scenario& s) {
                  // With the opener out and the flop checked, two opponents remain and the hand
                  // raises instead of calling.
                  OpenerFolded(s);
                  FlopChecked(s);
                },
                {},
                "Raise",
                -1},
           });
}

}  // namespace
}  // namespace velmora::vs_raise_test::turn_raise_test

namespace velmora::vs_raise_test::turn_raise_test {
namespace {

TEST_F(TurnVsRaiseLadderTest, NotedLayDownsAndPlays) {
  RunCases(
      [] { return TurnBetAndRaise("As Kd", "Ah 8c 3d 2s"); }, kProcedure,
      {
          {"aces with a king after three raises",
           [](Scenario& s) { s.postflopRaises = 3; },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down top pair to dangerous conditions (All:78882)."}},
          {"a small top pair against a big raise",
           [](Scenario& s) {
             // The ten is top on T-8-3-2, a small top pair, and 15 big blinds is the big raise it
             // lays down to.
             s.board = "Th 8c 3d 2s";
             Me(s).cards = "Ts Kd";
             RaiseOf(s, 15);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down a small top pair to a raise, worried about a higher overpair "
            "(98769)."}},
          {"Dead Money above its pair rank and tolerance",
           [](Scenario& s) {
             Me(s).personality = "Dead Money";
             Me(s).cards = "As 4d";
             s.pot = 2000;
             RaiseOf(s, 39);  // above 14 + 24
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0054)."}},
          {"top two pair with a GOOD draw over its tolerance of 35 + 8 + 8",
           [](Scenario& s) {
             // Aces and threes with two more hearts give top two pair plus a GOOD flush draw.
             Me(s).cards = "Ah 3h";
             s.board = "Ad 8h 3c 2h";
             // 52 is above 35 + 8 + 8 = 51, yet the override keeps the hand and pushes.
             RaiseOf(s, 52);
           },
           {},
           "Raise",
           10000,
           {"Seat 3: I found a 2-card hidden booDoIHaveAGOODFlushDraw.",
            "Seat 3: Tolerance OVERRIDE ... I Have two pair (with top pair), AND I have a GOOD "
            "Flush/Straight DRAW (43271), so I couldn't fold it to tolerance."}},
          {"two pair with much in against a big raise",
           [](Scenario& s) {
             Me(s).cards = "As 8d";
             // 10,000 in is 100 big blinds, and 20,000 behind covers the 3,700 call, but
             // over-action protection still folds.
             Me(s).earlierBets = 10000;
             Me(s).stack = 20000;
             RaiseOf(s, 37);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Over-Action Protection, now facing another bet (OA:75545)."}},
      });
}

}  // namespace
}  // namespace velmora::vs_raise_test::turn_raise_test

namespace velmora::vs_raise_test::turn_raise_test {
namespace {

// Nine of nine on every aggression, stab and steal chance, plus one limper raise: a user who takes
// every chance to attack.
void WildUser(Scenario& s) {
  s.human.lngHumanAggressiveActions = 9;
  s.human.lngHumanAggressionChances = 9;
  s.human.lngHumanStabs = 9;
  s.human.lngHumanStabChances = 9;
  s.human.lngHumanStealsBelowK8 = 9;
  s.human.lngHumanStealChances = 9;
  s.human.lngHumanLimperRaises = 1;
}

TEST_F(TurnVsRaiseLadderTest, PairLayDownNotes) {
  RunCases(
      [] { return TurnBetAndRaise("Ks Kd", "Qh 8c 3d 2s"); }, kProcedure,
      {
          {"tens after dangerous preflop raises",
           [](Scenario& s) {
             Me(s).cards = "Ts Td";
             s.board = "9h 8c 3d 2s";
             // Tens over 9-8-3-2 after three preflop raises face a raise of 20.
             s.preflopRaises = 3;
             RaiseOf(s, 20);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down an overpair with a dangerous board and dangerous preflop raises "
            "(PR:4444)."}},
          {"kings with 31 big blinds in",
           [](Scenario& s) {
             // 3,100 is 31 big blinds already in, against a raise of 22.
             Me(s).earlierBets = 3100;
             RaiseOf(s, 22);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Over-Action Protection, now facing another bet (OA:1334)."}},
          {"aces three above the board after three raises",
           [](Scenario& s) {
             // Aces stand three ranks above the board's jack. Three raises and a raise of 13 lay
             // them down.
             Me(s).cards = "As Ad";
             s.board = "Jh 8c 3d 2s";
             s.postflopRaises = 3;
             RaiseOf(s, 13);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0121)."}},
          {"aces after a re-raise with three entered",
           [](Scenario& s) {
             Me(s).cards = "As Ad";
             s.board = "Jh 8c 3d 2s";
             s.postflopRaises = 2;
             // Two raises after the flop with three entered lay down aces at the raise that make
             // sets.
             s.playersEntered = 3;
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0061)."}},
          {"a small overpair",
           [](Scenario& s) {
             // Nines over 8-7-3-2 are a small overpair, and a raise of 17 lays them down.
             Me(s).cards = "9s 9d";
             s.board = "8h 7c 3d 2s";
             RaiseOf(s, 17);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down a small overpair to a raise, worried about a higher overpair "
            "(98769)."}},
          {"top jacks after dangerous preflop raises",
           [](Scenario& s) {
             Me(s).cards = "Js Ad";
             s.board = "Jh 8c 3d 2s";
             s.preflopRaises = 3;
             // Top jacks with an ace kicker after three preflop raises face a raise of 17.
             RaiseOf(s, 17);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down top pair to a dangerous board and dangerous preflop raises "
            "(PR:7666)."}},
          {"top jacks with three entered",
           [](Scenario& s) {
             Me(s).cards = "Js Ad";
             s.board = "Jh 8c 3d 2s";
             // Three entered is enough by itself to lay down top jacks at the raise that make
             // sets.
             s.playersEntered = 3;
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0071)."}},
          {"top queens on three high cards",
           [](Scenario& s) {
             Me(s).cards = "Qs Ad";
             // Q-J-T on board is the dangerous board, here with the opener out.
             s.board = "Qh Jc Td 2s";
             OpenerFolded(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand to dangerous board (Z0233)."}},
          {"top queens with a jack against the user in a cash game",
           [](Scenario& s) {
             Me(s).cards = "Qs Jd";
             s.event.gameType = "Cash Game";
             // The cash game and the user's raise together lay down queens with a jack kicker.
             UserRaises(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0052)."}},
          {"top aces on a three-flush after a re-raise, past an unused roll",
           [](Scenario& s) {
             Me(s).cards = "As Kd";
             s.board = "Ah 8h 3h 2s";
             s.postflopRaises = 2;
             // Two raises on a three-flush at a raise of 12. The roll of 50 is supplied but does
             // not save the aces.
             RaiseOf(s, 12);
           },
           {50},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0076)."}},
      });
}

TEST_F(TurnVsRaiseLadderTest, PairBelowTheTopCardAgainstTheUser) {
  const char* flushDraw = "Seat 3: I found a 2-card hidden booDoIHaveAGOODFlushDraw.";
  const auto make = [] {
    // The jack and ten of hearts pair the board's ten and draw to the flush, and Outs sets 15.
    Scenario s = TurnBetAndRaise("Jh Th", "Qh 8h Tc 2d");
    UserRaises(s);
    LightRaisingUser(s);
    Outs(s, 15);
    return s;
  };
  // With 5,000 chips the user is covered and two rolls of 50 reraise. With the stack that make
  // leaves, the same rolls smooth call.
  RunCases(make, kProcedure,
           {
               {"15 outs re-raise the user it covers",
                [](Scenario& s) { User(s).stack = 5000; },
                {50, 50},
                "Raise",
                10000,
                {flushDraw,
                 "Seat 3: Semi-bluff reraise into human on a GOOD draw with a piece of the board "
                 "(71217)."}},
               {"and smooth call the user they do not cover",
                nullptr,
                {50, 50},
                "Call",
                1200,
                {flushDraw,
                 "Seat 3: Smooth calling human on a GOOD draw with a piece of the board "
                 "(51211)."}},
           });
  RunCases(
      [] {
        // Jacks under the queen on a three-heart board, against the wild user after a checked
        // flop.
        Scenario s = TurnBetAndRaise("Js Jd", "Qh 8h 3h 2s");
        RaiseOf(s, 9);
        UserRaises(s);
        LightRaisingUser(s);
        WildUser(s);
        FlopChecked(s);
        return s;
      },
      kProcedure,
      {
          {"a wild user on a three-flush after a checked flop",
           nullptr,
           {50, 50, 50, 50},
           "Raise",
           -1,
           {"Seat 3: Making a risky raise over the top of human only with somewhat SCARY board "
            "(64432)."}},
      });
  RunCases(
      [] {
        // The jack and nine of hearts pair the board's nine with a flush draw, against the wild
        // user.
        Scenario s = TurnBetAndRaise("Jh 9h", "Qh 9c 4h 2s");
        UserRaises(s);
        User(s).stack = 5000;
        WildUser(s);
        // Six raises below top pair out of six bets faced, rather than the five of five that
        // LightRaisingUser sets.
        s.human.lngHumanRaisesBelowTopPair = 6;
        s.human.lngHumanBetsFacedBelowTopPair = 6;
        return s;
      },
      kProcedure,
      {
          {"a GOOD draw against a wild user's frequent tricks",
           nullptr,
           {50, 50, 50, 50},
           "Raise",
           -1,
           {flushDraw,
            "Seat 3: Semi-bluff reraise into human raiser with some kind of draw and a piece of "
            "the flop, but based primarily on human trick frequency (91216)."}},
      });
}

TEST_F(TurnVsRaiseLadderTest, BigBetProtectionNotes) {
  RunCases([] { return TurnBetAndRaise("8s 3c", "Qh 8c 3d 2s"); }, kProcedure,
           {
               {"two pair with 41 big blinds in",
                [](Scenario& s) {
                  // 4,100 in is 41 big blinds, and 9,000 against a call of 2,900 is about 3.1
                  // odds.
                  Me(s).earlierBets = 4100;
                  Me(s).stack = 20000;
                  s.pot = 9000;
                  RaiseOf(s, 29);
                },
                {},
                "Fold",
                0,
                {"Seat 3: Over-Action Protection, now facing another bet (OA:5643)."}},
               {"a set after 50 big blinds on the flop of a cash game",
                [](Scenario& s) {
                  // A set of eights after 5,000 on the flop, which is 50 big blinds, facing a
                  // raise of 51 in a cash game.
                  Me(s).cards = "8s 8d";
                  s.board = "Qh 8h 3h 2s";
                  s.event.gameType = "Cash Game";
                  Me(s).stack = 20000;
                  FlopBet(s, 5000);
                  RaiseOf(s, 51);
                },
                {},
                "Fold",
                0,
                {"Seat 3: Big Bet Action Protection (OA:8766)."}},
           });
}

}  // namespace
}  // namespace velmora::vs_raise_test::turn_raise_test
