/*
 * Computes the context for one call. The procedure kind decides which of to-call, pot odds and the
 * player counts are filled. Draws are assessed for every procedure except the river first action,
 * and the user's flags are read only at the user's table. ReraisedPotCaution runs after
 * ReadTheHuman because it reads humanMadeLastPreflopRaise, and it is the only place that may draw
 * the stored roll.
 */
#include "ai/postflop/frame/postflop_context.h"

#include <string>

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

constexpr int32_t kHumanTable = 1;
constexpr int32_t kRiver = 4;
constexpr double kPairOfTens = 110.0;
constexpr double kPairOfKings = 113.0;

const SeatRecord& ActingSeat() {
  return udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat));
}

bool IsFacingBet(PostflopProcedure p) {
  return p == PostflopProcedure::kFlopVsBet || p == PostflopProcedure::kTurnVsBet ||
         p == PostflopProcedure::kRiverVsBet;
}

bool IsFirstAction(PostflopProcedure p) {
  return p == PostflopProcedure::kFlopFirstAction || p == PostflopProcedure::kTurnFirstAction ||
         p == PostflopProcedure::kRiverFirstAction;
}

bool AssessesDraws(PostflopProcedure p) {
  return p != PostflopProcedure::kRiverFirstAction;
}

void CountPlayers(PostflopProcedure procedure, PostflopContext& c) {
  if (IsFacingBet(procedure)) {
    c.otherPlayers = udtHand.lngPlayersInHand - 1;
    // Example: five players in the hand, two of whom have entered, leaves two still to enter; the
    // extra one subtracted is the acting seat.
    c.playersYetToEnter = udtHand.lngPlayersInHand - (udtHand.lngPlayersEntered + 1);
    return;
  }
  const int32_t actingCode = ActingSeat().lngPositionCode;
  for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    const SeatRecord& other = udtSeats.at(static_cast<size_t>(seat));
    if (seat == udtHand.lngActingSeat || !other.booInHand) continue;
    // A higher position code means the other seat acts before this one.
    if (other.lngPositionCode > actingCode) {
      ++c.playersActingBefore;
    } else {
      ++c.playersActingAfter;
    }
  }
  c.otherPlayers = c.playersActingBefore + c.playersActingAfter;
}

void ReadTheHuman(PostflopProcedure procedure, PostflopContext& c) {
  if (udtEvent.lngCurrentTable != kHumanTable) return;
  c.humanInHand = HumanInHand();
  c.humanHoldsLead = HumanHoldsTheLead();
  c.humanMadeLastPreflopRaise = HumanMadeLastPreflopRaise();
  const CoverStack stack =
      IsFacingBet(procedure) ? CoverStack::kAfterCall : CoverStack::kWholeStack;
  c.coversHuman = CoversTheHuman(stack, CoverGames::kAnyGame);
  c.coversHumanInTournament = CoversTheHuman(stack, CoverGames::kTournamentLike);
  c.hyperAggressiveHuman = HumanIsWild();
}

bool ReraisedPotCaution(PostflopContext& c) {
  const int32_t raises = udtHand.lngPreflopRaises;
  // Fewer than two preflop raises never call for caution, and neither do exactly two raised from
  // this seat's own position.
  if (raises < 2) return false;
  if (raises == 2 && udtHand.lngPreflopRaiserPosition == ActingSeat().lngPositionCode) {
    return false;
  }
  // Any value below kPairOfKings is cautious: 112.9 is, 113.0 is not.
  bool caution = ActingSeat().dblOwnHandValue < kPairOfKings;
  if (c.humanMadeLastPreflopRaise && raises == 2) {
    // The roll is kept in the context so that it is reported as the roll drawn. A roll that
    // reaches the user's habit percentage lifts the caution.
    c.roll = PercentRoll();
    if (HabitPercentReaches(udtHumanProfile.lngHumanReraisesBelowKQ,
                            udtHumanProfile.lngHumanReraises, c.roll)) {
      caution = false;
    }
  }
  return caution;
}

}  // namespace

GoodDraws AssessGoodDraws() {
  // Boards valued at 110 or more, and any round from the river on, give no draws, so river
  // procedures that face a bet also get an empty set.
  if (udtHand.dblBoardValue >= kPairOfTens || udtHand.lngBettingRound >= kRiver) return {};
  return FindGoodDraws(DrawReach::kMultiWay);
}

PostflopContext ComputePostflopContext(PostflopProcedure procedure) {
  PostflopContext c;
  const int32_t stack = ActingStack();
  const int64_t bigBlind = udtEvent.lngBigBlind;
  if (IsFacingBet(procedure) || procedure == PostflopProcedure::kSpecialChecks) {
    c.fullToCall = FullToCall();
    c.toCall = ToCallCappedAtStack();
  }
  c.stackInBigBlinds = StackInBigBlinds(stack, bigBlind);
  // When facing a bet, the answer comes from StackBeyondPot rather than from the raw stack
  // compared with the pot.
  c.stackExceedsPot = IsFirstAction(procedure) ? stack > udtHand.lngPot : StackBeyondPot();
  if (IsFacingBet(procedure) && c.fullToCall > 0) {
    c.potOddsHundredths = PotOddsHundredths(udtHand.lngPot, c.fullToCall, stack);
    c.toCallInBigBlinds = static_cast<double>(c.toCall) / static_cast<double>(bigBlind);
  }
  if (procedure != PostflopProcedure::kSpecialChecks) CountPlayers(procedure, c);
  if (AssessesDraws(procedure)) c.draws = AssessGoodDraws();
  ReadTheHuman(procedure, c);
  if (procedure != PostflopProcedure::kSpecialChecks) c.reraisedPotCaution = ReraisedPotCaution(c);
  return c;
}

}  // namespace velmora
