/*
 * Builds the RaiseFaced snapshot from the global event, hand, table and profile state, and sizes
 * unit raises from it. Above and Below compare its chips with k big blinds through CompareTimes,
 * strictly, so a raise of exactly k big blinds is neither above nor below. UnitRaise adds a
 * rounded random number of r.unit to the amount to call.
 */
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/preflop_frame/preflop_plays.h"
#include "ai/headsup/preflop_vs_raise/vs_raise_rules.h"
#include "core/game_state.h"

namespace velmora {

bool RaiseFaced::Above(Decimal k) const {
  return CompareTimes(chips, k, udtEvent.lngBigBlind) > 0;
}

bool RaiseFaced::Below(Decimal k) const {
  return CompareTimes(chips, k, udtEvent.lngBigBlind) < 0;
}

RaiseFaced ReadRaiseFaced() {
  const int64_t bigBlind = udtEvent.lngBigBlind;
  const int64_t fullToCall = FullToCall();
  const int32_t stack = ActingStack();
  RaiseFaced r;
  // A call larger than the stack is capped at the stack; with nothing to call, chips keeps its
  // default.
  if (fullToCall > 0) r.chips = fullToCall > stack ? stack : udtHand.lngLastRaiseSize;
  r.bigBlinds = static_cast<double>(r.chips) / static_cast<double>(bigBlind);
  // A unit is the current bet, but never less than two big blinds.
  r.unit = std::max<int64_t>(udtHand.lngCurrentBet, 2 * bigBlind);
  r.humanRaised = HumanHoldsTheLead();
  const auto raiser = static_cast<size_t>(udtHand.lngLastAggressorSeat);
  r.raiserAllIn =
      udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable)).lngStacks.at(raiser) == 0;
  r.weakOversizedRatio = HabitRatio(udtHumanProfile.lngHumanOversizedOpenRaisesBelowKQ,
                                    udtHumanProfile.lngHumanOversizedOpenRaises);
  r.weakAllInRatio = HabitRatio(udtHumanProfile.lngHumanPreflopAllInsBelowKQ,
                                udtHumanProfile.lngHumanPreflopAllIns);
  return r;
}

int64_t UnitRaise(const HeadsUpPreflopTerms& t, const RaiseFaced& r, float a, float b) {
  return t.toCall + SingleRoundedDraw(a, b) * r.unit;
}

}  // namespace velmora
