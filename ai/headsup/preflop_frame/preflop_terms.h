// What the heads-up preflop procedures work out before their first rule, on top of the shared
// reading: the chips to call, the stack in big blinds, the M ratio, whether the seat covers the
// user, the user's habits, and the key of the two hole cards.
#pragma once

#include <cstdint>

#include "ai/common/seat_reading.h"
#include "ai/common/situation_reading.h"

namespace velmora {

// The shared reading with the two hole cards as the heads-up preflop rules compare them: codes
// by their key, Round(code x 100) (ten-nine is 1009, a pair of eights 10800), ranks by the
// reading's `hole1Rank` (the higher card) and `hole2Rank`.
struct HeadsUpHand : SituationReading {
  int64_t key = 0;  // PreflopKey of `dblHandValue`

  bool Pair() const { return key > 10000; }
  int32_t Gap() const { return hole1Rank - hole2Rank; }
  int32_t RankSum() const { return hole1Rank + hole2Rank; }
  // Both ranks five to queen and at most four apart; pairs included.
  bool Connected() const { return hole2Rank >= 5 && hole1Rank <= 12 && Gap() <= 4; }
};

// "value >= code, or first rank >= a and second rank >= b": the shape of most hand bars.
struct HandBar {
  int64_t minKey;
  int32_t minFirst;
  int32_t minSecond;
};
bool Clears(const HeadsUpHand& hand, const HandBar& bar);

// The terms only the heads-up preflop rules define. The to-call is capped at the stack (the
// reading has none); the cover of the user is of the whole stack for the open and of what is
// left after the call for the others, so it stays a term here.
struct HeadsUpPreflopTerms : HeadsUpHand {
  int64_t toCall = 0;          // capped at the stack
  int32_t stackBigBlinds = 0;  // whole big blinds
  int64_t mRatio = 0;          // Round(stack / (dealt in x ante + SB + BB)), halves to even
  bool coversHuman = false;    // table 1, not a cash game, the stack (after the call) covers seat 1
  int32_t humanStack = 0;      // seat 1's chips at table 1
  double handsPlayedRatio = 0;  // the user's hands played per hand dealt
  double limpRatio = 0;         // the user's limps per unraised pot entered

  bool DeadMoney() const { return personality == "Dead Money"; }
  bool Aggressive() const { return personality == "Aggressive"; }
  bool Tough() const { return personality == "Tough"; }
};

// The open compares the whole stack with the user's, the other procedures what is left after
// the call.
HeadsUpPreflopTerms ReadHeadsUpPreflopTerms(CoverStack cover);

}  // namespace velmora
