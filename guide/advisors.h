// The two advisors of the starting hand guide: each walks its rule groups to one outcome
// and shows it in the guide box.
#pragma once

#include <cstdint>

#include "guide/advice_rows.h"

namespace velmora {

// The outcome the advisor's rules reach for these facts, without showing it.
AdviceOutcome SuitedAdvice(const GuideFacts& facts);
AdviceOutcome OffsuitAdvice(const GuideFacts& facts);

// The pot odds come in whole hundredths (3.33 is 333). Any error on the way shows the
// guide's error look instead of advice.
void AdviseSuitedStartingHand(int32_t lngEntrants, int32_t lngLimpers, int32_t lngAmountToCall,
                              int64_t potOddsHundredths);
void AdviseOffsuitStartingHand(int32_t lngEntrants, int32_t lngLimpers, int32_t lngAmountToCall,
                               int64_t potOddsHundredths);

}  // namespace velmora
