// What the flop and the turn read alike when the seat holds only high card.
#pragma once

#include "ai/headsup/facing_raise_frame/raise_play.h"

namespace velmora {

// The high-card tolerance in big blinds: the below-top-pair tolerance, half the outs (halves
// to even) and four more.
double HighCardTolerance(const RaisePlay& play);

// The semi-bluff push out of position against the user's raise, covering him in a tournament
// with a pot of 20 big blinds, a GOOD draw or a gutshot with two overcards, once he has raised
// at least once with less than top pair. A roll within his light-raise ratio pushes, as does any
// roll with an overcard or for "Aggressive"; otherwise good odds, a high ratio, or two
// overcards at pot odds of 2.4 call, and anything else goes on to the next rule.
bool SemiBluffPush(RaisePlay& play, const char* note);

// High card on a dangerous board: only a radical bluff keeps it, at a skilled user (skill 2 or
// more) who raised after a checked flop, raises light more than 20 % of the time, with 40 big
// blinds and more than the pot behind, out of position, on a roll within his light-raise
// ratio; anything else folds.
bool RadicalBluffOrFold(RaisePlay& play, const char* note);

}  // namespace velmora
