// The microbet checks that end a facing-a-bet decision on the flop and the turn: a Fold facing
// a small bet into a large pot may still become a call, or a raise of four times the call.
#pragma once

#include <cstdint>

namespace velmora {

// Acts only on a pending "Fold" of a seat with more than 12 big blinds behind, pot odds above
// 8 and (a pair or better, or a lone opponent). Without a pair against the user's bet it raises
// four times the call; otherwise it calls when the pot odds are high enough for the hand.
void RunMicrobetChecks(int32_t stackInBigBlinds, int64_t potOddsHundredths, int64_t toCall,
                       bool humanHoldsLead);

}  // namespace velmora
