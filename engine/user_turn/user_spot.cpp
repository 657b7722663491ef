/*
 * Reads the user's position in the current betting round from the shared hand, seat, table and
 * event state into one UserSpot. It also derives the smallest bet the slider offers.
 */
#include "engine/user_turn/user_spot.h"

#include "core/event_state.h"
#include "core/table_state.h"
#include "platform/runtime.h"

namespace velmora {

UserSpot ReadUserSpot() {
  if (udtTables.size() < 2) throw RuntimeError(errSubscriptOutOfRange, "Subscript out of range");
  const SeatRecord& seat = udtSeats[1];
  UserSpot spot;
  spot.round = udtHand.lngBettingRound;
  // at() throws on a betting round outside the seat's per-round bets.
  spot.roundBet = seat.lngRoundBets.at(static_cast<size_t>(spot.round));
  spot.currentBet = udtHand.lngCurrentBet;
  // Widened before subtracting, so the amount to call is computed in 64 bits.
  spot.toCall = static_cast<int64_t>(spot.currentBet) - spot.roundBet;
  spot.stack = udtTables[1].lngStacks[1];
  spot.ableToAct = udtHand.lngPlayersInHand - udtHand.lngPlayersAllIn;
  spot.pot = udtHand.lngPot;
  spot.lastRaiseSize = udtHand.lngLastRaiseSize;
  spot.bigBlind = udtEvent.lngBigBlind;
  spot.facing = spot.roundBet < spot.currentBet;
  spot.bigBlindOption = seat.strBlindMarker == "BB" && spot.round == 1;
  return spot;
}

int64_t MinimumBetOf(const UserSpot& spot) {
  const int64_t minimum = spot.toCall + spot.lastRaiseSize;
  // With 50 to call after a raise of 100 the minimum is 150. With nothing bet and no raise the sum
  // is 0, so one big blind is offered instead.
  return minimum == 0 ? spot.bigBlind : minimum;
}

}  // namespace velmora
