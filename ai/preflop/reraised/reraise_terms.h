// What the reply to a re-raise reads besides the frame's terms: the hand groups, the user's
// habits as ratios, the last raiser and the sizes of its own raises.
#pragma once

#include <cstdint>
#include <string>

#include "ai/common/decimal_compare.h"
#include "ai/common/facing_frame/closing_block.h"
#include "ai/common/facing_frame/decision_terms.h"

namespace velmora {

// Preflop keys (value x 100) of the hand groups.
constexpr int64_t PairKey(int32_t rank) {
  return (100 + rank) * 100LL;
}
constexpr int64_t UnpairedKey(int32_t high, int32_t low) {
  return high * 100LL + low;
}
inline constexpr int64_t kAceKing = UnpairedKey(14, 13);
inline constexpr int64_t kAceQueen = UnpairedKey(14, 12);
inline constexpr int64_t kKingQueen = UnpairedKey(13, 12);

// The raise sizes: to-call + n x raise unit.
enum class RaiseSize {
  kTwo,
  kTwoToThree,
  kTwoToFour,
  kThreeToFour,
  kCallersPlusTwo,
  kCallersPlusTwoToThree
};

// The preflop replies to re-raises read the shared situation and these terms.
struct ReraiseTerms : DecisionTerms {
  int64_t key = 0;  // the preflop key of the hand value
  std::string handClass;
  int64_t raiseFacedChips = 0;  // what the raise faced in big blinds counts, in chips
  int64_t ownRaiseChips = 0;    // the seat's preflop round bet less the big blind
  int64_t raiseUnit = 0;
  int32_t lastRaiser = 0;
  int32_t lastRaiserStack = 0;
  std::string lastRaiserPersonality;
  int32_t lastRaiserPosition = 0;
  std::string lastRaiserBlind;
  int32_t pendingFirstRaisePlayers = 0;
  int32_t humanStack = 0;  // seat 1 of table 1
  int32_t humanPosition = 0;
  std::string humanBlind;
  bool humanAllIn = false;

  // Round(k x own raise in big blinds), halves to even, worked exactly.
  int64_t OwnRaiseTimes(Decimal k) const;
  // The pot is above n big blinds.
  bool PotAbove(int32_t bigBlinds) const;
  bool PotOddsAtLeast(int64_t hundredths) const { return potOddsHundredths >= hundredths; }
  bool Pair() const { return key >= PairKey(2); }
  bool PairOf(int32_t low, int32_t high) const {
    return key >= PairKey(low) && key <= PairKey(high);
  }
  bool Unpaired(int32_t high, int32_t lowFrom, int32_t lowTo) const {
    return key >= UnpairedKey(high, lowFrom) && key <= UnpairedKey(high, lowTo);
  }
};

// The terms of a preflop seat facing two or more raises; `shortStack` says what the raise
// faced counts when the stack does not cover the to-call.
ReraiseTerms ReadReraiseTerms(ShortStackRaiseFaced shortStack);

// The user's habits as the rules read them (the play and re-steal ratios are shared).
double LightReraiseRatio();
double WeakRestealRatio();
// The roll is above ratio x 100 (exactly, from the counts).
bool RollAbovePlayRatio(int32_t roll);
bool RollAboveLightReraiseRatio(int32_t roll);
bool RollAboveRestealRatio(int32_t roll);
bool RollAboveWeakRestealRatio(int32_t roll);

// The raise of the procedure: the to-call and a number of raise units (the other decisions
// are the frame's Fold, Call and AllIn).
void Raise(const ReraiseTerms& t, RaiseSize size, DraftDecision& d);

}  // namespace velmora
