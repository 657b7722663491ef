/*
 * Drives single betting actions through ApplyAction and whole rounds through PlayBettingRound on
 * tables set up by EngineTest. It checks the shared hand and seat state those calls update:
 * current bet, last raise size, pot, counters for limpers, callers and all-ins, and the flags for
 * raiser position and steals. It also checks which procedures the decision dispatch picks for a
 * given situation. Act sets the acting seat before applying a word, because ApplyAction works on
 * whichever seat udtHand names. Whole rounds draw their decisions one at a time from ScriptActions
 * or a decider set in the test, in the order the round asks for them.
 */
#include "core/event_state.h"
#include "engine/hand/apply_action.h"
#include "engine/hand/betting_round.h"
#include "engine/hand/decision_dispatch.h"
#include "platform/runtime.h"
#include "tests/engine/engine_fixture.h"

namespace velmora {
namespace {

class BettingTest : public EngineTest {
 protected:
  // A postflop round at a silent table of three with 1,000 each, nothing bet yet.
  void FlopAtSilentTable() {
    SeatTable({1000, 1000, 1000}, 1, 2);
    StartHand();
    // The blinds StartHand posted are undone: each seat gets back 1,000 on table 2 and nothing in
    // round 1.
    for (int32_t s = 1; s <= 3; ++s) {
      Stack(s, 2) = 1000;
      udtSeats[static_cast<size_t>(s)].lngRoundBets[1] = 0;
    }
    // Round 2 is the flop; a current bet and raise size of zero leave it unopened.
    udtHand.lngBettingRound = 2;
    udtHand.lngCurrentBet = 0;
    udtHand.lngLastRaiseSize = 0;
    udtHand.lngPreflopSeatsToPass = 0;
  }
  void Act(int32_t seat, const std::string& word, int32_t amount) {
    udtHand.lngActingSeat = seat;
    // A fresh RoundCounts per action, so nothing counted within a round carries between calls.
    RoundCounts counts;
    ApplyAction(word, amount, counts);
  }
};

// amount is what the seat adds with this action on top of roundBet already in, and the new current
// bet is their sum, for example 100 + 500 = 600 in the last case.
struct RaiseCase {
  int32_t currentBet, lastRaise, roundBet, amount;
  int32_t wantCurrentBet, wantLastRaise;
};

TEST_F(BettingTest, RaiseSizesIncludingShortAllIns) {
  const std::vector<RaiseCase> cases = {
      {100, 100, 0, 300, 300, 200},    // a full raise to 300 over a bet of 100
      {100, 100, 0, 130, 130, 30},     // all-in for 130 with nothing in yet
      {100, 100, 100, 20, 120, 120},   // the big blind all-in for 20 more after limpers
      {400, 300, 100, 500, 600, 200},  // short of a full raise: the increment is added
  };
  for (const auto& c : cases) {
    // Reset per case so no bet or raise count carries over from the case before.
    FlopAtSilentTable();
    udtHand.lngCurrentBet = c.currentBet;
    udtHand.lngLastRaiseSize = c.lastRaise;
    udtSeats[2].lngRoundBets[2] = c.roundBet;
    Act(2, "Raise", c.amount);
    EXPECT_EQ(udtHand.lngCurrentBet, c.wantCurrentBet);
    EXPECT_EQ(udtHand.lngLastRaiseSize, c.wantLastRaise);
    EXPECT_EQ(udtHand.lngRaisesThisRound, 1);
    EXPECT_TRUE(udtSeats[2].booRaisedThisRound);
  }
}

TEST_F(BettingTest, BetsSetTheRaiseSizeAndThePotRatio) {
  FlopAtSilentTable();
  const int32_t pot = udtHand.lngPot;
  Act(1, "Bet", 60);  // smaller than the big blind
  // A bet smaller than the big blind still leaves a raise size of 100.
  EXPECT_EQ(udtHand.lngLastRaiseSize, 100);
  EXPECT_EQ(udtHand.lngCurrentBet, 60);
  EXPECT_EQ(udtHand.lngPot, pot + 60);
  // The ratio is the bet over the pot before the bet, rounded to two places.
  EXPECT_DOUBLE_EQ(udtHand.dblFirstBetPotRatio, Round(60.0 / pot, 2));
  EXPECT_EQ(udtHand.lngLastAggressorSeat, 1);
  EXPECT_EQ(udtHand.lngPlayersEntered, 1);

  FlopAtSilentTable();
  udtHand.lngPot = 0;  // a bet into an empty pot
  Act(1, "Bet", 250);
  // With an empty pot the ratio stays 0, and a bet above the big blind sets the raise size to the
  // bet itself, 250.
  EXPECT_EQ(udtHand.dblFirstBetPotRatio, 0.0);
  EXPECT_EQ(udtHand.lngLastRaiseSize, 250);
}

TEST_F(BettingTest, PreflopRaiseClassAndStealFlags) {
  SeatTable(std::vector<int32_t>(8, 1000), 1);
  StartHand();  // button 1, blinds 2 and 3; codes: 1=1, 8=2, 7=3, 6=4, 5=5, 4=6
  Act(8, "Raise", 300);
  EXPECT_TRUE(udtHand.booRaiseFromLate);
  EXPECT_EQ(udtHand.strRaiserPositionClass, "Late");
  EXPECT_TRUE(udtSeats[8].booStealRaise);
  EXPECT_EQ(udtHand.lngFirstPreflopRaiserSeat, 8);
  Act(4, "Raise", 900);  // position code 6, no blind
  EXPECT_TRUE(udtHand.booRaiseFromEarly);
  EXPECT_EQ(udtHand.strRaiserPositionClass, "Early");
  // Seat 3 posted a blind, so its raise is classed Blinds and is not a steal.
  Act(3, "Raise", 900);
  EXPECT_TRUE(udtHand.booRaiseFromBlinds);
  EXPECT_EQ(udtHand.strRaiserPositionClass, "Blinds");
  EXPECT_FALSE(udtSeats[3].booStealRaise);
  EXPECT_EQ(udtHand.lngPreflopRaises, 3);
  // Later raises leave the first preflop raiser at seat 8.
  EXPECT_EQ(udtHand.lngFirstPreflopRaiserSeat, 8);

  SeatTable(std::vector<int32_t>(5, 1000), 1);
  StartHand();  // five dealt in: the button's raise and the big blind's (code 4) keep no class
  Act(1, "Raise", 300);
  Act(3, "Raise", 800);
  EXPECT_EQ(udtHand.strRaiserPositionClass, "");
  EXPECT_FALSE(udtHand.booRaiseFromLate || udtHand.booRaiseFromBlinds);
}

TEST_F(BettingTest, FoldsChecksAndCallsKeepTheCounters) {
  SeatTable(std::vector<int32_t>(8, 1000), 1);
  StartHand();
  Act(4, "Call", 100);  // position code 6: an early limper
  EXPECT_EQ(udtHand.lngPreflopLimpers, 1);
  EXPECT_EQ(udtHand.lngEarlyLimpers, 1);
  Act(5, "Fold", 0);
  // Eight seats dealt in, one fold leaves 7.
  EXPECT_EQ(udtHand.lngPlayersInHand, 7);
  EXPECT_FALSE(udtSeats[5].booInHand);
  Act(6, "Raise", 300);
  Act(7, "Call", 300);
  // Seat 7 calling seat 6's raise counts as a caller of a preflop raise.
  EXPECT_EQ(udtHand.lngPreflopRaiseCallers, 1);
  // Seat 8 posted no blind, so calling 1,000 puts its whole stack in.
  Act(8, "Call", 1000);
  EXPECT_EQ(udtHand.lngPlayersAllIn, 1);
  Act(2, "Shove", 500);  // an unknown word changes nothing
  // Seat 2 is the small blind; it still holds 1,000 - 50 = 950.
  EXPECT_EQ(Stack(2), 950);
}

TEST_F(BettingTest, DispatchPicksTheProcedureOfTheSituation) {
  SeatTable(std::vector<int32_t>(6, 1000), 1);
  StartHand();
  udtHand.lngActingSeat = 4;
  // Both lookups return a record whose name says which procedure would run, so the test compares
  // names only.
  EXPECT_STREQ(SpecialChecksForActingSeat().name, "RunPreflopSpecialChecks");
  EXPECT_STREQ(SituationDeciderForActingSeat().name, "DecidePreflopOpen");
  Act(4, "Call", 100);
  udtHand.lngActingSeat = 5;
  EXPECT_STREQ(SituationDeciderForActingSeat().name, "DecidePreflopVsLimpers");
  Act(5, "Raise", 300);
  udtHand.lngActingSeat = 4;
  EXPECT_STREQ(SituationDeciderForActingSeat().name, "DecidePreflopVsRaiseAfterLimp");
  udtHand.lngActingSeat = 3;  // the big blind
  EXPECT_STREQ(SituationDeciderForActingSeat().name, "DecidePreflopVsRaise");
  Act(6, "Raise", 900);
  udtHand.lngActingSeat = 5;  // its own raise was reraised
  EXPECT_STREQ(SituationDeciderForActingSeat().name, "DecidePreflopVsReraise");
  udtHand.lngActingSeat = 2;
  EXPECT_STREQ(SituationDeciderForActingSeat().name, "DecidePreflopVsDoubleRaise");
  Act(1, "Raise", 1000);
  EXPECT_STREQ(SituationDeciderForActingSeat().name, "DecidePreflopVsMultiRaise");

  // The situation is set by hand: two dealt in makes it heads-up, round 3 is the turn, and no
  // raise and no bet make it a first action.
  udtEvent.lngCurrentTable = 1;
  udtHand.lngPlayersDealtIn = 2;
  udtHand.lngBettingRound = 3;
  udtHand.lngRaisesThisRound = 0;
  udtHand.lngCurrentBet = 0;
  EXPECT_STREQ(SpecialChecksForActingSeat().name, "RunHeadsUpSpecialChecks");
  EXPECT_STREQ(SituationDeciderForActingSeat().name, "DecideHeadsUpTurnFirstAction");
  udtHand.lngPlayersDealtIn = 3;
  udtHand.lngCurrentBet = 200;
  EXPECT_STREQ(SituationDeciderForActingSeat().name, "DecideTurnVsBet");
  udtHand.lngRaisesThisRound = 1;
  udtHand.lngActingSeat = 2;
  // booOpenedBetting on the acting seat separates a raise against its own bet from a raise against
  // someone else's.
  udtSeats[2].booOpenedBetting = true;
  EXPECT_STREQ(SituationDeciderForActingSeat().name, "DecideTurnAfterBetRaised");
  udtSeats[2].booOpenedBetting = false;
  EXPECT_STREQ(SituationDeciderForActingSeat().name, "DecideTurnVsRaise");
  udtHand.lngRaisesThisRound = 2;
  udtHand.lngBettingRound = 4;
  EXPECT_STREQ(SituationDeciderForActingSeat().name, "DecideRiverVsMultiRaise");
}

TEST_F(BettingTest, PreflopClosesAfterTheBigBlindsOption) {
  SeatTable({1000, 1000, 1000, 1000}, 1, 2);
  StartHand();  // button 1, blinds 2 and 3
  ScriptActions({{"Call", 100}, {"Call", 100}, {"Call", 50}, {"Check", 0}});
  HandFlags flags;
  PlayBettingRound(1, flags);
  EXPECT_EQ(ActionsLeft(), 0u);
  // All four seats have 100 in: 4 x 100 = 400.
  EXPECT_EQ(udtHand.lngPot, 400);
  EXPECT_EQ(udtHand.lngPreflopLimpers, 4);  // three calls and the big blind's check
  EXPECT_EQ(udtHand.lngCurrentBet, 0);
  EXPECT_EQ(udtHand.lngActingSeat, 1);  // the next round starts from the button
  // A third board card is dealt once the preflop round has closed.
  EXPECT_NE(udtHand.lngBoardCards[3], 0);
}

TEST_F(BettingTest, HeadsUpOrderAndCheckedAroundFlop) {
  SeatTable({1000, 1000}, 1, 2);
  StartHand();  // the button posts the small blind and acts first preflop
  std::vector<int32_t> order;
  std::deque<NamedAmountRecord> plan = {{"Call", 50}, {"Check", 0}, {"Check", 0}, {"Check", 0}};
  // Records who is asked and takes the next plan entry from the front, one per call.
  SetComputerDecider([&] {
    order.push_back(udtHand.lngActingSeat);
    udtAIDecision = plan.front();
    plan.pop_front();
  });
  HandFlags flags;
  PlayBettingRound(1, flags);
  PlayBettingRound(2, flags);
  // Preflop the button, seat 1, acts first and seat 2 checks its option; on the flop seat 2 acts
  // first.
  EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 2, 1}));
  EXPECT_TRUE(udtHand.booFlopCheckedAround);
}

