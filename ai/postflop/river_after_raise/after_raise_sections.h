// The made-hand sections of the river after the seat's own bet was raised; each ends in a
// decision.
#pragma once

#include "ai/postflop/raised_frame/raised_pot_view.h"
#include "core/bet_sizing.h"

namespace velmora::after_raise {

using D = RaisedPotDecision;

void HighCard(const RaisedPotView& v, D& d);
void Overpair(const RaisedPotView& v, D& d);
void TopPair(const RaisedPotView& v, D& d);
void LowerPair(const RaisedPotView& v, D& d);
void TwoPair(const RaisedPotView& v, D& d);
void ThreeOfAKind(const RaisedPotView& v, D& d);
void Straight(const RaisedPotView& v, D& d);
void Flush(const RaisedPotView& v, D& d);
void FullHouse(const RaisedPotView& v, D& d);
void FourOfAKind(const RaisedPotView& v, D& d);
void StraightFlush(const RaisedPotView& v, D& d);

// A raise of the given size word, with its note.
void RaiseWith(const RaisedPotView& v, D& d, SizeWord size, const char* note);

}  // namespace velmora::after_raise
