// A tournament's surplus tables are broken: their players fill the empty chairs of the tables
// that stay, the first tables first, the last table giving up its players first.
#include <cstdint>

#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "engine/between_hands/newcomer_seating.h"
#include "engine/between_hands/seat_changes.h"
#include "engine/between_hands/seat_clearing.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

int32_t TablesNeeded() {
  const int32_t remaining = udtEvent.lngPlayersRemaining;
  const int32_t seats = udtEvent.lngSeatsPerTable;
  if (remaining > seats) return remaining / seats + (remaining % seats > 0 ? 1 : 0);
  MsgBox("Congratulations, you made the final table!", vbOKOnly, "Tournament Director");
  return 1;
}

// The lowest seat holding chips on the highest table beyond the needed ones; false when those
// tables are all empty.
bool FindDonor(int32_t needed, int32_t& donorTable, int32_t& donorSeat) {
  for (int32_t u = udtEvent.lngNumTables; u > needed; --u) {
    const TableRecord& table = udtTables.at(static_cast<size_t>(u));
    for (int32_t k = 1; k <= udtEvent.lngSeatsPerTable; ++k) {
      if (table.lngStacks.at(static_cast<size_t>(k)) > 0) {
        donorTable = u;
        donorSeat = k;
        return true;
      }
    }
  }
  return false;
}

void MovePlayer(int32_t fromTable, int32_t fromSeat, int32_t toTable, int32_t toSeat) {
  TableRecord& from = udtTables.at(static_cast<size_t>(fromTable));
  TableRecord& to = udtTables.at(static_cast<size_t>(toTable));
  const auto f = static_cast<size_t>(fromSeat);
  const auto t = static_cast<size_t>(toSeat);
  to.strPlayerNames.at(t) = from.strPlayerNames.at(f);
  to.strPersonalities[t] = from.strPersonalities[f];
  to.lngStacks[t] = from.lngStacks[f];
  to.lngAggroGenes[t] = from.lngAggroGenes[f];
  to.lngUnusedSeatValues[t] = from.lngUnusedSeatValues[f];
  ClearSeat(from, fromSeat);
}

void WelcomeAtTableOne(int32_t seat, bool finalTable) {
  ShowNewcomerLabels(seat, "###,###,###,##0");
  if (!finalTable && !udtPreferences.booAdviseWhenSeatsFilled) return;
  MsgBox("Please welcome " + udtTables.at(1).strPlayerNames.at(static_cast<size_t>(seat)) +
             " to the table." + vbCrLf + "He/she will be filling Seat #" + Format(seat, "##0") +
             ".",
         vbOKOnly, "New Player");
}

// Fills the empty chairs of tables 1 to `needed` until the tables beyond them are empty.
void FillTablesThatStay(int32_t needed) {
  for (int32_t j = 1; j <= needed; ++j) {
    for (int32_t i = 1; i <= udtEvent.lngSeatsPerTable; ++i) {
      if (udtTables.at(static_cast<size_t>(j)).lngStacks.at(static_cast<size_t>(i)) != 0) {
        continue;
      }
      int32_t donorTable = 0;
      int32_t donorSeat = 0;
      if (!FindDonor(needed, donorTable, donorSeat)) return;
      MovePlayer(donorTable, donorSeat, j, i);
      if (j == 1) WelcomeAtTableOne(i, needed == 1);
    }
  }
}

}  // namespace

void BreakTournamentTables() {
  if (udtEvent.lngNumTables < 2) return;
  const int32_t needed = TablesNeeded();
  if (!udtEvent.booRebalanceTables && needed >= udtEvent.lngNumTables) return;
  udtEvent.booRebalanceTables = false;
  FillTablesThatStay(needed);
  // The table count only ever falls.
  if (needed < udtEvent.lngNumTables) udtEvent.lngNumTables = needed;
}

}  // namespace velmora
