// Plays the river procedures of the raised pot share, each with its own note or limit.
#pragma once

#include <cstdint>

#include "ai/postflop/raised_frame/raised_pot_frame.h"
#include "ai/postflop/raised_frame/raised_pot_view.h"

namespace velmora {

// Five of a suit on the board: anything below a flush splits at best, so it folds before the
// early all-ins. `tag` is the procedure's own.
bool FoldBelowFiveFlushBoard(RaisedPotDecision& d, const char* tag);

// A seat without aggression at the user's full table (six or more dealt in) keeps only top
// pair or better, and below two pair only while its chips in stay within `limitBB` big blinds.
bool RockFoldsBelowTopPair(const RaisedPotView& v, int64_t limitBB, const char* note,
                           RaisedPotDecision& d);

// The ending of the full houses and better: all-in on a raise that is most of a short stack,
// otherwise a raise sized by how the streets went, or all-in on a roll against a user who
// keeps calling into a big pot.
void FinishStrongHand(const RaisedPotView& v, RaisedPotDecision& d);

}  // namespace velmora
