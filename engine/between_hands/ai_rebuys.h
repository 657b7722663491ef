// Chips bought by the players of a rebuy tournament: computer players' rebuys during the
// rebuy period, and the add-on for everyone at its end.
#pragma once

namespace velmora {

// Computer players holding no more than the starting chips may buy them again (50 %,
// "Dead Money" 25 %). Ends quietly on a run-time error, keeping the purchases made.
void ProcessAIRebuys();

// Offers the user the add-on and lets every computer player buy it (90 %, "Dead Money" 50 %);
// closes with the count of computer players' add-ons. Ends quietly on a run-time error.
void OfferTournamentAddOns();

}  // namespace velmora
