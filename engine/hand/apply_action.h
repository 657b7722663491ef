// Applying a decided action to the chips, the pot and the hand's betting state.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The counts a betting round keeps while its turns are given.
struct RoundCounts {
  int32_t checks = 0;  // checks since the round's last bet or raise
  int32_t turns = 0;   // turns given, all-in seats' included
};

// Marks the seat as having put chips in this round and recounts lngPlayersEntered over the
// seats still in the hand. Ends quietly on a failure.
void MarkSeatEnteredPot(int32_t lngSeat);

// Applies "Fold", "Check", "Call", "Bet" or "Raise" of the acting seat with its amount; any
// other word changes nothing. At table 1 it also draws, sounds, delays and narrates.
void ApplyAction(const std::string& word, int32_t amount, RoundCounts& counts);

}  // namespace velmora
