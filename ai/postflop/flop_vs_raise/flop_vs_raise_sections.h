// The made-hand sections of the flop facing a bet and a raise; each ends in a decision.
#pragma once

#include "ai/postflop/raised_frame/raised_pot_view.h"
#include "core/bet_sizing.h"

namespace velmora::flop_raise {

using V = RaisedPotView;
using D = RaisedPotDecision;

void NoPair(const V& v, D& d);
void Overpair(const V& v, D& d);
void TopPair(const V& v, D& d);
void BelowTopPair(const V& v, D& d);
void TwoPair(const V& v, D& d);
void ThreeOfAKind(const V& v, D& d);
void Straight(const V& v, D& d);
void Flush(const V& v, D& d);
void FullHouseOrBetter(const V& v, D& d);

// Readings several sections share.
bool ToughOrAggressive(const V& v);
// A three-flush without the GOOD flush draw, or a high run of three without the GOOD straight
// draw.
bool UncoveredDrawBoard(const V& v);
// The user made the last raise and re-raised preflop too.
bool UserReraisedPreflop(const V& v);
// 47 / (outs + 1) at most the pot odds, exactly.
bool OutsPayTheOdds(const V& v);
// Raise: a size word, plus chips on top.
void RaisePlus(const V& v, D& d, SizeWord size, int64_t extra);

}  // namespace velmora::flop_raise
