// The river facing a bet and a raise: the five-flush lay-down and the frame's blocks in their
// places, the rock, the short-handed block, no pair, and the personality of the user's seat.
#include "ai/common/decision_boundary.h"
#include "tests/ai_vs_raise/river_vs_raise_cases.h"

namespace velmora::vs_raise_test {
namespace {

using RiverVsRaiseTest = VsRaiseTest;

// Each case starts from the scenario that make returns, kings for seat 3 on the river, and its
// lambda changes only the fields it names. RunCases then checks the action, the amount and any
// notes listed last.
TEST_F(RiverVsRaiseTest, BeforeTheHandSections) {
  const auto make = [] { return RiverRaised("Ks Kd"); };
  RunCases(
      make, kRiverVsRaise,
      {
          {"a Dead Money set folds to the five-flush board before it could push",
           [](Scenario& s) {
             // All five board cards are hearts, so anyone can show at least the board flush.
             // Queens without a heart can only split, which is the reason the note gives for the
             // fold.
             s.board = "Qh 9h 6h 3h 2h";
             Me(s).cards = "Qs Qd";
             // Even a Dead Money seat lays down here, so the flush check is reached before the
             // Dead Money push of the next case.
             Me(s).personality = "Dead Money";
           },
           {},
           "Fold",
           0,
           {"Seat 3: Have to lay down any hidden strength hand less than the 5-Flush on board, "
            "or best I can hope for is a split (5F:024)."}},
          {"a Dead Money two pair pushes into a pot above 40 big blinds",
           [](Scenario& s) {
             // Off a flush board these cards make two pair. The case name gives a pot above 40 big
             // blinds as what sets off the 10,000 push.
             Me(s).cards = "Qs 9s";
             Me(s).personality = "Dead Money";
           },
           {},
           "Raise",
           10000,
           {"Seat 3: Special: DM player jumping the gun on his big hand (EA:1123)."}},
          {"the preplanned check-raise of the river",
           [](Scenario& s) { Me(s).plan = "CheckraiseRiver"; },
           {},
           "Raise",
           -1,
           {"Seat 3: Checkraising as a preplanned play (23021)."}},
          {"a rock with top pair and 26 big blinds in folds",
           [](Scenario& s) {
             Me(s).cards = "Qs Js";
             // An aggression gene of 0 is what makes the rock. The Aggressive case below shows
             // that the personality must allow it as well.
             Me(s).gene = 0;
             // At 100 chips a big blind, 2,600 is 26 big blinds, one more than the 25 of the next
             // case. Together the two cases pin the rock's limit between 25 and 26.
             Me(s).earlierBets = 2600;
             // Six dealt in keeps the rock cases out of the short-handed block of three or four.
             Dealt(s, 6);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Special: Rock player folding less than top pair to any bet into us "
            "(60985)."}},
          {"a rock with top pair and 25 big blinds in plays on",
           [](Scenario& s) {
             Me(s).cards = "Qs Js";
             Me(s).gene = 0;
             Me(s).earlierBets = 2500;
             Dealt(s, 6);
             TurnChecked(s);
           },
           {},
           "Call",
           1200},
          {"a rock keeps two pair however much is in",
           [](Scenario& s) {
             Me(s).cards = "Qs 9s";
             Me(s).gene = 0;
             // 5,000 chips is 50 big blinds, twice the rock's limit, yet two pair still calls,
             // because the rock fold covers only hands below top pair.
             Me(s).earlierBets = 5000;
             Dealt(s, 6);
           },
           {},
           "Call",
           1200},
          {"an aggressive seat with no aggression is no rock",
           [](Scenario& s) {
             Me(s).cards = "Js Jd";
             Me(s).gene = 0;
             // The Aggressive personality takes the seat out of the rock block, and jacks below
             // the board's queen then fold through the later rules.
             Me(s).personality = "Aggressive";
             Dealt(s, 6);
           },
           {},
           "Fold",
           0},
          {"no pair folds", [](Scenario& s) { Me(s).cards = "Ah Kd"; }, {}, "Fold", 0},
      });
}

// Three or four dealt in, below two pair.
TEST_F(RiverVsRaiseTest, ShortHanded) {
  // Tens with four dealt in fall in the short-handed block, below two pair.
  const auto make = [] {
    Scenario s = RiverRaised("Ts Td");
    Dealt(s, 4);
    return s;
  };
  // Used by reference in the cases below. It makes the user the raiser with 8,000 chips and a
  // light-raising record, the inputs the bluffs against the user read.
  const auto userRaises = [](Scenario& s) {
    UserRaises(s);
    User(s).stack = 8000;
    LightRaiser(s);
  };
  RunCases(
      make, kRiverVsRaise,
      {
          {"a four-flush board", [](Scenario& s) { s.board = "Qh 9h 6h 3h 2c"; }, {}, "Fold", 0},
          {"kings most of whose chips are in call the user",
           [](Scenario& s) {
             Me(s).cards = "Ks Kd";
             Me(s).stack = 2000;
             // 9,000 already in against 2,000 behind leaves most of seat 3's chips in the pot, so
             // the kings call the user's raise.
             Me(s).earlierBets = 9000;
             UserRaises(s);
           },
           {},
           "Call",
           1200},
          {"an overpair calls", [](Scenario& s) { Me(s).cards = "Ks Kd"; }, {}, "Call", 1200},
          {"several raises leave the block for the overpair's rules",
           [](Scenario& s) {
             Me(s).cards = "Ks Kd";
             // Two raises after the flop count as dangerous conditions, so the overpair folds with
             // note AI:9878 instead of calling.
             s.postflopRaises = 2;
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand to dangerous conditions (AI:9878)."}},
          {"so does a price of 1.5",
           [](Scenario& s) {
             Me(s).cards = "Ks Kd";
             // 1,800 / 1,200 is pot odds of exactly 1.5, which also counts as dangerous.
             s.pot = 1800;
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand to dangerous conditions (AI:9878)."}},
          {"pot odds of 1.505 show as 1.51, a half rounded away from zero, and stay",
           [](Scenario& s) {
             Me(s).cards = "Ks Kd";
             // 1,806 / 1,200 is 1.505. Rounded to two places with the half away from zero it reads
             // 1.51, above 1.5, so the overpair keeps its call.
             s.pot = 1806;
           },
           {},
           "Call",
           1200},
          {"the user who never raises light", [](Scenario& s) { UserRaises(s); }, {}, "Fold", 0},
          {"a pair below tens against three others, even at pot odds of 5",
           [](Scenario& s) {
             // 6,000 / 1,200 gives pot odds of 5, yet fives still fold with three others left in.
             Me(s).cards = "5s 5d";
             s.pot = 6000;
           },
           {},
           "Fold",
           0},
          {"tens below the top card call at pot odds of 3.5",
           [](Scenario& s) { s.pot = 4200; },
           {},
           "Call",
           1200},
          {"at 3.42 they go on to the lower pair's fold",
           [](Scenario& s) { s.pot = 4100; },
           {},
           "Fold",
           0},
          {"a Dead Money seat skips the block and folds its lower pair",
           [](Scenario& s) {
             // 4,200 / 1,200 is 3.5, the odds at which tens call. A Dead Money seat never enters
             // that block and reaches the lower pair's fold.
             s.pot = 4200;
             Me(s).personality = "Dead Money";
           },
           {},
           "Fold",
           0},
          {"representing the open straight on the board",
           [&](Scenario& s) {
             s.board = "Th 9c 8d 7s 2h";
             // The 2 pairs the board's lowest card, so the raise rests only on representing the
             // straight that T-9-8-7 shows.
             Me(s).cards = "2s 5d";
             userRaises(s);
           },
           {50},
           "Raise",
           -1,
           {"Seat 3: Shorthanded play ... I'm raising in representing the open-ended or gutshot "
            "straight on board (80998)."}},
          {"the roll above the gene goes on and folds the lower pair",
           [&](Scenario& s) {
             // A roll of 51, one above the gene of 50 that the case above passes with a roll of
             // 50, skips the raise.
             s.board = "Th 9c 8d 7s 2h";
             Me(s).cards = "2s 5d";
             userRaises(s);
           },
           {51},
           "Fold",
           0},
          {"the river ace against the light-raising user",
           [&](Scenario& s) {
             // The ace is the fifth card, so it fell on the river. A roll of 49, below the gene of
             // 50, makes the all-in bluff.
             s.board = "Qh 9c 6d 3s Ah";
             Me(s).cards = "Ts 8s";
             userRaises(s);
           },
           {49},
           "Raise",
           10000,
           {"Seat 3: Making an aggressive bluff into human representing the Ace that just hit the "
            "River (which he is obviously representing). My reply is based on aggro gene with all "
            "types of hands, and the fact he lies regularly (32190)."}},
          {"a roll at the gene is not below it",
           [&](Scenario& s) {
             s.board = "Qh 9c 6d 3s Ah";
             Me(s).cards = "Ts 8s";
             // Here a roll equal to the gene fails, unlike the straight play above, where 50
             // raised.
             userRaises(s);
           },
           {50},
           "Fold",
           0},
          {"an ace already on the board is not the river ace",
           [&](Scenario& s) {
             // These are the same five cards with the ace first and the queen last, so no ace fell
             // on the river.
             s.board = "Ah 9c 6d 3s Qh";
             Me(s).cards = "Ts 8s";
             userRaises(s);
           },
           {},
           "Fold",
           0},
      });
}

// The user's own seat played by the computer takes every branch of a seat that is not Dead
// Money, as a Tough seat would.
TEST_F(RiverVsRaiseTest, TheUsersSeatPlaysAsTough) {
  const auto make = [] {
    Scenario s = RiverRaised("5s 4d");
    // Seat 1 is the user's seat. With it acting, the computer decides for it and the notes begin
    // with "Seat 1".
    s.acting = 1;
    User(s).cards = "Ks Kd";
    User(s).personality = "Human Player (you)";
    return s;
  };
  // The two cases differ only in TurnChecked, which moves the kings from the AI:9878 lay-down to a
  // call.
  RunCases(make, kRiverVsRaise,
           {
               {"kings when no street was checked around",
                nullptr,
                {},
                "Fold",
                0,
                {"Seat 1: Laying down big hand to dangerous conditions (AI:9878)."}},
               {"kings after the turn was checked around", TurnChecked, {}, "Call", 1200},
           });
}

TEST_F(RiverVsRaiseTest, AHandValueBeyondTheCategoriesStopsAndFolds) {
  Scenario s = RiverRaised("Ks Kd");
  // The case name says 950 lies beyond every hand category. The write to seat 3 goes through Then,
  // like the other direct edits of the globals in these tests.
  Then(s, [] { udtSeats.at(3).dblOwnHandValue = 950; });
  // Zeroing the counter first makes the count of 1 checked below belong to this run alone.
  ResetDeveloperStopCount();
  const ScenarioOutcome o = RunScenario(s, kRiverVsRaise);
  EXPECT_EQ(o.action, "Fold");
  // One developer stop and no error tails: the unknown value is reported once and still ends in a
  // fold.
  EXPECT_EQ(DeveloperStopCount(), 1);
  EXPECT_EQ(o.errorTails, 0);
}

}  // namespace
}  // namespace velmora::vs_raise_test
