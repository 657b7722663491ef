// The preamble of the raised-pot frame: what every rule of the seven procedures reads.
#include <algorithm>
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_context.h"
#include "ai/postflop/raised_frame/raised_pot_frame.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

using P = RaisedPotProcedure;

// These are the procedures that look for GOOD draws.
bool IsFlopOrTurnFacing(P p) {
  return p == P::kFlopVsRaise || p == P::kTurnVsRaise || p == P::kFlopVsMultiRaise ||
         p == P::kTurnVsMultiRaise;
}

bool IsOneRaiseOrOwnBet(P p) {
  return p == P::kRiverAfterBetRaised || p == P::kFlopVsRaise || p == P::kTurnVsRaise ||
         p == P::kRiverVsRaise;
}

// Counts the other in-hand seats that put chips in this round but less than the current bet. With
// a bet of 400, a seat with 100 in counts; a seat with 0 does not. Seats are numbered from 1.
int32_t PlayersToActAgain() {
  const int32_t round = udtHand.lngBettingRound;
  int32_t count = 0;
  for (int32_t s = 1; s <= udtEvent.lngSeatsPerTable; ++s) {
    if (s == udtHand.lngActingSeat) continue;
    const SeatRecord& seat = udtSeats.at(static_cast<size_t>(s));
    const int32_t bet = seat.lngRoundBets.at(static_cast<size_t>(round));
    if (seat.booInHand && bet > 0 && bet < udtHand.lngCurrentBet) ++count;
  }
  return count;
}

// The GOOD draws read as every postflop frame reads them; two or more raises look for them
// before the river only.
void FindGoodDraws(RaisedPotFrame& frame) {
  if ((frame.procedure == P::kFlopVsMultiRaise || frame.procedure == P::kTurnVsMultiRaise) &&
      udtHand.lngBettingRound >= 4) {
    return;
  }
  const GoodDraws draws = AssessGoodDraws();
  frame.goodFlushDraw = draws.flush;
  frame.goodStraightDraw = draws.straight;
  frame.goodDraw = draws.Any();
  frame.betterFlushCards = draws.betterFlushCardsOut;
}

}  // namespace

RaisedPotFrame ComputeRaisedPotFrame(RaisedPotProcedure procedure) {
  RaisedPotFrame frame;
  frame.procedure = procedure;
  frame.stack = ActingStack();
  // The uncapped call feeds `stackOverPotAndCall` and the pot odds; only `toCall` is capped at the
  // stack.
  const int64_t fullToCall = FullToCall();
  const int64_t bigBlind = udtEvent.lngBigBlind;
  frame.stackInBB = StackInBigBlinds(frame.stack, bigBlind);
  if (IsOneRaiseOrOwnBet(procedure)) {
    frame.stackOverPotAndCall = frame.stack > fullToCall + udtHand.lngPot;
  }
  frame.potOddsHundredths = PotOddsHundredths(udtHand.lngPot, fullToCall, frame.stack);
  frame.toCall = std::min<int64_t>(fullToCall, frame.stack);
  if (frame.toCall > 0) {
    // The river after the own bet counts the whole call; the others the last raise alone,
    // no more than a short stack can meet.
    int64_t raise = udtHand.lngLastRaiseSize;
    // Example: stack 300, full call 500, last raise 400, big blind 20 gives a raise of 300, so
    // `raiseInBB` is 15. A zero call leaves `raiseInBB` at 0.
    if (fullToCall > frame.stack) raise = std::min<int64_t>(frame.stack, raise);
    if (procedure == P::kRiverAfterBetRaised) raise = frame.toCall;
    frame.raiseInBB = static_cast<double>(raise) / static_cast<double>(bigBlind);
  }
  frame.personality = udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable))
                          .strPersonalities.at(static_cast<size_t>(udtHand.lngActingSeat));
  frame.opponentsInHand = udtHand.lngPlayersInHand - 1;
  if (procedure == P::kRiverVsMultiRaise) {
    // Example: 6 players in the hand with 1 raise caller gives 3.
    frame.playersOutsideRaise = udtHand.lngPlayersInHand - (udtHand.lngPostflopRaiseCallers + 2);
  }
  if (procedure == P::kFlopVsRaise || procedure == P::kFlopVsMultiRaise ||
      procedure == P::kTurnVsMultiRaise || procedure == P::kRiverVsMultiRaise) {
    frame.playersToActAgain = PlayersToActAgain();
  }
  if (IsFlopOrTurnFacing(procedure)) FindGoodDraws(frame);
  frame.humanInHand = HumanInHand();
  frame.humanIsLastAggressor = HumanHoldsTheLead();
  // Both use the stack after the call; `outstackHuman` holds in any game, while `coverHuman` holds
  // only in tournament-like events.
  frame.outstackHuman = CoversTheHuman(CoverStack::kAfterCall, CoverGames::kAnyGame);
  frame.coverHuman = CoversTheHuman(CoverStack::kAfterCall, CoverGames::kTournamentLike);
  frame.humanRaisedPreflop = HumanMadeLastPreflopRaise();
  if (procedure == P::kFlopVsRaise || procedure == P::kTurnVsRaise) {
    frame.humanHyperAggressive = HumanIsWild();
  }
  frame.dangerousPreflopRaises = DangerousPreflopRaises();
  return frame;
}

}  // namespace velmora
