/*
 * Empties a chair's record fields and frees a roster nickname. ClearSeat erases the name, so a
 * caller needs to read the name for ReleaseNickname before calling ClearSeat.
 */
#include "engine/between_hands/seat_clearing.h"

#include "core/lookup_state.h"

namespace velmora {

void ClearSeat(TableRecord& table, int32_t seat) {
  const auto s = static_cast<size_t>(seat);
  table.strPlayerNames.at(s).clear();
  table.strPersonalities.at(s).clear();
  table.lngStacks.at(s) = 0;
  table.lngAggroGenes.at(s) = 0;
  table.lngUnusedSeatValues.at(s) = 0;
}

void ReleaseNickname(const std::string& name) {
  // Index 0 is skipped, and only the first matching entry is freed.
  for (size_t i = 1; i < udtNicknames.size(); ++i) {
    if (udtNicknames[i].strNickname == name) {
      udtNicknames[i].booInUse = false;
      return;
    }
  }
}

}  // namespace velmora
