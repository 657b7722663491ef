/*
 * Checks how the user's actions feed the habit counters and figures in udtHumanProfile, and the
 * table labels built from them. HumanHabitsTest builds a six-seat hand with StartHand and, for
 * later streets, resets the round with GoToRound. It then replays the other seats' actions and the
 * user's in order through Apply, which sets the acting seat and udtAIDecision before calling
 * ApplyAction with a shared RoundCounts. Seat 1 is always the user. kCounters lists every
 * whole-number counter, so CountersPerAction can require each counter a case does not name to stay
 * at zero. The remaining tests cover open-raise size extremes, the best preflop fold, folding the
 * best hand, bets faced, flops seen and the limp verdict shown in a tooltip.
 */
#include "engine/between_hands/human_habits.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"
#include "engine/hand/apply_action.h"
#include "engine/hand/hand_context.h"
#include "engine/hand/hand_setup.h"
#include "table/model/frmTable.h"
#include "tests/engine_user/user_table.h"
#include "tests/support/seat_names.h"

namespace velmora {
namespace {

using Counter = int32_t HumanProfileRecord::*;

// Every whole-number field of the record, so a case can tell that nothing else moved.
const std::vector<std::pair<const char*, Counter>> kCounters = {
#define VELMORA_COUNTER(field) \
  { #field, &HumanProfileRecord::field }
    VELMORA_COUNTER(lngHumanHandsPlayed),
    VELMORA_COUNTER(lngHumanLastHandPlayed),
    VELMORA_COUNTER(lngHumanLimpChances),
    VELMORA_COUNTER(lngHumanLimps),
    VELMORA_COUNTER(lngHumanAggressionChances),
    VELMORA_COUNTER(lngHumanPassiveCalls),
    VELMORA_COUNTER(lngHumanPassiveChecks),
    VELMORA_COUNTER(lngHumanAggressiveActions),
    VELMORA_COUNTER(lngHumanFlopsSeen),
    VELMORA_COUNTER(lngHumanFoldedBestHand),
    VELMORA_COUNTER(lngHumanOpenRaisesSized),
    VELMORA_COUNTER(lngHumanOpenRaiseSizeSumBB),
    VELMORA_COUNTER(lngHumanOpenRaises),
    VELMORA_COUNTER(lngHumanWeakOpenRaises),
    VELMORA_COUNTER(lngHumanOversizedOpenRaises),
    VELMORA_COUNTER(lngHumanOversizedOpenRaisesBelowKQ),
    VELMORA_COUNTER(lngHumanReraises),
    VELMORA_COUNTER(lngHumanReraisesBelowKQ),
    VELMORA_COUNTER(lngHumanLimperRaiseChances),
    VELMORA_COUNTER(lngHumanLimperRaises),
    VELMORA_COUNTER(lngHumanLimperRaisesBelowA8),
    VELMORA_COUNTER(lngComputerStealRaises),
    VELMORA_COUNTER(lngHumanResteals),
    VELMORA_COUNTER(lngHumanRestealsBelowK8),
    VELMORA_COUNTER(lngHumanStealChances),
    VELMORA_COUNTER(lngHumanStealsBelowK8),
    VELMORA_COUNTER(lngHumanStabChances),
    VELMORA_COUNTER(lngHumanStabs),
    VELMORA_COUNTER(lngHumanBigBetsNoPair),
    VELMORA_COUNTER(lngHumanBigRaisesNoPair),
    VELMORA_COUNTER(lngHumanFlopBetsFaced),
    VELMORA_COUNTER(lngHumanFlopRaisesNoPair),
    VELMORA_COUNTER(lngHumanFlopCallsNoPair),
    VELMORA_COUNTER(lngHumanBetsFacedBelowTopPair),
    VELMORA_COUNTER(lngHumanRaisesBelowTopPair),
    VELMORA_COUNTER(lngHumanPreflopAllInsBelowKQ),
    VELMORA_COUNTER(lngHumanPreflopAllIns),
    VELMORA_COUNTER(lngHumanBluffBarrelStreet),
#undef VELMORA_COUNTER
};

// One action as ApplyAction takes it: the acting seat, the action word and the amount.
struct Act {
  int32_t seat;
  const char* word;
  int32_t amount;
};

// One habit case. counted names only the counters expected to be nonzero, with their values, and
// profilerOff sets booDeactivateHumanProfiling for the case.
struct HabitCase {
  const char* name;
  int32_t button;  // of six seats: 1 puts the user on the button, 5 in the big blind
  int32_t round;
  std::vector<Act> before;  // the other seats' actions in the round
  Act user;
  const char* cards;  // the user's hole cards, the higher first
  double value;       // hand value
  double own;         // value of the user's own cards after the flop
  // Pairs a counter with its expected value; any counter in kCounters not listed here must end at
  // 0.
  std::vector<std::pair<Counter, int32_t>> counted;
  bool profilerOff = false;
};

// Fixture adding hand setup and action replay to the user table; seat 1 is the user in every
// helper.
class HumanHabitsTest : public UserTableTest {
 protected:
  // Six players with 10,000 each, blinds 50/100, the hand dealt and the blinds posted.
  void StartHand(int32_t button, int32_t stackOfSeatOne = 10'000) {
    // Starts from the default spot so nothing from an earlier case carries over.
    Put({});
    // Index 0 is unused, so seats run 1 to 6. stackOfSeatOne lets a case give the user a short
    // stack.
    udtTables[1].lngStacks = {0, stackOfSeatOne, 10'000, 10'000, 10'000, 10'000, 10'000};
    for (int32_t s = 1; s <= 6; ++s) {
      udtTables[1].strPlayerNames[static_cast<size_t>(s)] = SeatName("P");
    }
    udtTables[1].lngButtonSeat = button;
    // Resets the hand with the chosen button seat already in place.
    ResetHandAndMoveButton();
    // Copies the starting stacks before the blinds are posted, so they hold the full amounts.
    for (size_t s = 1; s <= 6; ++s) udtHand.lngStartingStacks[s] = udtTables[1].lngStacks[s];
    ZeveAntesAndBlinds();
  }
  // Opens a later street as unbet: clears the bet, raise size, raise and entry counts, and every
  // seat's entered flag.
  void GoToRound(int32_t round) {
    udtHand.lngBettingRound = round;
    udtHand.lngCurrentBet = 0;
    udtHand.lngLastRaiseSize = 0;
    udtHand.lngRaisesThisRound = 0;
    udtHand.lngPlayersEntered = 0;
    udtHand.lngPreflopSeatsToPass = 0;
    for (auto& seat : udtSeats) seat.booEnteredPot = false;
    // A board of queen, nine, four.
    udtHand.lngSortedBoardCards = {0, CardNo("Qd"), CardNo("9c"), CardNo("4s"), 0, 0};
  }
  // Sets the acting seat and the decision before ApplyAction, so it sees the same action on both
  // paths.
  void Apply(const Act& act) {
    udtHand.lngActingSeat = act.seat;
    udtAIDecision = NamedAmountRecord{act.word, act.amount};
    ApplyAction(act.word, act.amount, counts_);
  }
  // Round tallies shared by every Apply in a hand; each case resets them.
  RoundCounts counts_;
};

// Open-raise sizes count in big blinds of 100: a Raise of 300 adds 3 to
// lngHumanOpenRaiseSizeSumBB, 250 adds 2 and 400 adds 4. With button 3, seat 6 acts just before
// the user, and with button 1 the user is on the button after seats 4 to 6.
TEST_F(HumanHabitsTest, CountersPerAction) {
  using P = HumanProfileRecord;
  const std::vector<HabitCase> cases = {
      {"a limp",
       3,
       1,
       {{6, "Fold", 0}},
       {1, "Call", 100},
       "7c2d",
       7.02,
       0,
       {{&P::lngHumanHandsPlayed, 1},
        {&P::lngHumanLastHandPlayed, 1},
        {&P::lngHumanLimpChances, 1},
        {&P::lngHumanLimps, 1},
        {&P::lngHumanAggressionChances, 1},
        {&P::lngHumanPassiveCalls, 1}}},
      {"a first-in raise of 3 big blinds from the middle",
       3,
       1,
       {{6, "Fold", 0}},
       {1, "Raise", 300},
       "7c2d",
       7.02,
       0,
       {{&P::lngHumanHandsPlayed, 1},
        {&P::lngHumanLastHandPlayed, 1},
        {&P::lngHumanLimpChances, 1},
        {&P::lngHumanAggressionChances, 1},
        {&P::lngHumanAggressiveActions, 1},
        {&P::lngHumanOpenRaisesSized, 1},
        {&P::lngHumanOpenRaiseSizeSumBB, 3},
        {&P::lngHumanOpenRaises, 1},
        {&P::lngHumanWeakOpenRaises, 1}}},
      {"an open raise of two tens is not weak",
       3,
       1,
       {{6, "Fold", 0}},
       {1, "Raise", 250},
       "JcTd",
       11.10,
       0,
       {{&P::lngHumanHandsPlayed, 1},
        {&P::lngHumanLastHandPlayed, 1},
        {&P::lngHumanLimpChances, 1},
        {&P::lngHumanAggressionChances, 1},
        {&P::lngHumanAggressiveActions, 1},
        {&P::lngHumanOpenRaisesSized, 1},
        {&P::lngHumanOpenRaiseSizeSumBB, 2},
        {&P::lngHumanOpenRaises, 1}}},
      {"a steal from the button with seven-deuce",
       1,
       1,
       {{4, "Fold", 0}, {5, "Fold", 0}, {6, "Fold", 0}},
       {1, "Raise", 300},
       "7c2d",
       7.02,
       0,
       {{&P::lngHumanHandsPlayed, 1},
        {&P::lngHumanLastHandPlayed, 1},
        {&P::lngHumanLimpChances, 1},
        {&P::lngHumanAggressionChances, 1},
        {&P::lngHumanAggressiveActions, 1},
        {&P::lngHumanOpenRaisesSized, 1},
        {&P::lngHumanOpenRaiseSizeSumBB, 3},
        {&P::lngHumanStealsBelowK8, 1},
        {&P::lngHumanStealChances, 1}}},
      {"a steal from the button with ace-king",
       1,
       1,
       {{4, "Fold", 0}, {5, "Fold", 0}, {6, "Fold", 0}},
       {1, "Raise", 300},
       "AcKd",
       14.13,
       0,
       {{&P::lngHumanHandsPlayed, 1},
        {&P::lngHumanLastHandPlayed, 1},
        {&P::lngHumanLimpChances, 1},
        {&P::lngHumanAggressionChances, 1},
        {&P::lngHumanAggressiveActions, 1},
        {&P::lngHumanOpenRaisesSized, 1},
        {&P::lngHumanOpenRaiseSizeSumBB, 3}}},
      {"a fold on the button when nobody entered",
       1,
       1,
       {{4, "Fold", 0}, {5, "Fold", 0}, {6, "Fold", 0}},
       {1, "Fold", 0},
       "7c2d",
       7.02,
       0,
       {{&P::lngHumanStealChances, 1}}},
      {"a call on the button when nobody entered",
       1,
       1,
       {{4, "Fold", 0}, {5, "Fold", 0}, {6, "Fold", 0}},
       {1, "Call", 100},
       "7c2d",
       7.02,
       0,
       {{&P::lngHumanHandsPlayed, 1},
        {&P::lngHumanLastHandPlayed, 1},
        {&P::lngHumanLimpChances, 1},
        {&P::lngHumanLimps, 1},
        {&P::lngHumanAggressionChances, 1},
        {&P::lngHumanPassiveCalls, 1},
        {&P::lngHumanStealChances, 1}}},
      {"the big blind checks behind three limpers",
       5,
       1,
       {{2, "Call", 100}, {3, "Call", 100}, {4, "Call", 100}, {5, "Fold", 0}, {6, "Call", 50}},
       {1, "Check", 0},
       "7c2d",
       7.02,
       0,
       {{&P::lngHumanLimperRaiseChances, 1}}},
      {"the big blind raises four limpers",
       5,
       1,
       {{2, "Call", 100}, {3, "Call", 100}, {4, "Call", 100}, {5, "Fold", 0}, {6, "Call", 50}},
       {1, "Raise", 400},
       "7c2d",
       7.02,
       0,
       {{&P::lngHumanHandsPlayed, 1},
        {&P::lngHumanLastHandPlayed, 1},
        {&P::lngHumanAggressionChances, 1},
        {&P::lngHumanAggressiveActions, 1},
        {&P::lngHumanOpenRaisesSized, 1},
        {&P::lngHumanOpenRaiseSizeSumBB, 4},
        {&P::lngHumanOpenRaises, 1},
        {&P::lngHumanWeakOpenRaises, 1},
        {&P::lngHumanLimperRaiseChances, 1},
        {&P::lngHumanLimperRaises, 1},
        {&P::lngHumanLimperRaisesBelowA8, 1}}},
      {"a reraise of an early raise",
       3,
       1,
       {{6, "Raise", 300}},
       {1, "Raise", 900},
       "KcQd",
       13.12,
       0,
       {{&P::lngHumanHandsPlayed, 1},
        {&P::lngHumanLastHandPlayed, 1},
        {&P::lngHumanAggressionChances, 1},
        {&P::lngHumanAggressiveActions, 1},
        {&P::lngHumanReraises, 1}}},
      {"a resteal from the big blind",
       5,
       1,
       {{2, "Fold", 0}, {3, "Fold", 0}, {4, "Fold", 0}, {5, "Raise", 300}, {6, "Fold", 0}},
       {1, "Raise", 800},
       "7c2d",
       7.02,
       0,
       {{&P::lngHumanHandsPlayed, 1},
        {&P::lngHumanLastHandPlayed, 1},
        {&P::lngHumanAggressionChances, 1},
        {&P::lngHumanAggressiveActions, 1},
        {&P::lngComputerStealRaises, 1},
        {&P::lngHumanResteals, 1},
        {&P::lngHumanRestealsBelowK8, 1}}},
      {"a preflop all-in",
       3,
       1,
       {{6, "Fold", 0}},
       {1, "Raise", 2000},
       "QcJd",
       12.11,
       0,
       {{&P::lngHumanHandsPlayed, 1},
        {&P::lngHumanLastHandPlayed, 1},
        {&P::lngHumanLimpChances, 1},
        {&P::lngHumanAggressionChances, 1},
        {&P::lngHumanAggressiveActions, 1},
        {&P::lngHumanOpenRaises, 1},
        {&P::lngHumanOversizedOpenRaises, 1},
        {&P::lngHumanOversizedOpenRaisesBelowKQ, 1},
        {&P::lngHumanPreflopAllIns, 1},
        {&P::lngHumanPreflopAllInsBelowKQ, 1}}},
      {"a stab on the flop",
       3,
       2,
       {{4, "Fold", 0}, {5, "Check", 0}, {6, "Fold", 0}, {2, "Check", 0}},
       {1, "Bet", 150},
       "AcKd",
       14.13,
       14.13,
       {{&P::lngHumanHandsPlayed, 1},
        {&P::lngHumanLastHandPlayed, 1},
        {&P::lngHumanAggressionChances, 1},
        {&P::lngHumanAggressiveActions, 1},
        {&P::lngHumanStabChances, 1},
        {&P::lngHumanStabs, 1},
        {&P::lngHumanBluffBarrelStreet, 1}}},
      {"a check on the flop three-handed",
       3,
       2,
       {{4, "Fold", 0}, {5, "Check", 0}, {6, "Fold", 0}, {2, "Fold", 0}},
       {1, "Check", 0},
       "AcKd",
       14.13,
       14.13,
       {{&P::lngHumanAggressionChances, 1},
        {&P::lngHumanPassiveChecks, 1},
        {&P::lngHumanStabChances, 1}}},
      {"a call of a flop bet without a pair",
       3,
       2,
       {{4, "Fold", 0}, {5, "Bet", 200}, {6, "Fold", 0}, {2, "Fold", 0}},
       {1, "Call", 200},
       "AcKd",
       14.13,
       14.13,
       {{&P::lngHumanHandsPlayed, 1},
        {&P::lngHumanLastHandPlayed, 1},
        {&P::lngHumanAggressionChances, 1},
        {&P::lngHumanPassiveCalls, 1},
        {&P::lngHumanFlopCallsNoPair, 1}}},
      {"a raise on the flop with a pair below the top pair",
       3,
       2,
       {{4, "Fold", 0}, {5, "Bet", 200}, {6, "Fold", 0}, {2, "Fold", 0}},
       {1, "Raise", 600},
       "5c5d",
       105,
       105,
       {{&P::lngHumanHandsPlayed, 1},
        {&P::lngHumanLastHandPlayed, 1},
        {&P::lngHumanAggressionChances, 1},
        {&P::lngHumanAggressiveActions, 1},
        {&P::lngHumanRaisesBelowTopPair, 1}}},
      {"a big raise on the flop without a pair",
       3,
       2,
       {{4, "Fold", 0}, {5, "Bet", 200}, {6, "Fold", 0}, {2, "Fold", 0}},
       {1, "Raise", 2400},
       "AcKd",
       14.13,
       14.13,
       {{&P::lngHumanHandsPlayed, 1},
        {&P::lngHumanLastHandPlayed, 1},
        {&P::lngHumanAggressionChances, 1},
        {&P::lngHumanAggressiveActions, 1},
        {&P::lngHumanBigRaisesNoPair, 1},
        {&P::lngHumanFlopRaisesNoPair, 1},
        {&P::lngHumanRaisesBelowTopPair, 1}}},
      {"with the profiler off a steal counts only what it always counts",
       1,
       1,
       {{4, "Fold", 0}, {5, "Fold", 0}, {6, "Fold", 0}},
       {1, "Raise", 300},
       "7c2d",
       7.02,
       0,
       {{&P::lngHumanHandsPlayed, 1},
        {&P::lngHumanLastHandPlayed, 1},
        {&P::lngHumanLimpChances, 1},
        {&P::lngHumanAggressionChances, 1},
        {&P::lngHumanAggressiveActions, 1},
        {&P::lngHumanOpenRaisesSized, 1},
        {&P::lngHumanOpenRaiseSizeSumBB, 3}},
       true},
      {"with the profiler off a stab counts only aggression",
       3,
       2,
       {{4, "Fold", 0}, {5, "Check", 0}, {6, "Fold", 0}, {2, "Check", 0}},
       {1, "Bet", 150},
       "AcKd",
       14.13,
       14.13,
       {{&P::lngHumanHandsPlayed, 1},
        {&P::lngHumanLastHandPlayed, 1},
        {&P::lngHumanAggressionChances, 1},
        {&P::lngHumanAggressiveActions, 1}},
       true},
  };
  for (const HabitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh profile per case, so each case's counts start at zero.
    udtHumanProfile = HumanProfileRecord{};
    booDeactivateHumanProfiling = c.profilerOff;
    // The all-in case is picked out by its 2,000 raise and gets a 2,000 stack, so that raise takes
    // everything.
    StartHand(c.button, c.user.amount == 2000 ? 2000 : 10'000);
    const std::string cards = c.cards;
    // Each card is two characters, so the four-character string splits at position 2.
    udtSeats[1].lngHoleCards = {0, CardNo(cards.substr(0, 2)), CardNo(cards.substr(2, 2))};
    udtSeats[1].dblHandValue = c.value;
    udtSeats[1].dblOwnHandValue = c.own;
    counts_ = RoundCounts{};
    // Preflop cases keep the state StartHand left.
    if (c.round > 1) GoToRound(c.round);
    for (const Act& act : c.before) Apply(act);
    Apply(c.user);
    // Walks every counter, not only the listed ones, so an unexpected increment fails the case.
    for (const auto& [name, counter] : kCounters) {
      int32_t expected = 0;
      for (const auto& [field, value] : c.counted) {
        if (field == counter) expected = value;
      }
      EXPECT_EQ(udtHumanProfile.*counter, expected) << name;
    }
  }
}

// The smallest size is seeded at 5.0 so a lower raise can be seen replacing it.
TEST_F(HumanHabitsTest, OpenRaiseSizesAndTheBestPreflopFold) {
  StartHand(3);
  Apply({6, "Fold", 0});
  udtSeats[1].dblHandValue = 7.02;
  udtHumanProfile.dblHumanSmallestOpenRaiseBB = 5.0;
  Apply({1, "Raise", 250});
  EXPECT_EQ(udtHumanProfile.dblHumanSmallestOpenRaiseBB, 2.0);  // 2.5 to the even 2
  EXPECT_EQ(udtHumanProfile.dblHumanLargestOpenRaiseBB, 2.0);

  // A second hand: folding preflop to a raise records the folded hand's value as the best preflop
  // fold.
  StartHand(3);
  Apply({6, "Raise", 300});
  udtSeats[1].dblHandValue = 113;
  Apply({1, "Fold", 0});
  EXPECT_EQ(udtHumanProfile.dblHumanBestPreflopFold, 113);
}

// Only the first call before any raise is a limp. Calling the later raise leaves one limp in one
// chance, shown as 100% and in the tooltip.
TEST_F(HumanHabitsTest, ALaterCallOfARaiseIsNoLimp) {
  StartHand(3);
  Apply({6, "Fold", 0});
  Apply({1, "Call", 100});
  Apply({2, "Raise", 400});
  Apply({1, "Call", 400});
  EXPECT_EQ(udtHumanProfile.lngHumanLimps, 1);
  EXPECT_EQ(udtHumanProfile.lngHumanLimpChances, 1);
  EXPECT_EQ(udtHumanProfile.lngHumanHandsPlayed, 1);
  EXPECT_EQ(frmTable->lblUserLimpPercentile.Caption, "100%");
  EXPECT_EQ(frmTable->labelUserLimpPercentile.ToolTipText,
            "You've limped (or tried to) in 1 of 1 chance(s).");
}

// The user folds 300 on the river to a bet from seat 5. The fold counts as folding the best hand
// when the rival is 300 or less, ties included, and not at 350.
TEST_F(HumanHabitsTest, FoldingTheBestHandOnTheRiver) {
  for (const double rival : {250.0, 300.0, 350.0}) {
    udtHumanProfile = HumanProfileRecord{};
    StartHand(3);
    GoToRound(4);
    udtSeats[1].dblHandValue = 300;
    udtSeats[5].dblHandValue = rival;
    // Seats 2, 4 and 6 leave the hand.
    for (int32_t seat : {2, 4, 6}) udtSeats[static_cast<size_t>(seat)].booInHand = false;
    Apply({5, "Bet", 200});
    Apply({1, "Fold", 0});
    EXPECT_EQ(udtHumanProfile.lngHumanFoldedBestHand, rival <= 300 ? 1 : 0) << rival;
  }
  EXPECT_EQ(frmTable->lblFoldedBestHand.Caption, "1");
  EXPECT_EQ(frmTable->labelFoldedBestHand.ForeColor, 0x80C0FF);
}

// Rows: round, raises this round, user's own value, profiler flag, then expected flop bets faced
// and bets faced below top pair. A bet faced counts for the flop only in round 2 with no raise.
// Own value 14.13 or 111 counts as below top pair, 112 does not. A raise or the profiler being off
// counts neither.
TEST_F(HumanHabitsTest, BetsFacedAtTheUsersTurnAndFlopsSeen) {
  struct Row {
    int32_t round;
    int32_t raises;
    double own;
    bool profilerOff;
    int32_t flopBets, belowTopPair;
  };
  const std::vector<Row> rows = {
      {2, 0, 14.13, false, 1, 1}, {3, 0, 14.13, false, 0, 1}, {2, 1, 14.13, false, 0, 0},
      {2, 0, 112, false, 1, 0},   {2, 0, 111, false, 1, 1},   {2, 0, 14.13, true, 0, 0},
  };
  for (const Row& r : rows) {
    udtHumanProfile = HumanProfileRecord{};
    booDeactivateHumanProfiling = r.profilerOff;
    StartHand(3);
    GoToRound(r.round);
    udtHand.lngCurrentBet = 200;
    udtHand.lngRaisesThisRound = r.raises;
    udtSeats[1].dblOwnHandValue = r.own;
    // Called directly, with no action applied, to count what the user faces at his turn.
    CountHumanTurnHabits();
    EXPECT_EQ(udtHumanProfile.lngHumanFlopBetsFaced, r.flopBets) << r.round << " " << r.own;
    EXPECT_EQ(udtHumanProfile.lngHumanBetsFacedBelowTopPair, r.belowTopPair) << r.own;
  }
  // Counts once while the user is in the hand; the second call, after he leaves, must not count.
  CountHumanFlopSeen();
  udtSeats[1].booInHand = false;
  CountHumanFlopSeen();
  EXPECT_EQ(udtHumanProfile.lngHumanFlopsSeen, 1);
}

// The verdict depends on limps out of chances: 12 of 20 still reads far too passive, and 13 of 20
// adds the bullies warning.
TEST_F(HumanHabitsTest, LimpVerdictsFromHandSixty) {
  const std::vector<std::tuple<int32_t, int32_t, const char*>> rows = {
      {0, 10, " Power Poker."},        {1, 20, " Attacking presence."},
      {2, 20, " Excellent pressure."}, {3, 20, " Good table image."},
      {4, 20, " Solid pressure."},     {5, 20, " Adequate pressure."},
      {6, 20, " Lacking presence."},   {7, 20, " A little passive."},
      {8, 20, " Very passive."},       {9, 20, " Far too passive."},
      {12, 20, " Far too passive."},   {13, 20, " Will quickly attract bullies."},
  };
  for (const auto& [limps, chances, verdict] : rows) {
    EXPECT_EQ(LimpVerdict(limps, chances), verdict) << limps;
  }
  // The verdict joins the limp tooltip only from hand 60. One limp in one chance gives the bullies
  // warning at 60 but not at 59.
  for (const int32_t hands : {59, 60}) {
    StartHand(3);
    udtEvent.lngHandsDealt = hands;
    Apply({6, "Fold", 0});
    Apply({1, "Call", 100});
    const std::string& tip = frmTable->labelUserLimpPercentile.ToolTipText;
    EXPECT_EQ(tip.ends_with(" Will quickly attract bullies."), hands == 60) << tip;
  }
}

}  // namespace
}  // namespace velmora
