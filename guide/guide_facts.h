// What the advisors read of the hand, gathered once per request. Chip amounts stay whole
// numbers and are compared with multiples of the big blind exactly; the hand's code and the
// pot odds are whole hundredths (14.13 is 1413, a pair of aces 11400, pot odds 3.33 are 333).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ai/common/decimal_compare.h"
#include "core/lookup_records.h"

namespace velmora {

// A two-card code as its key: Code("14.1") is 1410, Code("114") is 11400.
consteval int64_t Code(std::string_view text) {
  return InHundredths(Dec(text));
}

struct GuideFacts {
  // The values the guide entry passes on.
  int32_t entrants = 0;
  int32_t limpers = 0;
  int64_t toCall = 0;  // capped at the stack
  int64_t oddsH = 0;   // pot odds in hundredths; 0 with nothing to call
  // The user's hand and seat.
  int64_t stack = 0;
  int64_t bb = 1;
  int64_t code = 0;      // key of the two-card code
  int32_t high = 0;      // rank of hole card 1
  int32_t low = 0;       // rank of hole card 2
  int32_t position = 0;  // 1 the button, 2 the cut-off, ...
  std::string marker;    // "SB", "BB" or ""
  int64_t roundChips = 0;
  int64_t handTotal = 0;
  // The starting-hand row of the hand, with the columns of its suitedness.
  int32_t handClass = 0;
  std::string rowName;
  int32_t rowPositions = 0;
  int64_t ratingH = 0;  // the row's rating in hundredths
  bool strong = false;
  bool premium = false;
  bool speculative = false;
  bool dominated = false;
  bool marginal = false;
  // The betting so far.
  int32_t raises = 0;
  int32_t raisesThisRound = 0;
  int64_t raiseSize = 0;
  int32_t raiseCallers = 0;
  int32_t raiserPosition = 0;
  std::string raiserMarker;
  int64_t raiserStack = 0;
  int32_t earlyLimpers = 0;
  bool raiseFromEarly = false;
  int32_t level = 0;
  int64_t ante = 0;

  // chips against k big blinds, exactly.
  bool AtMostBB(int64_t chips, Decimal k) const { return CompareTimes(chips, k, bb) <= 0; }
  bool AboveBB(int64_t chips, Decimal k) const { return CompareTimes(chips, k, bb) > 0; }
  bool BelowBB(int64_t chips, Decimal k) const { return CompareTimes(chips, k, bb) < 0; }
  bool StackAtMost(Decimal k) const { return AtMostBB(stack, k); }
  bool RaiseAtMost(Decimal k) const { return AtMostBB(raiseSize, k); }
  bool RaiseAbove(Decimal k) const { return AboveBB(raiseSize, k); }
  // The pot odds reach the row's rating.
  bool OddsSuffice() const { return oddsH >= ratingH; }
  // After calling, the user still holds more chips than the raiser has behind.
  bool Covers() const { return stack - toCall > raiserStack; }
  bool DominatedEarly() const { return dominated && raiseFromEarly; }
  int32_t Gap() const { return high - low; }
  // The row's name reads as two adjacent digits (98 to 32); a letter reads 0.
  bool NameDigitsAdjacent() const;
  bool Pair() const { return code > Code("100"); }
};

// Reads the facts for the suited or the offsuit columns of the hand's row.
GuideFacts ReadGuideFacts(bool suited, int32_t lngEntrants, int32_t lngLimpers,
                          int32_t lngAmountToCall, int64_t potOddsHundredths);

}  // namespace velmora
