#include "table/commands/leaderboard_box.h"

#include <exception>

#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"
#include "engine/hand/deal_driver.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/model/table_definition.h"
#include "table/view/help_text_box.h"

namespace velmora {

namespace {

const std::string kLeaderboardHelp =
    "In single table events, displays the current top three players in chip position at the "
    "table. In multi-table events displays the current top three players in chip position from "
    "all tables." +
    vbCrLf + vbCrLf +
    "Left-click 'Leaderboard' and hold down the mouse button to see additional current event "
    "data such as total chips in play, the average stack size, and how your stack compares.";

struct ChipsInPlay {
  int64_t chips = 0;
  int64_t holders = 0;  // the divisor of the average
};

// A tournament counts every stack bought: the entrants', every rebuy's and add-on's, in 64
// bits so no event overflows it; other events count the chips at the user's table.
ChipsInPlay CountChipsInPlay() {
  const EventRecord& e = udtEvent;
  const HumanProfileRecord& h = udtHumanProfile;
  ChipsInPlay count;
  if (e.strGameType == "Sit and Go" || e.strGameType == "Tournament") {
    const int64_t stack = e.lngStartingChips;
    count.chips = stack * e.lngTotalPlayers;
    if (e.booRebuysAllowed) count.chips += (int64_t{h.lngHumanRebuys} + e.lngAIRebuys) * stack;
    if (e.booAddOnAllowed) count.chips += (int64_t{h.lngHumanAddOns} + e.lngAIAddOns) * stack;
    count.holders = e.lngPlayersRemaining;
    return count;
  }
  const TableRecord& table = udtTables.at(1);
  for (int32_t seat = 1; seat <= e.lngSeatsPerTable; ++seat) {
    const auto s = static_cast<size_t>(seat);
    const int32_t chips =
        e.booHandInProgress ? udtHand.lngStartingStacks.at(s) : table.lngStacks.at(s);
    if (chips < 1) continue;
    count.chips += chips;
    ++count.holders;
  }
  return count;
}

// The players dealt in at the user's table, whose antes the "M" factor counts. While table 1
// plays, and in a one-table event, the hand record holds its hand; between the hands of
// several tables it holds the last table's, so table 1's last hand is asked, or, when the
// event has counted none since it was started or resumed, table 1's players with chips.
int32_t PlayersDealtInAtTableOne() {
  if (udtEvent.lngCurrentTable == 1) return udtHand.lngPlayersDealtIn;
  if (const TableOneHandRecord* hand = CountedTableOneHand()) return hand->lngPlayersDealtIn;
  int32_t players = 0;
  for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    if (udtTables.at(1).lngStacks.at(static_cast<size_t>(seat)) > 0) ++players;
  }
  return players;
}

}  // namespace

std::string LeaderboardDataText() {
  const EventRecord& e = udtEvent;
  const bool tournament = e.strGameType == "Sit and Go" || e.strGameType == "Tournament";
  const char* whole = tournament ? "###,###,###,###" : "$###,###,###,###";
  const char* stackPattern = tournament ? "###,###,###,##0" : "$###,###,###,##0";
  const ChipsInPlay inPlay = CountChipsInPlay();
  const auto chips = static_cast<double>(inPlay.chips);
  const double average = Round(chips / static_cast<double>(inPlay.holders));
  const double stack = udtTables.at(1).lngStacks[1];
  const double forcedBets = static_cast<double>(e.lngSmallBlind) + e.lngBigBlind +
                            static_cast<double>(PlayersDealtInAtTableOne()) * e.lngAnte;
  // The pot has no ratio to a stack of nothing (the user all-in).
  const bool potToStack = e.lngCurrentTable == 1 && e.booHandInProgress && stack > 0;
  return " Chips in Play: " + Format(chips, whole) + vbCrLf +
         " Ave Chipstack: " + Format(average, whole) + vbCrLf +
         " Your Chipstack: " + Format(stack, stackPattern) + vbCrLf +
         " Overall Share: " + Format(stack / chips, "###.0#######%") + vbCrLf + " " +
         std::string(39, '-') + vbCrLf +
         " Stack multiple of BB: " + Format(stack / e.lngBigBlind, "###.0x") + vbCrLf +
         " Stack 'M' factor: " + Format(stack / forcedBets, "###.0m") + vbCrLf +
         " Pot to Stack: " + (potToStack ? Format(udtHand.lngPot / stack, "###.0#%") : "---");
}

void frmTable_fraLeaderboard_MouseDown(int32_t button, int32_t, float, float) {
  if (button == vbRightButton) {
    ShowTableHelpText(128, 30, 305, kLeaderboardHelp);
    return;
  }
  if (button != vbLeftButton) return;
  try {
    TextBox& box = frmTable->txtLeaderboardData;
    box.Text = LeaderboardDataText();
    box.Move(5, 345);
    box.Enabled = true;
    box.Visible = true;
  } catch (const std::exception&) {
  }
}

void frmTable_fraLeaderboard_MouseUp(int32_t button, int32_t, float, float) {
  if (button == vbLeftButton) HideAndDisable(frmTable->txtLeaderboardData);
  if (button == vbRightButton) HideTableHelpText();
}

}  // namespace velmora
