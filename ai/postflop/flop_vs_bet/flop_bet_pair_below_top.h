// The rule list of a pair below the top board card facing a flop bet, in two parts.
#pragma once

#include <cstdint>

#include "ai/postflop/flop_vs_bet/flop_bet_sections.h"

namespace velmora::flop_vs_bet {

// The lay-downs, the high underpair, the reads of a weak bet and the draws beside the pair.
bool PairBelowTopFirstRules(const FlopBetView& v, int32_t tolerance);
// Second pair, staying power, the silent folds and the reads of a stabbing user; false ends
// the branch with a pending Fold.
bool PairBelowTopLaterRules(const FlopBetView& v, int32_t tolerance);

}  // namespace velmora::flop_vs_bet
