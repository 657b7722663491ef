// Test helper shared by the table's test programs: an event of one table with every seat
// taken.
#pragma once

#include <cstdint>
#include <string>

#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

// `seats` seats at table 1 of one table, every seat named ("Hero" at seat 1), 1,500 chips
// each, in the 18th Hole on a Sapphire Blue table with the Purple Haze deck.
inline void SeatOneTableEvent(int32_t seats, const std::string& gameType) {
  udtEvent.strGameType = gameType;
  udtEvent.strCardroomName = "18th Hole";
  udtEvent.strTableColor = "Sapphire Blue";
  udtEvent.strDeckStyle = "Purple Haze";
  udtEvent.lngSeatsPerTable = seats;
  udtEvent.lngNumTables = 1;
  udtEvent.lngCurrentTable = 1;
  udtEvent.lngStartingChips = 1500;
  udtEvent.lngTotalPlayers = seats;
  udtEvent.lngPlayersRemaining = seats;
  udtTables.assign(2, TableRecord{});
  TableRecord& table = udtTables[1];
  for (int32_t seat = 1; seat <= seats; ++seat) {
    const auto s = static_cast<size_t>(seat);
    table.strPlayerNames[s] = seat == 1 ? "Hero" : "Player " + std::to_string(seat);
    table.strPersonalities[s] = seat == 1 ? "Human Player (you)" : "Tough";
    table.lngAggroGenes[s] = 50;
    table.lngStacks[s] = 1500;
  }
}

}  // namespace velmora
