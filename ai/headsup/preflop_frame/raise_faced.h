// The raise a heads-up preflop procedure answers: its size, the unit the answer raises by,
// whether its maker is all-in, and the user's habits with raises. Whether the user made it is
// the reading's `humanHoldsLead`.
#pragma once

#include <cstdint>

#include "ai/common/decimal_compare.h"
#include "ai/headsup/preflop_frame/preflop_terms.h"

namespace velmora {

// How each procedure reads the raise it faces.
struct RaiseReading {
  // The raise unit is the current bet, at least this many big blinds; 0: one more than the
  // preflop raises so far.
  int32_t unitBigBlinds;
  // When the stack does not cover the call: true reads the last raise, at most the stack;
  // false reads the stack.
  bool shortReadsLastRaise;
};
// One raise, limped or not: a unit of at least two big blinds; a reraise: three.
inline constexpr RaiseReading kOneRaiseReading{2, false};
inline constexpr RaiseReading kReraiseReading{3, false};
// Three or more raises: a unit of one big blind more than the raises so far, and a short stack
// still reads the last raise while it covers it.
inline constexpr RaiseReading kMultiRaiseReading{0, true};

struct RaiseFaced {
  int64_t chips = 0;         // the raise in chips (`dblRaiseInBB` x BB), 0 with nothing to call
  int64_t unit = 0;          // a raise unit (`lngRaiseUnit`)
  bool raiserAllIn = false;  // the last aggressor has no chips behind
  double weakOversizedRatio = 0;  // the user's oversized open raises below king-queen
  double weakAllInRatio = 0;      // the user's preflop all-ins below king-queen

  // The raise against k big blinds, exactly.
  bool Above(Decimal k) const;
  bool AtMost(Decimal k) const { return !Above(k); }
  bool Below(Decimal k) const;
};

// Read with the terms of the same decision.
RaiseFaced ReadRaiseFaced(const HeadsUpPreflopTerms& t, const RaiseReading& reading);

// The to-call plus Round(Rnd x a + b) raise units.
int64_t UnitRaise(const HeadsUpPreflopTerms& t, const RaiseFaced& r, float a, float b);

}  // namespace velmora
