// Who sits where before a Deal's hands: cash-game departures, arrivals and top-ups, the
// Survivor refill and the breaking of tournament tables.
#pragma once

#include <string>

namespace velmora {

// Runs the step of udtEvent.strGameType once per Deal, before any table plays; a Sit and Go
// changes nothing. Ends quietly on a run-time error, keeping what it had changed.
void ManageSeatsBetweenHands();

// The steps one by one; each raises on a run-time error.
void CashGameDepartures();
void CashGameArrivals();
void CashGameTopUps();
void RefillSurvivorTable();
void BreakTournamentTables();

// What the Cardroom Manager says of a player leaving after losing (or winning), by a
// percentage roll 1 to 100.
const char* DepartureMessage(bool afterWinning, int32_t roll);

}  // namespace velmora
