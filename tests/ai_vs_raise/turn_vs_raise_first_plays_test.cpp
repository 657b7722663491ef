// The turn facing a bet and a raise: the 2-3-4-5 board, the plays against the live user, the
// rock's fold and the short-handed plays, before the call-tolerance ladders.
#include "tests/ai_vs_raise/turn_vs_raise_cases.h"

namespace velmora::vs_raise_test::turn_raise_test {
namespace {

using TurnVsRaiseFirstPlaysTest = VsRaiseTest;

// A board of four suits with no pair, shared by the rock and short-handed tests below.
constexpr const char* kDryBoard = "Qh 8c 3d 2s";

// On 2-3-4-5 any ace makes a straight. While four are in the hand, every hand below a straight
// gives up with note 63290, whatever the personality.
TEST_F(TurnVsRaiseFirstPlaysTest, WheelBoardGivesUpBelowAStraight) {
  const char* wheel =
      "Seat 3: The board is 2-3-4-5, and I'm worried about opponent holding an ace. Giving it up "
      "to raise (63290).";
  // Nines are an overpair to this board. The last case swaps in A-K, which makes the straight
  // itself and calls with the straight note.
  RunCases([] { return TurnBetAndRaise("9s 9d", "5h 4c 3d 2s"); }, kProcedure,
           {
               {"an overpair with four in the hand", nullptr, {}, "Fold", 0, {wheel}},
               {"even Dead Money",
                [](Scenario& s) { Me(s).personality = "Dead Money"; },
                {},
                "Fold",
                0,
                {wheel}},
               {"two left in the hand go on to the ladder",
                [](Scenario& s) {
                  // With the user and the opener out, two are left in the hand, and the wheel fold
                  // gives way to the call-tolerance ladder.
                  UserFolded(s);
                  OpenerFolded(s);
                },
                {},
                "Call",
                1200},
               {"a straight goes on",
                [](Scenario& s) { Me(s).cards = "As Kd"; },
                {},
                "Call",
                1200,
                {"Seat 3: I have a MADE Straight at a rank of 5 on a board where the maximum "
                 "straight size is a rank of  7 (93011)."}},
           });
}

TEST_F(TurnVsRaiseFirstPlaysTest, BothDrawsAgainstTheUser) {
  // Two hearts, and T-9 around J-8, give both draws. Their notes come first, so pushed is these
  // two lines followed by the push note.
  const std::vector<std::string> draws{
      "Seat 3: I found a 2-card hidden booDoIHaveAGOODFlushDraw.",
      "Seat 3: I found a booDoIHaveAGOODStraightDraw with two hidden holecards, and the top card "
      "rank is 11 (same ID top of all logic sections)."};
  std::vector<std::string> pushed = draws;
  pushed.push_back(
      "Seat 3: Special semi-bluffing all-in on turn with BOTH a FLUSH AND STRAIGHT DRAW (11187).");
  const auto make = [] {
    Scenario s = TurnBetAndRaise("Th 9h", "Jh 8h 2c 3d");
    // 2,400 / 1,200 gives pot odds of 2.0, and 2,400 is 24 big blinds. The 23 big blind case below
    // folds, so the push needs more than 23.
    s.pot = 2400;
    return s;
  };
  RunCases(make, kProcedure,
           {
               {"gene 51 pushes", [](Scenario& s) { Me(s).gene = 51; }, {}, "Raise", 10000, pushed},
               {"gene 50 without the user covered folds its no-pair hand",
                nullptr,
                {},
                "Fold",
                0,
                draws},
               {"gene 50 covering the user in a tournament pushes",
                [](Scenario& s) { User(s).stack = 5000; },
                {},
                "Raise",
                10000,
                pushed},
               {"a pot of 23 big blinds",
                [](Scenario& s) {
                  Me(s).gene = 51;
                  // With the same gene of 51 that pushed at 24 big blinds, one big blind less in
                  // the pot folds.
                  s.pot = 2300;
                },
                {},
                "Fold",
                0,
                draws},
               {"no user at another table",
                [](Scenario& s) {
                  Me(s).gene = 51;
                  // Table 2 holds no user, so the push against the user cannot be made, even at
                  // gene 51.
                  s.table = 2;
                },
                {},
                "Fold",
                0,
                draws},
           });
}

TEST_F(TurnVsRaiseFirstPlaysTest, SemiBluffAgainstTheLiveUser) {
  const char* flushDraw = "Seat 3: I found a 2-card hidden booDoIHaveAGOODFlushDraw.";
  const char* pushed =
      "Seat 3: Special semi-bluffing live human all-in with a GOOD draw and some other piece of "
      "the board (22223).";
  // Two overcards and a two-card flush draw, pot odds of 2.0 in a cash game.
  const auto make = [] {
    Scenario s = TurnBetAndRaise("Ah Kh", "Qh 8h 3c 2d");
    // 2,400 / 1,200 is 2.0, below the 2.5 at which the Tough case leaves.
    s.pot = 2400;
    s.event.gameType = "Cash Game";
    // The user entering the pot is what makes this user live for the semi-bluff.
    User(s).enteredPot = true;
    // Aggressive is the personality that gets past the low pot odds. The second case swaps in
    // Tough, which folds instead.
    Me(s).personality = "Aggressive";
    return s;
  };
  RunCases(
      make, kProcedure,
      {
          {"an aggressive seat passes the low pot odds",
           nullptr,
           {},
           "Raise",
           10000,
           {flushDraw, pushed}},
          {"a tough seat leaves at pot odds below 2.5",
           [](Scenario& s) { Me(s).personality = "Tough"; },
           {},
           "Fold",
           0,
           {flushDraw}},
          {"never against an all-in user",
           [](Scenario& s) { Then(s, [] { udtHand.booHumanAllIn = true; }); },
           {},
           "Fold",
           0,
           {flushDraw}},
          {"never for Dead Money, whose GOOD draw calls a raise of 10 big blinds",
           [](Scenario& s) { Me(s).personality = "Dead Money"; },
           {},
           "Call",
           1200,
           {flushDraw}},
          {"over the top of a light-raising user it covers in a tournament",
           [](Scenario& s) {
             // A tournament, the user's own raise, 5,000 chips that seat 3 covers and a
             // light-raising record together lead to the over-the-top push.
             s.event.gameType = "Tournament";
             UserRaises(s);
             User(s).stack = 5000;
             LightRaisingUser(s);
           },
           {},
           "Raise",
           10000,
           {flushDraw,
            "Seat 3: Shorthanded play ... Coming over the top with a big pair, since I have human "
            "covered in tourney (99851)."}},
      });
}

// Jacks below the board's queen, a gene of 0 and six dealt in make the rock's fold. Top pair stays
// in only up to 25 big blinds already in.
TEST_F(TurnVsRaiseFirstPlaysTest, RockFold) {
  const char* rock =
      "Seat 3: Special: Rock player folding less than top pair to any bet into us (60297).";
  const auto make = [] {
    Scenario s = TurnBetAndRaise("Js Jd", kDryBoard);
    Me(s).gene = 0;
    Dealt(s, 6);
    return s;
  };
  RunCases(make, kProcedure,
           {
               {"below top pair", nullptr, {}, "Fold", 0, {rock}},
               {"top pair with more than 25 big blinds in",
                [](Scenario& s) {
                  Me(s).cards = "Qs Ad";
                  // 2,600 is 26 big blinds, one more than the 25 of the next case, which calls.
                  Me(s).earlierBets = 2600;
                },
                {},
                "Fold",
                0,
                {rock}},
               {"top pair with 25 big blinds in calls",
                [](Scenario& s) {
                  Me(s).cards = "Qs Ad";
                  Me(s).earlierBets = 2500;
                },
                {},
                "Call",
                1200},
               {"an aggressive seat is no rock",
                [](Scenario& s) {
                  Me(s).cards = "Qs Ad";
                  Me(s).earlierBets = 2600;
                  // The Aggressive personality escapes the rock fold even with 26 big blinds in.
                  Me(s).personality = "Aggressive";
                },
                {},
                "Call",
                1200},
               {"five dealt in",
                [](Scenario& s) {
                  Me(s).cards = "Qs Ad";
                  Me(s).earlierBets = 2600;
                  // Five dealt in also escapes the rock fold, which the six dealt by make reach.
                  Dealt(s, 5);
                },
                {},
                "Call",
                1200},
           });
}

// Kings over the dry board with four dealt in fall in the short-handed plays.
TEST_F(TurnVsRaiseFirstPlaysTest, ShortHandedPlays) {
  const auto make = [] {
    Scenario s = TurnBetAndRaise("Ks Kd", kDryBoard);
    Dealt(s, 4);
    return s;
  };
  RunCases(
      make, kProcedure,
      {
          {"a four-flush board folds an overpair",
           [](Scenario& s) { s.board = "Qh 8h 3h 2h"; },
           {},
           "Fold",
           0},
          {"pot odds below 1.5 push an overpair",
           [](Scenario& s) { s.pot = 1500; },
           {},
           "Raise",
           10000},
          {"and fold a lower pair",
           [](Scenario& s) {
             // 1,500 / 1,200 is 1.25, below 1.5, which pushes the overpair but folds a lower pair.
             s.pot = 1500;
             Me(s).cards = "Js Jd";
           },
           {},
           "Fold",
           0},
          // 1794 / 1200 is 1.495: two decimals, halves away from zero, make it 1.50.
          {"pot odds of 1.495 read 1.50 and call the lower pair",
           [](Scenario& s) {
             s.pot = 1794;
             Me(s).cards = "Js Jd";
           },
           {},
           "Call",
           1200},
          {"pot odds of 1.494 read 1.49",
           [](Scenario& s) {
             // 1,793 / 1,200 is 1.494, which rounds down to 1.49 and stays below 1.5.
             s.pot = 1793;
             Me(s).cards = "Js Jd";
           },
           {},
           "Fold",
           0},
          {"a user who never raises light: an overpair pushes", UserRaises, {}, "Raise", 10000},
          {"top pair with a jack kicker calls",
           [](Scenario& s) {
             UserRaises(s);
             // Against the user's raise, top pair holds with a jack kicker and folds with a ten,
             // so the kicker limit lies between them.
             Me(s).cards = "Qs Jd";
           },
           {},
           "Call",
           1200},
          {"top pair with a ten kicker folds",
           [](Scenario& s) {
             UserRaises(s);
             Me(s).cards = "Qs Td";
           },
           {},
           "Fold",
           0},
          {"after a bet flop top pair pushes",
           [](Scenario& s) { Me(s).cards = "Qs Ad"; },
           {},
           "Raise",
           10000},
          {"and calls after a raise on the flop",
           [](Scenario& s) {
             Me(s).cards = "Qs Ad";
             // Two raises after the flop turn top pair's push into a call.
             s.postflopRaises = 2;
           },
           {},
           "Call",
           1200},
          {"after a checked flop top pair raises at 15",
           [](Scenario& s) {
             Me(s).cards = "Qs Ad";
             // After a checked flop the roll decides: 15 raises and 16 calls, so the raise needs a
             // roll of 15 or less.
             FlopChecked(s);
           },
           {15},
           "Raise",
           -1},
          {"and calls at 16",
           [](Scenario& s) {
             Me(s).cards = "Qs Ad";
             FlopChecked(s);
           },
           {16},
           "Call",
           1200},
      });
}

// The board's queens and eights leave the jacks as the third pair. The checked flop and the roll
// of 50 are shared, and only the count left in the hand changes the result.
TEST_F(TurnVsRaiseFirstPlaysTest, ShortHandedTwoPairOnBoard) {
  const auto make = [] {
    Scenario s = TurnBetAndRaise("Js Jd", "Qh Qc 8d 8s");
    Dealt(s, 4);
    FlopChecked(s);
    return s;
  };
  RunCases(make, kProcedure,
           {
               {"four in the hand fold after the roll", nullptr, {50}, "Fold", 0},
               {"three in the hand call with a high pair",
                OpenerFolded,
                {50},
                "Call",
                1200,
                {"Seat 3: Making high risk call of bet by any player with my own high pair "
                 "(11231). Trying to stay tough. Was this a bad idea in this spot?"}},
           });
}

}  // namespace
}  // namespace velmora::vs_raise_test::turn_raise_test

