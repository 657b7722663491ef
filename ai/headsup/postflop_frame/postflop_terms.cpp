/*
 * Builds the heads-up postflop terms. ReadHeadsUpPostflopTerms copies the shared situation reading
 * and then fills only the fields the given procedure uses; the small predicates read those terms
 * or the user's seat. The user is seat 1, and position tests compare position codes with that
 * seat. CheckAndCallStep is the one helper that acts: it either checks or clears the seat's plan.
 */
#include "ai/headsup/postflop_frame/postflop_terms.h"

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/decimal_digits.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

// This is the betting-round number of the river; draws are read only in earlier rounds.
constexpr int32_t kRiver = 4;
constexpr size_t kHumanSeat = 1;

}  // namespace

bool HeadsUpPostflopTerms::HoldsLead() const {
  return udtHand.lngLastAggressorSeat == actingSeat;
}

int64_t HumanStack() {
  return udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable)).lngStacks.at(kHumanSeat);
}

bool HumanNotPotCommitted() {
  // Example: 400 bet in the hand against 1000 behind gives 800 < 1000, so not committed; a bet of
  // 500 gives 1000, which is committed.
  return 2 * static_cast<int64_t>(udtSeats.at(kHumanSeat).lngHandTotalBet) < HumanStack();
}

bool ActsBeforeHuman(const HeadsUpPostflopTerms& t) {
  return t.Seat().lngPositionCode > udtSeats.at(kHumanSeat).lngPositionCode;
}

bool ActsAfterHuman(const HeadsUpPostflopTerms& t) {
  return t.Seat().lngPositionCode < udtSeats.at(kHumanSeat).lngPositionCode;
}

bool DrawOrGutshot(const HeadsUpPostflopTerms& t) {
  const bool gutshot = t.gutshotDraw;
  return (t.ownHandValue > 100 && gutshot) || t.draws.Any() || (t.overcards > 0 && gutshot);
}

bool ThreeCardDanger(const HeadsUpPostflopTerms& t) {
  return (t.maxSuitCount == 3 && !t.draws.flush) || (t.longestRun == 3 && !t.draws.straight) ||
         t.threeHigh;
}

bool LowUnpairedCards(const HeadsUpPostflopTerms& t) {
  return t.overcards == 0 && t.hole1Rank <= 7 && t.hole2Rank <= 6;
}

bool BoardTripsOutkickTheSeat(const HeadsUpPostflopTerms& t) {
  // Only board values in the 300s qualify. The rest of the test compares decimal readings of the
  // board's value and the seat's own.
  if (t.boardValue < 300 || t.boardValue >= 400) return false;
  return HandValueDecimals(t.boardValue, 8) > HandValueDecimals(t.ownHandValue, 8) &&
         HandValueDecimals(t.boardValue, 2) >= 10;
}

HeadsUpPostflopTerms ReadHeadsUpPostflopTerms(HeadsUpPostflopProcedure procedure) {
  using P = HeadsUpPostflopProcedure;
  const bool facing = procedure == P::kFlopVsBet;
  // The river first action reads neither the draws nor the cover.
  const bool beforeRiver = procedure != P::kRiverFirstAction;
  HeadsUpPostflopTerms t;
  // Only the base part is assigned, so the heads-up fields keep their defaults until they are set
  // below.
  static_cast<SituationReading&>(t) = ReadSituation();
  t.actingSeat = udtHand.lngActingSeat;
  // Only the flop-vs-bet procedure reads the capped to-call. The first-action procedures read
  // stack-above-pot and button instead.
  if (facing) t.toCall = ToCallCappedAtStack();
  t.stackInBigBlinds = StackInBigBlinds(t.stack, t.bigBlind);
  if (!facing) {
    t.stackAbovePot = t.stack > t.pot;
    t.button = t.Seat().lngPositionCode == 1;
  }
  // Example: value 112.3 gives category 1 and pairRank 12, while value 214 gives category 2 and
  // pairRank 114.
  t.category = static_cast<int32_t>(Int(t.ownHandValue / 100));
  t.pairRank = static_cast<int32_t>(Int(t.ownHandValue - 100));
  // The round check also leaves the draws empty for any procedure run on the river.
  if (beforeRiver && udtHand.lngBettingRound < kRiver) t.draws = FindGoodDraws(DrawReach::kHeadsUp);
  if (beforeRiver) {
    t.coversHuman = CoversTheHuman(facing ? CoverStack::kAfterCall : CoverStack::kWholeStack,
                                   CoverGames::kTournamentLike);
    t.humanMultiRaisedPreflop = t.preflopRaises > 2 &&
                                udtHand.lngPreflopRaiserPosition != t.Seat().lngPositionCode &&
                                t.ownHandValue < 110;
  }
  return t;
}

bool CheckAndCallStep(const HeadsUpPostflopTerms& t, const CheckAndCallNotes& notes) {
  if (!IsCheckAndCallPlan(t.Seat().strAIPlan)) return false;
  // With a top board rank of 12, a value of 111.x cancels the plan and 112.x keeps it. Cancelling
  // returns false so the caller's rules go on.
  if (Int(t.ownHandValue) < 100 + t.boardRank[1]) {
    WritePlan("");
    WriteNote(notes.cancel);
    return false;
  }
  // Three of a kind and better leave the plan in place without checking or writing a note.
  if (t.ownHandValue >= 300) return false;
  SetCheck();
  WriteNote(notes.keep);
  return true;
}

}  // namespace velmora
