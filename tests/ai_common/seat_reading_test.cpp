/*
 * Tests the seat-reading helpers, which take no seat argument. They read the shared records
 * udtEvent, udtTables, udtHand, udtSeats and udtHumanProfile. The fixture clears that state and
 * builds table 1, whose stacks are indexed by seat number, with seat 3 acting in round 2. Facing
 * sets the current bet and seat 3's bet for that round, so the amount to call is their difference.
 * The user is seat 1 of table 1, and every check about the user turns false at any other table.
 */
#include "ai/common/seat_reading.h"

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "platform/runtime.h"

namespace velmora {
namespace {

// Seat 3 acts at a four-seat table 1; the user at seat 1 has 1,000 chips.
class SeatReadingTest : public ::testing::Test {
 protected:
  // Clearing first keeps one test's writes out of the next. Three table records make both index 1
  // and index 2 exist, which the other-table case needs. Stack index 0 stays unused so that seat
  // numbers index directly.
  void SetUp() override {
    ResetGameState();
    udtEvent.lngCurrentTable = 1;
    udtEvent.strGameType = "Tournament";
    udtEvent.lngBigBlind = 100;
    udtTables.assign(3, TableRecord{});
    udtTables[1].lngStacks = {0, 1000, 800, 1200, 500};
    udtHand.lngActingSeat = 3;
    udtHand.lngBettingRound = 2;
  }
  // Writes seat 3's bet at index 2, the round set in SetUp, so FullToCall reads currentBet minus
  // roundBet: 1500 - 100 = 1400.
  static void Facing(int32_t currentBet, int32_t roundBet) {
    udtHand.lngCurrentBet = currentBet;
    udtSeats[3].lngRoundBets[2] = roundBet;
  }
};

TEST_F(SeatReadingTest, ToCallIsCappedAtTheStackOnlyWhereAsked) {
  Facing(1500, 100);
  EXPECT_EQ(FullToCall(), 1400);
  // Seat 3 holds 1200, so only the capped reading stops there; FullToCall keeps the full 1400.
  EXPECT_EQ(ToCallCappedAtStack(), 1200);
  Facing(100, 100);
  EXPECT_EQ(FullToCall(), 0);
}

TEST_F(SeatReadingTest, ShortStackPotOddsDivideByTheWholeToCall) {
  // The 20 the stack cannot match comes off the pot, but the divisor stays the whole 120: 280 /
  // 120 = 2.33 becomes 233 hundredths.
  EXPECT_EQ(PotOddsHundredths(300, 120, 100), 233);  // (300 - 20) / 120
  EXPECT_EQ(PotOddsHundredths(300, 100, 1000), 300);
  // 250 / 300 = 0.833 gives 83, so hundredths are truncated, not rounded.
  EXPECT_EQ(PotOddsHundredths(250, 300, 300), 83);
  // A zero to-call returns 0 instead of dividing by zero.
  EXPECT_EQ(PotOddsHundredths(300, 0, 1000), 0);
}

TEST_F(SeatReadingTest, AStackBelowOneBigBlindIsAboveEveryThreshold) {
  const int32_t half = StackInBigBlinds(50, 100);
  EXPECT_EQ(half, 0);
  // 1999 / 100 gives 19: whole big blinds, truncated.
  EXPECT_EQ(StackInBigBlinds(1999, 100), 19);
  // The preflop test "raise BB > 10 and raise BB / stack BB > u" stays false at its first
  // half; every postflop quotient test reads the seat as committed.
  const double raiseBB = 1.5;
  // The raise of 1.5 big blinds fails the > 10 half, so the division by a zero stack is never
  // reached there.
  EXPECT_FALSE(raiseBB > 10 && PerStackBigBlinds(raiseBB, half) > 0.5);
  // Dividing by a stack of 0 big blinds gives no error; the quotient is larger than any threshold.
  EXPECT_TRUE(PerStackBigBlinds(raiseBB, half) > 1e300);
  EXPECT_FALSE(PerStackBigBlinds(0, half) < 0.2);
  EXPECT_DOUBLE_EQ(PerStackBigBlinds(3, 12), 0.25);
  try {
    // Unlike the quotient above, a zero big blind here throws a RuntimeError carrying
    // errDivisionByZero.
    StackInBigBlinds(1000, 0);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), errDivisionByZero);
  }
}

