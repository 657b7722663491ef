/*
 * Checks DecideHeadsUpFlopVsRaise when the computer holds high card, mostly A-K, facing a raise.
 * It covers pot odds against the outs, a gutshot with two overcards, semi-bluff pushes, bluffs at
 * a stabbing user and the Dead Money tolerance. Set-ups stack on each other: SometimesLight keeps
 * the lay-down against a never-light user out, OutOfPosition gives the user the button, and Outs
 * writes an outs count onto seat 3's record.
 */
#include <gtest/gtest.h>

#include "core/card_records.h"
#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

namespace velmora {
namespace {

using FlopHighCardTest = HeadsUpVsRaiseTest;

void ExpectFlop(const SeatThreeCase& c, const char* cards, const char* board) {
  ExpectVsRaise(c, cards, board, "DecideHeadsUpFlopVsRaise");
}

void Outs(Scenario& s, int32_t outs) {
  SetSeat3(s, [outs](SeatRecord& seat) { seat.lngOuts = outs; });
}

// A user who raises light 6 of 21 times and has raised one flop bet with nothing, so the
// lay-down against a user who never raises light stays out.
void SometimesLight(Scenario& s) {
  LightRaiser(s, 6);
  s.human.lngHumanFlopRaisesNoPair = 1;
  s.human.lngHumanFlopBetsFaced = 19;
}

// Seat 3 in the big blind opened and the button raised: it acts before the raiser.
void OutOfPosition(Scenario& s) {
  s.button = 1;
}

TEST_F(FlopHighCardTest, PotOddsForTheOuts) {
  // Each case faces 600 into 1,800, pot odds of 3, and changes the outs, the table or the user's
  // profile.
  const auto odds3 = [](int32_t outs, int32_t table) {
    return [outs, table](Scenario& s) {
      SometimesLight(s);
      Facing(s, 600, 1800);
      Outs(s, outs);
      s.table = table;
    };
  };
  // 47 unseen cards over outs plus one: 15 outs give 2.94, within 3, and 14 give 3.13, above it.
  ExpectFlop({"47 / 16 is within pot odds of 3", odds3(15, 1), {}, "Call", ""}, "Ah Kd",
             "9c 7h 2s");
  ExpectFlop({"47 / 15 is not", odds3(14, 1), {}, "Fold", ""}, "Ah Kd", "9c 7h 2s");
  ExpectFlop({"a computer's raise of 6 big blinds at another table", odds3(15, 2), {}, "Call", ""},
             "Ah Kd", "9c 7h 2s");
  // 700 into 2,100 keeps pot odds at 3, so only the raise of 7 big blinds differs from the call
  // above.
  ExpectFlop({"7 big blinds there fold whatever the odds",
              [](Scenario& s) {
                Facing(s, 700, 2100);
                Outs(s, 15);
                s.table = 2;
              },
              {},
              "Fold",
              ""},
             "Ah Kd", "9c 7h 2s");
  ExpectFlop({"a user who never raises light is not called",
              [odds3](Scenario& s) {
                odds3(15, 1)(s);
                LightRaiser(s, 5);  // 5 of 21, below a quarter
              },
              {},
              "Fold",
              ""},
             "Ah Kd", "9c 7h 2s");
  ExpectFlop({"the user's personality folds what Tough calls",
              [odds3](Scenario& s) {
                odds3(15, 1)(s);
                Personality(s, "Human Player (you)", 1);
              },
              {},
              "Fold",
              ""},
             "Ah Kd", "9c 7h 2s");
  // 1,700 over 600 is 2.83, so even 20 outs, with 47 / 21 = 2.24, are folded in a cash game.
  ExpectFlop({"a cash game folds below pot odds of 3",
              [](Scenario& s) {
                SometimesLight(s);
                Facing(s, 600, 1700);
                Outs(s, 20);
                s.event.gameType = "Cash Game";
              },
              {},
              "Fold",
              ""},
             "Ah Kd", "9c 7h 2s");
}

TEST_F(FlopHighCardTest, GutshotWithTwoOvercards) {
  const auto outOfPosition = [](Scenario& s) {
    SometimesLight(s);
    OutOfPosition(s);
    Facing(s, 600, 1800);
  };
  // Same A-K and spot; the board decides. Q-T-3 calls, 5-4-2 raises with a sized draw, and a pot
  // of 2,000 with roll 99 pushes all 10,000.
  ExpectFlop({"a high board calls",
              outOfPosition,
              {},
              "Call",
              ": Making call with a Gutshot and (2) Overcards (HU:B56244)."},
             "Ah Kd", "Qc Th 3s");
  ExpectFlop({"a low board raises",
              outOfPosition,
              {kSize},
              "Raise",
              ": Semi-bluff raise with a Gutshot and (2) Overcards due to low board of weak pot "
              "odds (HU:B87443)."},
             "Ah Kd", "5c 4h 2s");
  ExpectFlop({"in a pot of 20 big blinds covering him: the semi-bluff push",
              [outOfPosition](Scenario& s) {
                outOfPosition(s);
                Facing(s, 600, 2000);
              },
              {99},
              "Raise",
              ": Semi-bluff (HU:B90043).",
              nullptr,
              10000},
             "Ah Kd", "Qc Th 3s");
}

// A GOOD flush draw without an overcard, out of position in a pot of 20 big blinds, the user too
// committed for the GOOD-draw play: the semi-bluff push turns on his light raises (28.6 %).
TEST_F(FlopHighCardTest, SemiBluffPushWithoutOvercards) {
  // 6 light raises in 21 is 28.6 %, so roll 28 pushes. Roll 29 falls back to a call at pot odds of
  // 2,000 / 600.
  const auto spot = [](int32_t pot) {
    return [pot](Scenario& s) {
      SometimesLight(s);
      OutOfPosition(s);
      s.seats[0].earlierBets = 1700;
      Facing(s, 600, pot);
    };
  };
  ExpectFlop({"a roll of 28 pushes", spot(2000), {28}, "Raise", ": Semi-bluff (HU:B90043)."},
             "Jh 4h", "Ah Kh 2c");
  ExpectFlop({"29 calls at pot odds of 3.33", spot(2000), {29}, "Call", ""}, "Jh 4h", "Ah Kh 2c");
  ExpectFlop({"Aggressive pushes anyway",
              [spot](Scenario& s) {
                spot(2000)(s);
                Personality(s, "Aggressive");
              },
              {29},
              "Raise",
              ": Semi-bluff (HU:B90043)."},
             "Jh 4h", "Ah Kh 2c");
}

TEST_F(FlopHighCardTest, StabbingUserBluffedOnALowBoard) {
  // 4 stabs over 19 chances, read as 20, give 20 %, so roll 20 raises and 21 folds.
  const auto stabber = [](Scenario& s) {
    SometimesLight(s);
    OutOfPosition(s);
    s.human.lngHumanStabs = 4;  // 4 of 20
    s.human.lngHumanStabChances = 19;
    Facing(s, 600, 1800);
  };
  ExpectFlop({"a roll of 20", stabber, {20, kSize}, "Raise", ""}, "Ah Kd", "7c 6h 2s");
  ExpectFlop({"21 folds for the outs", stabber, {21}, "Fold", ""}, "Ah Kd", "7c 6h 2s");
}

TEST_F(FlopHighCardTest, DeadMoney) {
  // Pot odds of 1,600 / 600 = 2.67 call with nine outs, and 3,000 / 1,300 = 2.31 fold.
  const auto deadMoney = [](int32_t toCall, int32_t pot, int32_t outs) {
    return [toCall, pot, outs](Scenario& s) {
      Personality(s, "Dead Money");
      Facing(s, toCall, pot);
      Outs(s, outs);
    };
  };
  ExpectFlop({"nine outs call", deadMoney(600, 1600, 9), {}, "Call", ""}, "Ah Kd", "9c 7h 2s");
  ExpectFlop({"not 13 big blinds at pot odds of 2.31", deadMoney(1300, 3000, 9), {}, "Fold", ""},
             "Ah Kd", "9c 7h 2s");
  // Tolerance 8 + Round(5 / 2) + 4 = 14: the half goes to the even 2.
  ExpectFlop({"two overcards call 14 big blinds at pot odds of 3.5",
              deadMoney(1400, 4900, 5),
              {},
              "Call",
              ""},
             "Ah Kd", "9c 7h 2s");
  // 4,904 / 1,401 is still about 3.5, so only the call passing 14 big blinds separates this case
  // from the one above.
  ExpectFlop({"14.01 is above the tolerance", deadMoney(1401, 4904, 5), {}, "Fold", ""}, "Ah Kd",
             "9c 7h 2s");
}

}  // namespace
}  // namespace velmora
