#include "engine/between_hands/seat_changes.h"

#include <exception>

#include "core/event_state.h"

namespace velmora {

void ManageSeatsBetweenHands() {
  try {
    const std::string& type = udtEvent.strGameType;
    if (type == "Tournament") {
      BreakTournamentTables();
    } else if (type == "Survivor") {
      RefillSurvivorTable();
    } else if (type == "Cash Game") {
      CashGameDepartures();
      CashGameArrivals();
      CashGameTopUps();
    }
  } catch (const std::exception&) {
    // Seats stay as far as they were changed; the hands are dealt to them.
  }
}

}  // namespace velmora
