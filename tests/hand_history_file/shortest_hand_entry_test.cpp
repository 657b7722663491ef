// The shortest whole hand that the hard-limit box judges by, against the hands events deal.
#include "engine/between_hands/shortest_hand_entry.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "core/table_state.h"
#include "tests/hand_history_file/hand_history_fixture.h"

namespace velmora {
namespace {

// Table 1's players who hold chips, seat by seat: those the next hand deals in.
std::vector<std::pair<int32_t, std::string>> PlayersWithChips() {
  std::vector<std::pair<int32_t, std::string>> players;
  const TableRecord& table = udtTables.at(1);
  for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    const auto s = static_cast<size_t>(seat);
    if (table.lngStacks[s] > 0) players.emplace_back(seat, table.strPlayerNames[s]);
  }
  return players;
}

// The players the hand just dealt at table 1 dealt in.
std::vector<std::pair<int32_t, std::string>> PlayersDealtIn() {
  std::vector<std::pair<int32_t, std::string>> players;
  for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    const auto s = static_cast<size_t>(seat);
    if (udtHand.lngStartingStacks[s] > 0) {
      players.emplace_back(seat, udtHand.strStartingPlayerNames[s]);
    }
  }
  return players;
}

// Before each Deal, the shortest whole hand is judged; the hand then dealt, where it dealt in
// the players and names the table had, is never shorter, and the hands decided before the flop
// come close to it (they differ by the stacks, counted at their shortest, and by who holds the
// button and the blinds). Cash games and Sit and Go's (levels rising, chips named as such,
// chairs emptied by busts) at two, six and ten seats.
TEST_F(HandHistoryFile, ShortestWholeHandIsNoLongerThanAHandDealt) {
  const struct {
    const char* type;
    int32_t seats;
  } cases[] = {{"Cash Game", 2},  {"Cash Game", 6},  {"Cash Game", 10},
               {"Sit and Go", 2}, {"Sit and Go", 6}, {"Sit and Go", 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " at " + std::to_string(c.seats) + " seats");
    ++start_.minute;
    Randomize(2727);
    udtPreferences.lngCashGameMaxPlayersPerTable = c.seats;
    udtPreferences.lngSitAndGoMaxPlayersPerTable = c.seats;
    LaunchEvent(c.type, true);
    const fs::path file = EventHandHistoryFile();
    size_t closest = std::numeric_limits<size_t>::max();
    int32_t compared = 0;
    for (int32_t deal = 0; deal < 60 && !udtEvent.booLeaveTable; ++deal) {
      const size_t shortest = ShortestLaterHandEntry().size();
      const auto players = PlayersWithChips();
      const uintmax_t before = fs::exists(file) ? fs::file_size(file) : 0;
      frmTable_cmdDeal_Click();
      ASSERT_NE(LastBoxTitle(), "Corrupted Data");
      // The first entry comes under the file's header; a table that changed is another table.
      if (before == 0 || !fs::exists(file) || PlayersDealtIn() != players) continue;
      const std::string entry = ReadFile(file).substr(before);
      if (entry.empty()) continue;
      ++compared;
      EXPECT_GE(entry.size(), shortest) << entry;
      if (entry.find("The FLOP comes") == std::string::npos) {
        closest = std::min(closest, entry.size() - std::min(entry.size(), shortest));
      }
    }
    EXPECT_GE(compared, 10);
    EXPECT_LE(closest, static_cast<size_t>(c.seats) * 6);
    frmTable.Reset();
    OpenMainScreen();
  }
}

}  // namespace
}  // namespace velmora
