// The verdicts on the user's habits shown in the statistics tooltips.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// On the share of hands played at a table of `seats` seats (2 to 10); "" for another size.
std::string HandsPlayedVerdict(int32_t seats, double share);

// The folded-best-hand tooltip once the verdicts apply: a sentence on never folding the best
// hand by flops seen, or the share of flops with its verdict.
std::string FoldedBestHandTip(int32_t folded, int32_t flopsSeen);

// On the share of key spots in which the user bet or raised.
std::string AggressionVerdict(double share);

}  // namespace velmora