namespace velmora::vs_raise_test::turn_raise_test {
namespace {

// Five flop raises without a pair out of five flop bets faced describes a user who raised every
// flop stab without a pair.
void FlopRaisingUser(Scenario& s) {
  s.human.lngHumanFlopRaisesNoPair = 5;
  s.human.lngHumanFlopBetsFaced = 5;
}

// The user raised seat 5's bet; three are left in a hand dealt to four.
Scenario UserRaisedShortHanded(const std::string& cards, const std::string& board) {
  // Seat 3 faces the user's raise of seat 5's bet, with four dealt in and the user's light-raising
  // record set.
  Scenario s = TurnBetAndRaise(cards, board);
  Dealt(s, 4);
  UserRaises(s);
  LightRaisingUser(s);
  return s;
}

TEST_F(TurnVsRaiseFirstPlaysTest, ShortHandedNotes) {
  const char* flushDraw = "Seat 3: I found a 2-card hidden booDoIHaveAGOODFlushDraw.";
  RunCases(
      [] { return UserRaisedShortHanded("Js Jd", "Qh 8c 3d 2s"); }, kProcedure,
      {
          {"pot-committed with a draw",
           [](Scenario& s) {
             s.board = "Qh 8h 3c 2d";
             Me(s).cards = "Ah Kh";
             // 50,000 already in, which is 500 big blinds, commits seat 3 to the pot, so the flush
             // draw pushes.
             Me(s).earlierBets = 50000;
           },
           {},
           "Raise",
           10000,
           {flushDraw,
            "Seat 3: I'm pot-committed on this hand, so going for it against human lead with a "
            "draw to back me up (E54411)."}},
          {"a checked flop against a flop raiser",
           [](Scenario& s) {
             FlopChecked(s);
             // Against this flop raiser, a roll as high as 90 still reraises after the checked
             // flop.
             FlopRaisingUser(s);
           },
           {90},
           "Raise",
           -1,
           {"Seat 3: Reraising human player due to his high propensity to come over the top of "
            "stabs with no hand (32111)."}},
          {"representing the two pair on board",
           [](Scenario& s) {
             FlopChecked(s);
             FlopRaisingUser(s);
             s.board = "Qh Qc 8d 8s";
             // Tens under the board's queens and eights. Two rolls, 90 then 40, lead to the bluff
             // representing the board's two pair.
             Me(s).cards = "Ts Td";
           },
           {90, 40},
           "Raise",
           -1,
           {"Seat 3: Making an aggressive bluff here over the top of the human player in "
            "representing the two-pair on board (41178)."}},
          {"a big draw at pot odds of 4 raises",
           [](Scenario& s) {
             FlopChecked(s);
             s.board = "Qh 8h 3c 2d";
             // The pot stays at 5,000, so the pot odds are 4.17 and the flush draw raises without
             // pushing.
             Me(s).cards = "Ah Kh";
           },
           {},
           "Raise",
           -1,
           {flushDraw, "Seat 3: Always raising here with a draw against a weak raise (23101)."}},
          {"below 4 a draw and a pair push",
           [](Scenario& s) {
             FlopChecked(s);
             s.board = "Qh 8h Tc 2d";
             Me(s).cards = "Ah Th";
             // 4,000 / 1,200 is 3.33, below 4. With the tens paired as well as the flush draw, the
             // hand pushes.
             s.pot = 4000;
           },
           {},
           "Raise",
           10000,
           {flushDraw,
            "Seat 3: Pushing all-in over the top of raiser (and live human) because I have both "
            "a decent draw and a piece of the board (43211)."}},
          {"two pair on the board after a bet flop",
           [](Scenario& s) {
             s.board = "Qh Qc 8d 8s";
             // With the flop bet rather than checked, a single roll of 50 is enough for this
             // bluff.
             Me(s).cards = "Ts Td";
           },
           {50},
           "Raise",
           -1,
           {"Seat 3: Making an aggressive bluff into human with two pair on board, based on how "
            "often he comes over top of stabs with less than top pair (11009)."}},
          {"the ace on the turn",
           [](Scenario& s) { s.board = "Qh 8c 3d As"; },
           {40},
           "Raise",
           -1,
           {"Seat 3: Making an aggressive bluff into human representing the Ace that just hit "
            "the Turn (which he is obviously representing). My reply is based on aggro gene with "
            "all types of hands, and the fact that he occasionally lies with his raises "
            "(43321)."}},
          {"overcards against a light raiser",
           [](Scenario& s) {
             Me(s).cards = "Ah Kd";
             // Ace-king overcards on Q-8-3-2, against a user who raises flop stabs without a pair.
             FlopRaisingUser(s);
           },
           {50},
           "Raise",
           -1,
           {"Seat 3: Shorthanded play ... Coming over top of human only with overcards (or "
            "gutshot and 1 overcard) based on frequency human raises any stab with less than a "
            "pair in his hand (77801)."}},
      });
  // There is no UserRaises here, so the raise comes from the computer at seat 4, while the user's
  // light-raising record stays set.
  const auto computerRaised = [] {
    // With Q-J-9-8 on board any ten makes a straight, and the threes represent it.
    Scenario s = TurnBetAndRaise("3s 3d", "Qh Jc 9d 8s");
    Dealt(s, 4);
    LightRaisingUser(s);
    return s;
  };
  RunCases(computerRaised, kProcedure,
           {
               {"representing the straight on board",
                nullptr,
                {50},
                "Raise",
                -1,
                {"Seat 3: Shorthanded play ... I'm raising in representing the open-ended or "
                 "gutshot straight on board (80998)."}},
               {"a piece of the board and a big draw push",
                [](Scenario& s) {
                  s.board = "Qh 8h Tc 2d";
                  // The ace and ten of hearts pair the board's ten and draw to the flush. Against
                  // a computer raiser, the push note points to the original bettor still to act.
                  Me(s).cards = "Ah Th";
                },
                {},
                "Raise",
                10000,
                {flushDraw,
                 "Seat 3: We have a piece of the flop, and a big draw. We're pushing all-in here "
                 "instead of passively calling since we don't know what original bettor will do "
                 "behind us (31111)."}},
           });
}

}  // namespace
}  // namespace velmora::vs_raise_test::turn_raise_test
