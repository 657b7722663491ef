// The river after the seat's own bet was raised: its own lay-downs and plays before the hand
// sections, and the hand without a pair (the pairs have their ladders of their own).
#include "tests/ai_vs_raise/vs_raise_cases.h"

namespace velmora::vs_raise_test {
namespace {

// Every case in this file runs this one decision procedure; river_after_raise_strong_test.cpp runs
// the same one for two pair and better, so between them the two files cover it.
constexpr const char* kProcedure = "DecideRiverAfterBetRaised";
// This is the same board as kDryRiver in river_vs_raise_cases.h. Kings are an overpair on it and a
// queen is top pair, which is what the pair cases below rely on.
constexpr const char* kDryBoard = "Qh 9c 6d 3s 2h";

using RiverAfterRaiseTest = VsRaiseTest;

// river_vs_raise_cases.h declares an inline Dealt with the same signature in the enclosing
// namespace. If this file also included that header, the unqualified calls below would become
// ambiguous.
void Dealt(Scenario& s, int32_t count) {
  Then(s, [count] { udtHand.lngPlayersDealtIn = count; });
}

// Every case starts from kings on the dry board and changes one thing. Each shows a rule that
// decides the hand before the hand-type sections are reached.
TEST_F(RiverAfterRaiseTest, BeforeTheHandSections) {
  const auto make = [] { return OwnBetRaised("Ks Kd", kDryBoard); };
  RunCases(
      make, kProcedure,
      {
          {"five-flush board, even for Dead Money",
           [](Scenario& s) {
             // Neither king is a heart, so the hidden hand is below the board's flush. Dead Money
             // still folds, which shows this lay-down runs before the personality push.
             s.board = "Qh 9h 6h 3h 2h";
             Me(s).cards = "Ks Kd";
             Me(s).personality = "Dead Money";
           },
           {},
           "Fold",
           0,
           {"Seat 3: Have to lay down any hidden strength hand less than the 5-Flush on board, "
            "or best I can hope for is a split (5F:022)."}},
          {"a rock keeps top pair or better",
           [](Scenario& s) {
             // A gene of 0 is what the case names call a rock. The two calling rock cases also set
             // TurnChecked; the folding ones do not.
             Me(s).gene = 0;
             Dealt(s, 6);
             TurnChecked(s);
           },
           {},
           "Call",
           1000},
          {"a rock folds below top pair",
           [](Scenario& s) {
             Me(s).gene = 0;
             // Jacks under the queen are below top pair, so the rock folds even at the default
             // price.
             Me(s).cards = "Js Jd";
             Dealt(s, 6);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Special: Rock player folding less than top pair to any bet into us "
            "(66615)."}},
          {"a rock folds an overpair with more than 40 big blinds in",
           [](Scenario& s) {
             Me(s).gene = 0;
             Me(s).earlierBets = 3600;  // 41 big blinds with the bet of 5
             Dealt(s, 6);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Special: Rock player folding less than top pair to any bet into us "
            "(66615)."}},
          {"a rock with exactly 40 big blinds in keeps it",
           [](Scenario& s) {
             Me(s).gene = 0;
             // 3500 plus the bet of 5 big blinds is 4000, exactly 40 big blinds. It is kept, so
             // the rock's limit is strictly above 40.
             Me(s).earlierBets = 3500;
             Dealt(s, 6);
             TurnChecked(s);
           },
           {},
           "Call",
           1000},
          {"the ace of the three-flush suit against an advanced user's raise",
           [](Scenario& s) {
             // Only the seat's ace is a heart, matching the three hearts on board. The stack of
             // 8000 lets the seat cover the user, and Skill 3 makes the user advanced. The
             // cash-game case below changes only the game type and folds.
             s.board = "Qh 9h 6d 3h 2c";
             Me(s).cards = "Ah 4s";
             UserRaises(s);
             User(s).stack = 8000;
             Skill(s, 3);
           },
           {},
           "Raise",
           10000,
           {"Seat 3: Special Vorrel Ace Flush Bluff. I have the Ace of the suit that has 3-flush "
            "on board, and I have human covered in tourney event, putting him to a decision "
            "(Vorrel241)."}},
          {"Dead Money above top pair into a pot above 40 big blinds",
           [](Scenario& s) {
             Me(s).personality = "Dead Money";
             // 4100 is 41 big blinds, just above the 40 the case name gives.
             s.pot = 4100;
           },
           {},
           "Raise",
           10000,
           {"Seat 3: Special: DM player jumping the gun on his big hand (EA:1123)."}},
          {"not after a second postflop raise",
           [](Scenario& s) {
             Me(s).personality = "Dead Money";
             s.pot = 4100;
             // A second postflop raise is the only change from the push above, and it turns the
             // push into a call.
             s.postflopRaises = 2;
           },
           {},
           "Call",
           1000},
          {"no ace-flush bluff in a cash game",
           [](Scenario& s) {
             s.board = "Qh 9h 6d 3h 2c";
             Me(s).cards = "Ah 4s";
             UserRaises(s);
             Skill(s, 3);
             s.event.gameType = "Cash Game";
           },
           {50},  // the user's light raises (none) miss the roll
           "Fold",
           0},
      });
}

// Three or four dealt in, below two pair: the price decides before the hand sections.
TEST_F(RiverAfterRaiseTest, ShortHanded) {
  const auto make = [] {
    Scenario s = OwnBetRaised("Ks Kd", kDryBoard);
    // Four dealt in puts every case into the short-handed rule. Base kings raise at the default
    // price and only call at the short price.
    Dealt(s, 4);
    return s;
  };
  const auto cheap = [](Scenario& s) { s.pot = 1500; };  // pot odds 1.5
  RunCases(
      make, kProcedure,
      {
          {"no pair at a short price",
           [&](Scenario& s) {
             cheap(s);
             // Ace-four has no pair on the dry board, so it folds even at pot odds of 1.5.
             Me(s).cards = "Ah 4s";
           },
           {},
           "Fold",
           0},
          {"top pair at a short price",
           [&](Scenario& s) {
             cheap(s);
             Me(s).cards = "Qs 4s";
           },
           {},
           "Call",
           1000},
          {"an overpair at a short price calls", cheap, {}, "Call", 1000},
          {"an overpair at a price raises", nullptr, {}, "Raise", -1},
          {"a four-flush board", [](Scenario& s) { s.board = "Qh 9h 6h 3h 2c"; }, {}, "Fold", 0},
          {"a lower pair with three in the hand",
           [](Scenario& s) { Me(s).cards = "8s 8d"; },
           {},
           "Fold",
           0},
          {"the user's raise with a pair of nines, the light raises miss the roll",
           [](Scenario& s) {
             Me(s).cards = "As 9s";
             UserRaises(s);
             // One light raise out of one bet faced. The two cases below differ only in the roll:
             // 51 folds and 50 calls, so the threshold lies between them.
             s.human.lngHumanRaisesBelowTopPair = 1;
             s.human.lngHumanBetsFacedBelowTopPair = 1;
           },
           {51},
           "Fold",
           0},
          {"the same when the roll is reached, at pot odds of 5",
           [](Scenario& s) {
             Me(s).cards = "As 9s";
             UserRaises(s);
             s.human.lngHumanRaisesBelowTopPair = 1;
             s.human.lngHumanBetsFacedBelowTopPair = 1;
           },
           {50},
           "Call",
           1000},
          {"the ace on the river against a light-raising user",
           [](Scenario& s) {
             // The ace lands on the river while the seat holds ten-eight with no pair. The stack
             // of 8000 covers the user so the bluff can push, and both rolls of 49 feed the random
             // checks.
             s.board = "Qh 9c 6d 3s Ah";
             Me(s).cards = "Ts 8s";
             UserRaises(s);
             User(s).stack = 8000;
             LightRaisingUser(s);
           },
           {49, 49},
           "Raise",
           10000,
           {"Seat 3: Making an aggressive bluff into human representing the Ace that just "
            "hit the River (which he is obviously representing). My reply is based on aggro "
            "gene with all types of hands, and the fact that he occasionally lies with his "
            "raises (65410)."}},
      });
}

TEST_F(RiverAfterRaiseTest, NoPair) {
  const auto make = [] {
    // Ace-eight misses the K-T-T-3-2 board and holds no pair on a board paired in tens. Every case
    // starts against a light-raising user's raise.
    Scenario s = OwnBetRaised("Ah 8s", "Kh Tc Td 3s 2h");
    UserRaises(s);
    LightRaisingUser(s);
    return s;
  };
  RunCases(make, kProcedure,
           {
               {"the user rarely raises light: the roll is missed",
                [](Scenario& s) { s.human.lngHumanBetsFacedBelowTopPair = 20; },
                {30},
                "Fold",
                0},
               {"big bets on the flop",
                [](Scenario& s) { OwnBets(s, 1500, 0); },
                {1},
                "Fold",
                0,
                {"Seat 3: Big Bet Action Protection, my bet is now being raised after big action "
                 "on flop (OA:8812)."}},
               {"the radical bluff into a dangerous paired board",
                [](Scenario& s) {
                  // The next case repeats this setup, TurnChecked with Skill 2 and a pot of 3000.
                  // Only its second roll changes, from 50 to 51, and that turns the radical bluff
                  // into a fold.
                  TurnChecked(s);
                  Skill(s, 2);
                  s.pot = 3000;
                },
                {1, 50},
                "Raise",
                -1,
                {"Seat 3: Special: Radical bluff into very dangerous board, but human made the "
                 "bet after the turn was checked around, he's aggressive, and he likes raise my "
                 "stabs (68211)."}},
               {"the roll above the gene folds",
                [](Scenario& s) {
                  TurnChecked(s);
                  Skill(s, 2);
                  s.pot = 3000;
                },
                {1, 51},
                "Fold",
                0},
               // The section folds, and the impending-fold checks still run after it: the
               // rules govern where the edge cases say a hand without a pair never calls.
               {"heads-up at pot odds of 9 the fold becomes a raise of four calls",
                [](Scenario& s) { s.pot = 9000; },
                {30},
                "Raise",
                4000,
                {"Seat 3: Impending fold made into a 'Raise' by a Tough player with no hand due to "
                 "Microbet into large pot in one on one play (MB:3245)."}},
           });
}

}  // namespace
}  // namespace velmora::vs_raise_test
