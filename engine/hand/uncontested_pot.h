// The pot of a hand that everybody but one player folded.
#pragma once

#include <cstdint>

namespace velmora {

// Pays the pot to the one seat left, after the cash-game rake (taken only once the flop was
// dealt and only when the called part of the pot exceeds 10); lowers lngPot by the rake. At
// table 1 it also narrates, draws the chips, may show the winner's cards and adds a result
// row. Ends quietly on a failure.
void AwardUncontestedPot(int32_t& lngPot);

}  // namespace velmora
