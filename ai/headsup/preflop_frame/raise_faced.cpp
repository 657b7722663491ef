/*
 * Reads the raise a preflop procedure faces from the hand state and the user's profile, and sizes
 * answers in its raise unit. Above and Below compare the raise exactly with multiples of the
 * event's big blind.
 */
#include "ai/headsup/preflop_frame/raise_faced.h"

#include <algorithm>

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora {

bool RaiseFaced::Above(Decimal k) const {
  return CompareTimes(chips, k, udtEvent.lngBigBlind) > 0;
}

bool RaiseFaced::Below(Decimal k) const {
  return CompareTimes(chips, k, udtEvent.lngBigBlind) < 0;
}

// When the call exceeds the stack, the raise reads as the stack, or with shortReadsLastRaise as
// the last raise capped at the stack. With nothing to call it stays 0.
RaiseFaced ReadRaiseFaced(const HeadsUpPreflopTerms& t, const RaiseReading& reading) {
  const int64_t fullToCall = FullToCall();
  const int64_t stack = t.stack;
  const int64_t lastRaise = udtHand.lngLastRaiseSize;
  RaiseFaced r;
  if (fullToCall > stack) {
    r.chips = reading.shortReadsLastRaise ? std::min(lastRaise, stack) : stack;
  } else if (fullToCall > 0) {
    r.chips = lastRaise;
  }
  // Example: a unit of 0 after two preflop raises gives 3 big blinds, though a larger current bet
  // still sets the unit.
  const int64_t unitBigBlinds =
      reading.unitBigBlinds > 0 ? reading.unitBigBlinds : t.preflopRaises + 1LL;
  r.unit = std::max<int64_t>(udtHand.lngCurrentBet, unitBigBlinds * t.bigBlind);
  const auto raiser = static_cast<size_t>(udtHand.lngLastAggressorSeat);
  r.raiserAllIn =
      udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable)).lngStacks.at(raiser) == 0;
  r.weakOversizedRatio = HabitRatio(udtHumanProfile.lngHumanOversizedOpenRaisesBelowKQ,
                                    udtHumanProfile.lngHumanOversizedOpenRaises);
  r.weakAllInRatio = HabitRatio(udtHumanProfile.lngHumanPreflopAllInsBelowKQ,
                                udtHumanProfile.lngHumanPreflopAllIns);
  return r;
}

// Example: a = 2, b = 2 and a 300 unit draw 2, 3 or 4 units, adding 600 to 1200 chips on top of
// the to-call.
int64_t UnitRaise(const HeadsUpPreflopTerms& t, const RaiseFaced& r, float a, float b) {
  return t.toCall + SingleRoundedDraw(a, b) * r.unit;
}

}  // namespace velmora
