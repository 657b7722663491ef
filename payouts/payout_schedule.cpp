#include "core/event_state.h"
#include "payouts/payout_brackets.h"
#include "payouts/payouts.h"

namespace velmora {

void BuildPayoutSchedule() {
  const PayoutBracket& bracket = PayoutBracketFor(udtEvent.lngTotalPlayers);
  udtEvent.lngPlacesPaid = bracket.lngPlacesPaid;
  // A fresh array, so no share of an earlier, larger field survives.
  udtEvent.dblPayoutFractions.assign(static_cast<size_t>(bracket.lngPlacesPaid) + 1, 0.0);
  for (const PayoutShareRun& run : bracket.runs) {
    for (int32_t place = run.lngFirstPlace; place <= run.lngLastPlace; ++place) {
      udtEvent.dblPayoutFractions[static_cast<size_t>(place)] = run.dblShare;
    }
  }
}

}  // namespace velmora
