// The sections of the river first action, tried in this order until one acts.
#pragma once

#include "ai/postflop/river_first_action/river_view.h"

namespace velmora {

// Each returns true when it set an action.
bool FiveFlushBoard(const RiverView& v);
bool CheckAndCallPlans(const RiverView& v);
bool ForcedRiverBet(const RiverView& v);
bool BluffingTheCallPlans(const RiverView& v);
bool LowStraightBoard(const RiverView& v);
bool BluffsAgainstLoneHuman(const RiverView& v);
bool ShortHandedPlay(const RiverView& v);

// The made-hand grid by category; a branch with no rule list for the seat's personality
// leaves the word empty, which the exit block turns into a check.
bool HighCard(const RiverView& v);
bool Overpair(const RiverView& v);
bool TopPair(const RiverView& v);
bool LowerPair(const RiverView& v);
bool TwoPair(const RiverView& v);
bool SetOrTrips(const RiverView& v);
bool Straight(const RiverView& v);
bool Flush(const RiverView& v);
bool FullHouse(const RiverView& v);
bool FourOfAKind(const RiverView& v);
bool StraightFlush(const RiverView& v);

}  // namespace velmora