TEST_F(BettingTest, UncalledChipsAreRefundedAboveTheNextContribution) {
  // Seat 1 is all-in for 100, seat 2 calls 150 and folds to a bet, seat 3 has 250 in: the
  // bettor gets back the 100 that only a folded seat's 150 stood against.
  SeatTable({100, 1000, 1000}, 3, 2);
  StartHand();  // button 3, blinds 1 (50) and 2 (100)
  ScriptActions(
      {{"Raise", 150}, {"Call", 50}, {"Call", 50}, {"Check", 0}, {"Bet", 100}, {"Fold", 0}});
  HandFlags flags;
  PlayBettingRound(1, flags);
  // After preflop seat 1 is all-in, but two seats can still bet, so the board is not run out yet.
  EXPECT_FALSE(flags.runOut);
  PlayBettingRound(2, flags);
  EXPECT_EQ(ActionsLeft(), 0u);
  EXPECT_FALSE(flags.uncontested);
  EXPECT_TRUE(flags.runOut);
  // Seat 3 put in 150 preflop and 100 on the flop, then got 100 back: 250 - 100 = 150 lost.
  EXPECT_EQ(Stack(3, 2), 1000 - 150);
  EXPECT_EQ(udtHand.lngPot, 100 + 150 + 150);
}

TEST_F(BettingTest, TiedTopContributorsGetNoRefundAndTheBoardRunsOut) {
  SeatTable({1000, 1000, 1000}, 1, 2);
  StartHand();
  // Seat 1 raises all-in to 1,000, seat 2 calls its remaining 950 on top of the small blind, and
  // seat 3 folds its 100: 1,000 + 1,000 + 100 = 2,100.
  ScriptActions({{"Raise", 1000}, {"Call", 950}, {"Fold", 0}});
  HandFlags flags;
  // The loop stops early if the hand becomes uncontested; here it runs all four rounds.
  for (int32_t round = 1; round <= 4 && !flags.uncontested; ++round) PlayBettingRound(round, flags);
  EXPECT_EQ(ActionsLeft(), 0u);
  EXPECT_TRUE(flags.runOut);
  EXPECT_EQ(udtHand.lngPot, 2100);
  // The fifth board card equals the drawn one, so the run-out dealt through the river.
  EXPECT_EQ(udtHand.lngBoardCards[5], udtHand.lngDrawnBoardCards[5]);
}

TEST_F(BettingTest, EveryoneFoldingEndsTheHandUncontested) {
  SeatTable({1000, 1000, 1000}, 1, 2);
  StartHand();
  ScriptActions({{"Fold", 0}, {"Fold", 0}});
  HandFlags flags;
  PlayBettingRound(1, flags);
  EXPECT_TRUE(flags.uncontested);
  EXPECT_EQ(udtHand.lngPlayersInHand, 1);
  // No flop is dealt, so the first board card stays 0.
  EXPECT_EQ(udtHand.lngBoardCards[1], 0);
}

}  // namespace
}  // namespace velmora
