// The boxes of an event's end the game database refused. The end is kept where the user is
// until it is recorded or the user lets it go, and each box says what letting it go costs.
#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

// Inside a catch block, an end (a bust, a win) refused: why, what to do, the result as the
// user saw it, and what leaving without it costs, with Retry and Cancel; or OK alone where no
// retry can succeed in this run. `row`: the end had a history row to store (else only the
// save to remove). Returns whether the user pressed Retry.
bool AskToRetryRefusedEnd(int32_t finish, double prize, bool row);

// Inside a catch block, Cash Out refused: why, what to do, then `cashOut` again; where that
// cannot succeed in this run, that `quitGame` leaves without a record. Nothing has ended.
void TellCashOutRefused(std::string_view cashOut, std::string_view quitGame, bool row);

}  // namespace velmora
