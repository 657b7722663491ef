// The rules of the flop facing two or more raises, tried in this order until one decides.
#pragma once

#include "ai/postflop/flop_vs_multi_raise/flop_multi_raise_view.h"

namespace velmora {

// The special plays before the made-hand sections; each returns true once it decided.
bool FlopMultiRaiseSpecialPlays(const FlopMultiRaiseView& v, RaisedPotDecision& d);

// The made-hand sections; each ends with a decision. A section with a call tolerance sets it
// in its own copy of the view.
void FlopMultiRaiseNoPair(FlopMultiRaiseView v, RaisedPotDecision& d);
void FlopMultiRaiseOverpair(FlopMultiRaiseView v, RaisedPotDecision& d);
void FlopMultiRaiseTopPair(FlopMultiRaiseView v, RaisedPotDecision& d);
void FlopMultiRaiseLowerPair(const FlopMultiRaiseView& v, RaisedPotDecision& d);
void FlopMultiRaiseTwoPair(FlopMultiRaiseView v, RaisedPotDecision& d);
void FlopMultiRaiseThreeOfAKind(const FlopMultiRaiseView& v, RaisedPotDecision& d);
void FlopMultiRaiseStraight(const FlopMultiRaiseView& v, RaisedPotDecision& d);
void FlopMultiRaiseFlush(const FlopMultiRaiseView& v, RaisedPotDecision& d);
// Full house, four of a kind and straight flush.
void FlopMultiRaiseFullHouseOrBetter(const FlopMultiRaiseView& v, RaisedPotDecision& d);

}  // namespace velmora
