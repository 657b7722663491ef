// The user's turn at table 1, seat 1.
#pragma once

namespace velmora {

// Waits for the user's action and returns once the pending action holds a word; an empty
// word is played as a fold.
void AwaitHumanDecision();

}  // namespace velmora
