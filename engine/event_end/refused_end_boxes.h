// The boxes of an event's end the game database refused. The end is kept where the user is
// until it is recorded or the user lets it go, and each box says what letting it go costs.
#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

struct RefusedEnd {
  bool row = true;       // the end had a history row to store (else only the save to remove)
  int32_t tries = 1;     // which try this refusal answers: the first, or the user's Retry
  bool unknown = false;  // it may have gone in: the file could not be read to tell
};

// Inside a catch block, an end (a bust, a win) refused: why, what to do, the result as the
// user saw it, and what leaving without it costs, with Retry and Cancel; or OK alone where no
// retry can succeed in this run. Escape and the close box answer Retry: only a button the
// user chooses lets the result go. Returns whether the user pressed Retry.
bool AskToRetryRefusedEnd(int32_t finish, double prize, const RefusedEnd& end);

// Inside a catch block, Cash Out refused: why, what to do, then `cashOut` again; where that
// cannot succeed in this run, that `quitGame` leaves without a record. Nothing has ended.
void TellCashOutRefused(std::string_view cashOut, std::string_view quitGame, const RefusedEnd& end);

}  // namespace velmora
