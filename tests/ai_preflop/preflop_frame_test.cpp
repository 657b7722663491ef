#include "ai/preflop/frame/preflop_frame.h"

#include <gtest/gtest.h>

#include "ai/common/decision_notes.h"
#include "core/game_state.h"
#include "platform/runtime.h"
#include "tests/support/scenario_fixture.h"

namespace velmora {
namespace {

class PreflopFrameTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

// An unopened pot at a full table: the button is seat 1, seat 2 posted the small blind and
// seat 3 the big blind; seat 4 acts first.
Scenario FullTable(int32_t actingStack, int32_t smallBlind = 50, int32_t bigBlind = 100) {
  Scenario s;
  s.tableSize = 9;
  s.button = 1;
  for (int32_t seat = 1; seat <= 9; ++seat) {
    ScenarioSeat p{.seat = seat, .stack = 5000};
    if (seat == 2) p.roundBet = smallBlind;
    if (seat == 3) p.roundBet = bigBlind;
    if (seat == 4) p.stack = actingStack;
    s.seats.push_back(p);
  }
  s.acting = 4;
  s.event.smallBlind = smallBlind;
  s.event.bigBlind = bigBlind;
  return s;
}

struct ExitCase {
  const char* name;
  PreflopProcedure procedure;
  int32_t stack;
  const char* word;
  int64_t amount;
  const char* personality;
  int32_t ante;
  const char* wordLeft;
  int32_t amountLeft;
};

// The exit block's steps with the examples the rules give: the all-in threshold rounds in the
// unopened pot and floors elsewhere; the ante add-on; a raise at the to-call is a call.
TEST_F(PreflopFrameTest, TheExitBlockLeavesALegalAction) {
  const ExitCase cases[] = {
      {"open 11 of 13 is all-in", PreflopProcedure::kOpen, 13, "Raise", 11, "Tough", 0, "Raise",
       13},
      {"open 12 of 15 is not", PreflopProcedure::kOpen, 15, "Raise", 12, "Tough", 0, "Raise", 12},
      {"open 13 of 15 is all-in", PreflopProcedure::kOpen, 15, "Raise", 13, "Tough", 0, "Raise",
       15},
      {"limped 12 of 15 is all-in", PreflopProcedure::kVsLimpers, 15, "Raise", 12, "Tough", 0,
       "Raise", 15},
      {"limped 11 of 13 is all-in", PreflopProcedure::kVsLimpers, 13, "Raise", 11, "Tough", 0,
       "Raise", 13},
      {"ante 25 with nine in adds 110", PreflopProcedure::kOpen, 5000, "Raise", 300, "Tough", 25,
       "Raise", 410},
      {"no add-on for dead money", PreflopProcedure::kOpen, 5000, "Raise", 300, "Dead Money", 25,
       "Raise", 300},
      {"no add-on on a call", PreflopProcedure::kOpen, 5000, "Call", 2, "Tough", 25, "Call", 2},
      {"a raise at the to-call is a call", PreflopProcedure::kOpen, 5000, "Raise", 2, "Tough", 0,
       "Call", 2},
      {"the empty word folds", PreflopProcedure::kOpen, 5000, "", 0, "Tough", 0, "Fold", 0},
      {"a bet folds", PreflopProcedure::kOpen, 5000, "Bet", 200, "Tough", 0, "Fold", 0},
      {"all-in is the whole stack", PreflopProcedure::kVsRaise, 5000, "All-in", 5000, "Tough", 0,
       "Raise", 5000},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario s = FullTable(c.stack, 1, 2);
    s.event.ante = c.ante;
    s.seats[3].personality = c.personality;
    s.table = 2;  // no rare confusion roll away from table 1
    SetUpScenario(s);
    const PreflopFrame frame = ReadPreflopFrame(c.procedure);
    FinishPreflopDecision(frame, {c.word, c.amount});
    EXPECT_EQ(udtAIDecision.strName, c.wordLeft);
    EXPECT_EQ(udtAIDecision.lngAmount, c.amountLeft);
  }
}

TEST_F(PreflopFrameTest, ThreeDealtInWithAnAnteOfFiveAddEightChips) {
  Scenario s;
  s.tableSize = 3;
  s.seats = {{.seat = 1, .stack = 5000}, {.seat = 2, .roundBet = 50}, {.seat = 3, .roundBet = 100}};
  s.acting = 1;
  s.event.ante = 5;
  SetUpScenario(s);
  FinishPreflopDecision(ReadPreflopFrame(PreflopProcedure::kOpen), {"Raise", 300});
  EXPECT_EQ(udtAIDecision.lngAmount, 308);
}

// Without an ante, one raise in a thousand at table 1 grows by a big blind, with its note.
TEST_F(PreflopFrameTest, TheRareConfusionRollAddsABigBlind) {
  for (const double rnd : {0.0, 0.001}) {
    SetUpScenario(FullTable(5000));
    ScriptRnd({rnd});
    NoteCapture notes;
    FinishPreflopDecision(ReadPreflopFrame(PreflopProcedure::kOpen), {"Raise", 300});
    const bool rare = rnd == 0.0;
    EXPECT_EQ(udtAIDecision.lngAmount, rare ? 400 : 300);
    ASSERT_EQ(notes.Notes().size(), rare ? 1u : 0u);
    if (rare) {
      EXPECT_EQ(notes.Notes()[0],
                "Seat 4: Human confusion: Making RND rare increase to the size of my preflop raise "
                "with any hand to disrupt any noticeable patterns in AI bet sizes (98111).");
    }
  }
}

// With the big blind all-in for less than a big blind, the small blind calls rather than folds.
TEST_F(PreflopFrameTest, AFoldBecomesACallOfAnAllInBigBlind) {
  Scenario s = FullTable(5000);
  s.seats[2].stack = 0;
  s.seats[2].roundBet = 60;
  s.acting = 2;
  SetUpScenario(s);
  FinishPreflopDecision(ReadPreflopFrame(PreflopProcedure::kOpen), FoldAction());
  EXPECT_EQ(udtAIDecision.strName, "Call");
  EXPECT_EQ(udtAIDecision.lngAmount, 10);
}

TEST_F(PreflopFrameTest, WhenEveryoneElseIsAllInARaiseIsACall) {
  Scenario s = FullTable(5000);
  for (ScenarioSeat& p : s.seats) {
    if (p.seat != 4 && p.seat != 3) p.folded = true;
  }
  s.seats[2].stack = 0;
  SetUpScenario(s);
  FinishPreflopDecision(ReadPreflopFrame(PreflopProcedure::kVsRaise), {"Raise", 600});
  EXPECT_EQ(udtAIDecision.strName, "Call");
  EXPECT_EQ(udtAIDecision.lngAmount, 100);
}

TEST_F(PreflopFrameTest, TheLimpedBigBlindChecksWhatItWouldCall) {
  Scenario s = FullTable(5000);
  s.acting = 3;
  SetUpScenario(s);
  const PreflopFrame frame = ReadPreflopFrame(PreflopProcedure::kVsLimpers);
  FinishPreflopDecision(frame, CallAction(frame));
  EXPECT_EQ(udtAIDecision.strName, "Check");
  EXPECT_EQ(udtAIDecision.lngAmount, 0);
}

struct OrbitCase {
  int32_t stack;
  int64_t orbits;
};

// Orbits left round halves to even: with nine in, an ante of 10, blinds 25 and 50, an orbit
// costs 165.
TEST_F(PreflopFrameTest, OrbitsLeftRoundHalvesToEven) {
  for (const OrbitCase& c : {OrbitCase{412, 2}, OrbitCase{413, 3}, OrbitCase{577, 3},
                             OrbitCase{578, 4}, OrbitCase{83, 1}}) {
    SCOPED_TRACE(c.stack);
    Scenario s = FullTable(c.stack, 25, 50);
    s.event.ante = 10;
    SetUpScenario(s);
    EXPECT_EQ(ReadPreflopFrame(PreflopProcedure::kOpen).orbitsLeft, c.orbits);
  }
}

// With blinds 50 and 100 and no ante an orbit costs 150: 375 is 2.5 orbits and 525 is 3.5.
TEST_F(PreflopFrameTest, AnExactHalfOrbitGoesToEven) {
  SetUpScenario(FullTable(375));
  EXPECT_EQ(ReadPreflopFrame(PreflopProcedure::kOpen).orbitsLeft, 2);
  SetUpScenario(FullTable(525));
  EXPECT_EQ(ReadPreflopFrame(PreflopProcedure::kOpen).orbitsLeft, 4);
}

TEST_F(PreflopFrameTest, AZeroBigBlindIsARunTimeError) {
  SetUpScenario(FullTable(5000));
  udtEvent.lngBigBlind = 0;
  EXPECT_ANY_THROW(ReadPreflopFrame(PreflopProcedure::kOpen));
}

// Gene 0, not "Aggressive", table 1, six or more dealt in; facing a raise also above 1.4 BB.
TEST_F(PreflopFrameTest, TheRockPlayerTest) {
  Scenario s = FullTable(5000);
  s.seats[3].gene = 0;
  SetUpScenario(s);
  EXPECT_TRUE(IsRockPlayer(ReadPreflopFrame(PreflopProcedure::kOpen)));
  EXPECT_FALSE(IsRockPlayer(ReadPreflopFrame(PreflopProcedure::kVsRaise)));  // 1 BB raise
  udtHand.lngLastRaiseSize = 150;
  udtHand.lngCurrentBet = 250;
  EXPECT_TRUE(IsRockPlayer(ReadPreflopFrame(PreflopProcedure::kVsRaise)));
  udtTables[1].strPersonalities[4] = "Aggressive";
  EXPECT_FALSE(IsRockPlayer(ReadPreflopFrame(PreflopProcedure::kOpen)));
  udtTables[1].strPersonalities[4] = "Tough";
  udtHand.lngPlayersDealtIn = 5;
  EXPECT_FALSE(IsRockPlayer(ReadPreflopFrame(PreflopProcedure::kOpen)));
}

}  // namespace
}  // namespace velmora
