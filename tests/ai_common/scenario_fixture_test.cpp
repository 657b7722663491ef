#include "tests/support/scenario_fixture.h"

#include <gtest/gtest.h>

#include <vector>

#include "ai/common/seat_reading.h"
#include "core/game_state.h"
#include "platform/runtime.h"

namespace velmora {
namespace {

class ScenarioFixtureTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

// A flop at a six-seat table 1: seat 5 bet 300 into a pot of 400; seat 3 has 200 behind.
Scenario ShortStackFacingABet() {
  Scenario s;
  s.seats = {
      {.seat = 1, .stack = 2000, .cards = "Qs Qd", .earlierBets = 100},
      {.seat = 3, .stack = 200, .cards = "Kh Ah", .earlierBets = 100},
      {.seat = 4, .stack = 1500, .earlierBets = 100},
      {.seat = 5, .stack = 1700, .roundBet = 300, .earlierBets = 100, .openedBetting = true}};
  s.button = 1;
  s.acting = 3;
  s.board = "Kc 7d 2h";
  s.lastAggressor = 5;
  return s;
}

// Worked example of the postflop frame: facing 300 with a stack of 200 the amount to call is
// 200, any "Raise" or "Call" ends as "Call" for 200, and the pot odds keep 300 as divisor.
// Four dealt in: top pair of kings raises "Medium" at a roll within its gene, else calls.
TEST_F(ScenarioFixtureTest, AShortStackFacingABetCallsItsStack) {
  Scenario s = ShortStackFacingABet();
  // The roll, then the draw of the raise's size.
  for (const std::vector<double>& draws : {std::vector{RndForRoll(50), 0.0}, Rolls({80})}) {
    SCOPED_TRACE(draws.size());
    s.draws = draws;
    const ScenarioOutcome o = RunScenario(s, "DecideFlopVsBet");
    EXPECT_EQ(o.action, "Call");
    EXPECT_EQ(o.amount, 200);
    EXPECT_EQ(o.draws, draws.size());
    EXPECT_EQ(o.unscriptedDraws, 0u);
    EXPECT_EQ(o.errorTails, 0);
    EXPECT_FALSE(o.madeLegal);
    EXPECT_TRUE(o.notes.empty());
    EXPECT_EQ(FullToCall(), 300);
    EXPECT_EQ(ToCallCappedAtStack(), 200);
    // (700 - (300 - 200)) / 300, divided by the whole to-call
    EXPECT_EQ(PotOddsHundredths(udtHand.lngPot, FullToCall(), ActingStack()), 200);
  }
}

TEST_F(ScenarioFixtureTest, TheSetUpIsConsistent) {
  SetUpScenario(ShortStackFacingABet());
  EXPECT_EQ(udtEvent.lngCurrentTable, 1);
  EXPECT_EQ(udtHand.lngBettingRound, 2);
  EXPECT_EQ(udtHand.lngPot, 700);
  EXPECT_EQ(udtHand.lngPotAtRoundStart, 400);
  EXPECT_EQ(udtHand.lngCurrentBet, 300);
  EXPECT_EQ(udtHand.lngPlayersDealtIn, 4);
  EXPECT_EQ(udtHand.lngPlayersInHand, 4);
  EXPECT_EQ(udtHand.lngLastRaiseSize, 100);
  // Positions count back from the button; the small blind holds the highest code.
  EXPECT_EQ(udtSeats[1].lngPositionCode, 1);
  EXPECT_EQ(udtSeats[5].lngPositionCode, 2);
  EXPECT_EQ(udtSeats[4].lngPositionCode, 3);
  EXPECT_EQ(udtSeats[3].lngPositionCode, 4);
  EXPECT_EQ(udtSeats[3].strBlindMarker, "SB");
  EXPECT_EQ(udtSeats[4].strBlindMarker, "BB");
  EXPECT_EQ(udtHand.lngStartingStacks[3], 300);
  EXPECT_EQ(udtSeats[3].lngHandTotalBet, 100);
  // The higher card first; the evaluator rated a pair of kings with an ace.
  EXPECT_EQ(udtCards[udtSeats[3].lngHoleCards[1]].lngRank, 14);
  EXPECT_TRUE(udtSeats[3].booSuited);
  EXPECT_EQ(static_cast<int>(udtSeats[3].dblHandValue / 100), 1);
  EXPECT_EQ(udtHand.lngSortedBoardCards[1], udtHand.lngBoardCards[1]);
  EXPECT_EQ(udtTables[1].strPlayerNames[1], "Hero");
  // Heads-up the button posts the small blind.
  Scenario headsUp;
  headsUp.tableSize = 2;
  headsUp.seats = {{.seat = 1, .roundBet = 50}, {.seat = 2, .roundBet = 100}};
  headsUp.button = 1;
  SetUpScenario(headsUp);
  EXPECT_EQ(udtSeats[1].strBlindMarker, "SB");
  EXPECT_EQ(udtSeats[2].strBlindMarker, "BB");
  EXPECT_EQ(udtHand.lngBettingRound, 1);
  EXPECT_GT(udtSeats[1].dblHandValue, 0);
}

// The big blind asked in an unopened pot after the small blind went all-in for less has
// nothing to call: a fold, here the error result, leaves the procedure as a check.
TEST_F(ScenarioFixtureTest, AFoldWithNothingToCallLeavesAsACheck) {
  Scenario s;
  s.seats = {{.seat = 1, .stack = 3000},
             {.seat = 2, .stack = 0, .roundBet = 40},
             {.seat = 3, .stack = 2000, .roundBet = 100},
             {.seat = 4, .stack = 3000}};
  s.button = 1;
  s.acting = 3;
  s.lastWord = [] { udtEvent.lngCurrentTable = 9; };  // a table outside the records
  const ScenarioOutcome o = RunScenario(s, "DecidePreflopOpen");
  EXPECT_EQ(o.errorTails, 1);
  EXPECT_TRUE(o.madeLegal);
  EXPECT_EQ(o.action, "Check");
  EXPECT_EQ(o.amount, 0);
}

TEST_F(ScenarioFixtureTest, SpecialChecksKeepTheirEmptyWord) {
  Scenario s = ShortStackFacingABet();
  s.event.gameType = "Cash Game";  // a tournament short stack would push its kings
  s.draws = Rolls({40});
  const ScenarioOutcome o = RunScenario(s, "RunPostflopSpecialChecks");
  EXPECT_EQ(o.action, "");
  EXPECT_EQ(o.draws, 0u);
  EXPECT_FALSE(o.madeLegal);
}

TEST_F(ScenarioFixtureTest, PlansAndHabitsReachTheRecords) {
  Scenario s = ShortStackFacingABet();
  s.seats[1].plan = "CheckraiseFlop";
  s.human.lngHumanStabs = 3;
  s.human.lngHumanStabChances = 5;
  s.event.gameType = "Cash Game";
  s.event.deadMoney = 0.29;
  s.draws = Rolls({60});
  const ScenarioOutcome o = RunScenario(s, "DecideFlopVsBet");
  EXPECT_EQ(o.plan, "");  // read from the record and carried out: the preplanned check-raise
  EXPECT_DOUBLE_EQ(StabRate(), 0.5);
  EXPECT_EQ(udtEvent.strGameType, "Cash Game");
  EXPECT_FALSE(CoversTheHuman(CoverStack::kWholeStack, CoverGames::kTournamentLike));
}

}  // namespace
}  // namespace velmora
