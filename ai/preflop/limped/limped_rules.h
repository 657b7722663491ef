// The limped pot's rules: the special plays, the short-handed rules and the grids by seat.
#pragma once

#include <cstdint>

#include "ai/preflop/frame/preflop_grid.h"

namespace velmora::preflop {

// E: the players who have called the big blind so far in this round.
int32_t Entered();
// The limpers from position codes 6 to 8.
int32_t EarlyLimpers();
// raise[a, E + b].
Decision RaiseOverLimpers(const PreflopFrame& f, float a, int32_t b);
Decision Check();
// The user acts before the seat: the user is in the hand with a higher position code.
bool LaterThanUser(const PreflopFrame& f);
int32_t UserPosition();

// The special plays before the grids, in their order; each decides or passes on.
Decision LimpedRockRule(const PreflopFrame& f);
Decision LimperAssault(const PreflopFrame& f);
Decision AggressiveLimpedMoves(const PreflopFrame& f);
Decision LooseUserDefence(const PreflopFrame& f);
Decision LimpedDeadMoneyShortStack(const PreflopFrame& f);
Decision LimpedShortHanded(const PreflopFrame& f);

// The grids.
Decision DecideLimpedBigBlind(const PreflopFrame& f);
Decision DecideLimpedSmallBlind(const PreflopFrame& f);
Decision DecideLimpedEarly(const PreflopFrame& f);
Decision DecideLimpedMiddle(const PreflopFrame& f);
Decision DecideLimpedCutOff(const PreflopFrame& f);
Decision DecideLimpedButton(const PreflopFrame& f);

}  // namespace velmora::preflop
