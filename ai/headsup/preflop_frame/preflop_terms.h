// What the heads-up preflop procedures work out before their first rule: the seat's chips,
// its M ratio, personality and gene, the user's flags and habits, and the two hole cards.
#pragma once

#include <cstdint>
#include <string>

#include "ai/common/seat_reading.h"

namespace velmora {

// The two hole cards as the heads-up preflop rules read them. Codes compare by their key,
// Round(code x 100): ten-nine is 1009, a pair of eights 10800.
struct HeadsUpHand {
  int64_t key = 0;     // PreflopKey of `dblHandValue`
  int32_t first = 0;   // rank of the higher card
  int32_t second = 0;  // rank of the other card
  bool suited = false;

  bool Pair() const { return key > 10000; }
  int32_t Gap() const { return first - second; }
  int32_t RankSum() const { return first + second; }
  // Both ranks five to queen and at most four apart; pairs included.
  bool Connected() const { return second >= 5 && first <= 12 && Gap() <= 4; }
};

// "value >= code, or first rank >= a and second rank >= b": the shape of most hand bars.
struct HandBar {
  int64_t minKey;
  int32_t minFirst;
  int32_t minSecond;
};
bool Clears(const HeadsUpHand& hand, const HandBar& bar);

struct HeadsUpPreflopTerms {
  int64_t toCall = 0;          // capped at the stack
  int32_t stack = 0;           // chips behind
  int32_t stackBigBlinds = 0;  // whole big blinds
  int64_t mRatio = 0;          // Round(stack / (dealt in x ante + SB + BB)), halves to even
  std::string personality;
  int32_t gene = 0;
  bool humanInHand = false;
  bool coversHuman = false;  // table 1, not a cash game, the stack (after the call) covers seat 1
  int32_t humanStack = 0;    // seat 1's chips at table 1
  double handsPlayedRatio = 0;  // the user's hands played per hand dealt
  double limpRatio = 0;         // the user's limps per unraised pot entered
  HeadsUpHand hand;

  bool DeadMoney() const { return personality == "Dead Money"; }
  bool Aggressive() const { return personality == "Aggressive"; }
  bool Tough() const { return personality == "Tough"; }
};

// The open compares the whole stack with the user's, the other procedures what is left after
// the call.
HeadsUpPreflopTerms ReadHeadsUpPreflopTerms(CoverStack cover);

}  // namespace velmora
