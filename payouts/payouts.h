// Prize payouts of Tournament and Sit and Go events: the places paid with their shares of
// the prize pool, and the prize of the user's finishing place.
#pragma once

namespace velmora {

// From udtEvent.lngTotalPlayers: sets lngPlacesPaid and replaces dblPayoutFractions by
// elements 0 to lngPlacesPaid (element p the share of place p, element 0 holding 0).
// Fields beyond the largest bracket pay as the largest bracket does.
void BuildPayoutSchedule();

// The prize of place udtEvent.lngHumanFinishPlace in dollars, rounded to cents: the prize
// pool (entry fees plus rebuys and add-ons where the event allows them, each at the buy-in)
// times the place's share. A place that is not paid (0, negative, beyond lngPlacesPaid)
// wins 0. A paid place that the schedule holds no share for raises errSubscriptOutOfRange
// rather than passing off the missing schedule as a prize of $0.00.
double GetPrizeForPlace();

// The event's prize pool: every entry, rebuy and add-on costs the buy-in.
double EventPrizePool();

}  // namespace velmora
