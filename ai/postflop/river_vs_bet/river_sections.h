// The sections of the river facing a bet, tried in order until one decides or sends the seat
// to the pending-fold pass.
#pragma once

#include "ai/postflop/river_vs_bet/river_view.h"

namespace velmora::river {

// The special plays and the plans, before any hand section.
Step SpecialPlays(const RiverView& v);
// Below two pair with at most four dealt in; kGoOn hands over to the hand's own section.
Step ShortHanded(const RiverView& v);

Step HighCard(const RiverView& v);
Step TopPair(const RiverView& v);
Step Overpair(const RiverView& v);
Step LowerPair(const RiverView& v);
Step TwoPair(const RiverView& v);
Step ThreeOfAKind(const RiverView& v);
Step Straight(const RiverView& v);
Step Flush(const RiverView& v);
Step FullHouse(const RiverView& v);
Step FourOfAKind(const RiverView& v);
Step StraightFlush(const RiverView& v);

// A fold that may still become a call or a raise at table 1.
void PendingFoldPass(const RiverView& v);
// The barrel call and the microbet checks on a fold, then the engine's word and amount.
void ExitRiverVsBet(const RiverView& v);

}  // namespace velmora::river
