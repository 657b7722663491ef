#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "payouts/payouts.h"
#include "platform/runtime.h"

namespace velmora {

// Summed in doubles, so a large field at a large buy-in never overflows 32 bits.
double EventPrizePool() {
  const double buyIn = udtEvent.lngBuyIn;
  double pool = static_cast<double>(udtEvent.lngTotalPlayers) * buyIn;
  if (udtEvent.booRebuysAllowed) {
    pool += (static_cast<double>(udtEvent.lngAIRebuys) + udtHumanProfile.lngHumanRebuys) * buyIn;
  }
  if (udtEvent.booAddOnAllowed) {
    pool += (static_cast<double>(udtEvent.lngAIAddOns) + udtHumanProfile.lngHumanAddOns) * buyIn;
  }
  return pool;
}

double GetPrizeForPlace() {
  const int32_t place = udtEvent.lngHumanFinishPlace;
  if (place < 1 || place > udtEvent.lngPlacesPaid) return 0.0;
  if (static_cast<size_t>(place) >= udtEvent.dblPayoutFractions.size()) {
    throw RuntimeError(errSubscriptOutOfRange,
                       "The payout schedule holds no share for place " + CStr(place) + ".");
  }
  const double rawPrize =
      EventPrizePool() * udtEvent.dblPayoutFractions[static_cast<size_t>(place)];
  // Through the cents text, so 2160 x 0.07 comes back as exactly 151.2.
  return Val(Format(rawPrize, "#########.#0"));
}

}  // namespace velmora
