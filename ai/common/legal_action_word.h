// The last step after every situation procedure: the pending word made one the engine can play
// for the chips to call. It never follows the special checks, whose empty word means "no
// decision".
#pragma once

#include <cstdint>

#include "core/card_records.h"

namespace velmora {

// With nothing to call, "Fold", the empty word or a "Call" of 0 becomes "Check" 0. With chips
// to call, "Check" becomes "Fold" 0, and a "Bet", "Raise" or "Call" of a positive amount at or
// below the to-call becomes "Call" of that amount. Returns whether the action changed.
bool MakeActionWordLegal(NamedAmountRecord& action, int64_t fullToCall);

}  // namespace velmora