TEST_F(SeatReadingTest, CoversTheHumanByStackSideAndGame) {
  struct Case {
    const char* what;
    int32_t table;
    const char* game;
    int32_t toCall;
    CoverStack stack;
    CoverGames games;
    bool covers;
  };
  // Seat 3 has 1200 and bets nothing, and the user has 1000. After a call of 300, 900 does not
  // cover; after a call of 200, exactly 1000 does, so equality counts as covering.
  const Case cases[] = {
      {"whole stack", 1, "Tournament", 300, CoverStack::kWholeStack, CoverGames::kAnyGame, true},
      {"after the call", 1, "Tournament", 300, CoverStack::kAfterCall, CoverGames::kAnyGame, false},
      {"after a call of 200", 1, "Tournament", 200, CoverStack::kAfterCall, CoverGames::kAnyGame,
       true},
      {"cash game, any game", 1, "Cash Game", 0, CoverStack::kWholeStack, CoverGames::kAnyGame,
       true},
      {"cash game, tournament-like", 1, "Cash Game", 0, CoverStack::kWholeStack,
       CoverGames::kTournamentLike, false},
      {"survivor is tournament-like", 1, "Survivor", 0, CoverStack::kWholeStack,
       CoverGames::kTournamentLike, true},
      {"other table", 2, "Tournament", 0, CoverStack::kWholeStack, CoverGames::kAnyGame, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    udtEvent.lngCurrentTable = c.table;
    // Copying table 1's stacks means the other-table case fails only because the user sits at
    // table 1.
    udtTables[2] = udtTables[1];
    udtEvent.strGameType = c.game;
    Facing(c.toCall, 0);
    EXPECT_EQ(CoversTheHuman(c.stack, c.games), c.covers);
  }
}

TEST_F(SeatReadingTest, TheUserIsSeatOneOfTableOneOnly) {
  udtSeats[1].booInHand = true;
  udtSeats[1].lngPositionCode = 4;
  udtHand.lngLastAggressorSeat = 1;
  udtHand.lngPreflopRaiserPosition = 4;
  EXPECT_TRUE(HumanInHand());
  EXPECT_TRUE(HumanHoldsTheLead());
  // The user's position code 4 matches lngPreflopRaiserPosition, which is what marks the user as
  // the last preflop raiser.
  EXPECT_TRUE(HumanMadeLastPreflopRaise());
  udtEvent.lngCurrentTable = 2;
  EXPECT_FALSE(HumanInHand());
  EXPECT_FALSE(HumanHoldsTheLead());
  EXPECT_FALSE(HumanMadeLastPreflopRaise());
  udtEvent.lngCurrentTable = 1;
  udtSeats[1].booInHand = false;
  udtHand.lngLastAggressorSeat = 3;
  udtHand.lngPreflopRaiserPosition = 2;
  EXPECT_FALSE(HumanInHand());
  EXPECT_FALSE(HumanHoldsTheLead());
  EXPECT_FALSE(HumanMadeLastPreflopRaise());
}

TEST_F(SeatReadingTest, CommitmentDepthAndHabitRatios) {
  // Commitment is the hand's total bet over the starting stack: 800 / 1000 = 0.8 reaches 0.8,
  // while 790 falls short.
  udtHand.lngStartingStacks[3] = 1000;
  udtSeats[3].lngHandTotalBet = 800;
  EXPECT_GE(CommitmentRatio(), 0.8);
  udtSeats[3].lngHandTotalBet = 790;
  EXPECT_LT(CommitmentRatio(), 0.8);

  udtHand.lngPot = 1000;
  Facing(0, 0);
  EXPECT_TRUE(StackBeyondPot());  // 1200 > 1000
  // The stack is compared strictly against the pot plus seat 3's amount to call.
  Facing(200, 0);
  EXPECT_FALSE(StackBeyondPot());  // 1200 is not above 1000 + 200
  Facing(199, 0);
  EXPECT_TRUE(StackBeyondPot());

  EXPECT_EQ(HabitRatio(0, 0), 0);
  // One is added to the chances: 3 / (9 + 1) = 0.3. That is also why (0, 0) gives 0 with no
  // division error.
  EXPECT_DOUBLE_EQ(HabitRatio(3, 9), 0.3);
  // 1 / (2 + 1) x 100 = 33.3...: reaches a roll of 33, not 34.
  EXPECT_TRUE(HabitPercentReaches(1, 2, 33));
  EXPECT_FALSE(HabitPercentReaches(1, 2, 34));
  EXPECT_TRUE(HabitPercentReaches(29, 99, 29));  // 0.29 x 100 >= 29, exactly
  udtHumanProfile.lngHumanStabs = 4;
  udtHumanProfile.lngHumanStabChances = 9;
  // StabRate reads udtHumanProfile with the same +1 rule: 4 / (9 + 1).
  EXPECT_DOUBLE_EQ(StabRate(), 0.4);
}

// Each of the four habits must pass its threshold, and only at table 1.
TEST_F(SeatReadingTest, ABullyingUserPassesAllFourHabits) {
  HumanProfileRecord& h = udtHumanProfile;
  // The lambda resets the whole profile before setting it, so each later change breaks exactly one
  // habit.
  const auto bully = [&h] {
    h = HumanProfileRecord{};
    h.lngHumanAggressiveActions = 7;  // 7 / 11 > 0.6
    h.lngHumanAggressionChances = 10;
    h.lngHumanStabs = 4;  // 4 / 11 > 0.35
    h.lngHumanStabChances = 10;
    h.lngHumanFlopRaisesNoPair = 2;  // 2 / 11 > 0.15
    h.lngHumanFlopBetsFaced = 10;
    h.lngHumanRaisesBelowTopPair = 3;  // 3 / 11 > 0.2
    h.lngHumanBetsFacedBelowTopPair = 10;
  };
  bully();
  EXPECT_TRUE(HumanBullies());
  // The same profile counts only at table 1.
  udtEvent.lngCurrentTable = 2;
  EXPECT_FALSE(HumanBullies());
  udtEvent.lngCurrentTable = 1;
  h.lngHumanAggressiveActions = 6;  // 6 / 10 is not above 0.6
  h.lngHumanAggressionChances = 9;
  EXPECT_FALSE(HumanBullies());
  bully();
  // 3 / 11 is about 0.27, under 0.35.
  h.lngHumanStabs = 3;
  EXPECT_FALSE(HumanBullies());
  bully();
  // 1 / 11 is about 0.09, under 0.15.
  h.lngHumanFlopRaisesNoPair = 1;
  EXPECT_FALSE(HumanBullies());
  bully();
  h.lngHumanRaisesBelowTopPair = 2;
  h.lngHumanBetsFacedBelowTopPair = 9;  // 0.2 is not above 0.2
  EXPECT_FALSE(HumanBullies());
}

}  // namespace
}  // namespace velmora
