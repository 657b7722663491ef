// The big blind's answer to the button's raise in a heads-up hand, in three rule groups: the
// short stacks, lay-downs and large raises; the reads of the user; the default grids. Each
// group returns true once a rule has decided.
#pragma once

#include <cstdint>

#include "ai/common/decimal_compare.h"
#include "ai/headsup/preflop_frame/preflop_terms.h"
#include "ai/preflop/reraised_frame/closing_block.h"

namespace velmora {

// What the answer to a raise reads besides the heads-up preflop terms.
struct RaiseFaced {
  int64_t chips = 0;              // the raise in chips: the last raise, or the stack when short
  double bigBlinds = 0;           // the same in big blinds (`dblRaiseInBB`), 0 with nothing to call
  int64_t unit = 0;               // a raise unit: the current bet, at least two big blinds
  bool humanRaised = false;       // table 1, the user made the raise being answered
  bool raiserAllIn = false;       // the last aggressor has no chips behind
  double weakOversizedRatio = 0;  // the user's oversized open raises below king-queen
  double weakAllInRatio = 0;      // the user's preflop all-ins below king-queen

  // The raise against k big blinds, exactly.
  bool Above(Decimal k) const;
  bool AtMost(Decimal k) const { return !Above(k); }
  bool Below(Decimal k) const;
};

RaiseFaced ReadRaiseFaced();

// The to-call plus Round(Rnd x a + b) raise units.
int64_t UnitRaise(const HeadsUpPreflopTerms& t, const RaiseFaced& r, float a, float b);

// Short stacks, lay-downs and large raises. `goOn` is set when a pair of eights or nines facing a
// large raise of the user passed the oversized-raiser move and goes on to the reads.
bool ShortStacksLayDownsAndLargeRaises(DraftDecision& d, const HeadsUpPreflopTerms& t,
                                       const RaiseFaced& r);
// Reads of the raiser and the routing to the grids; false when the default grid is to decide.
bool ReadsOfTheRaiser(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r);
// The closing grids: the default grid, the large-raise remainder and the Dead Money grid.
void DefaultGrid(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r);
void LargeRaiseRemainder(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r);
void DeadMoneyGrid(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r);
// The pass over a pending "Fold".
void PassOverPendingFold(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r);

}  // namespace velmora
