// The leaderboard's "M" factor between the hands of a several-table event counts the antes of
// the players at the user's table. An event resumed after another one was played in the same
// run to the same hand number counts its own table 1, never the other event's.
#include "core/event_state.h"
#include "core/table_state.h"
#include "platform/forms/user_actions.h"
#include "table/commands/leaderboard_box.h"
#include "tests/save_game/save_fixture.h"

namespace velmora {
namespace {

std::string MFactorLine() {
  const std::string text = LeaderboardDataText();
  const size_t at = text.find(" Stack 'M' factor: ");
  return at == std::string::npos ? "" : text.substr(at, text.find("\r\n", at) - at);
}

void TwoTablesOf(int32_t seats, PreferencesRecord& p) {
  p.lngTournamentNumberOfTables = 2;
  p.lngTournamentMaxPlayersPerTable = seats;
}

class ResumedTableOneHandTest : public SaveGameTest {};

TEST_F(ResumedTableOneHandTest, AResumedEventCountsItsOwnTableOne) {
  setUpProfile = [](PreferencesRecord& p) { TwoTablesOf(10, p); };
  ASSERT_NO_FATAL_FAILURE(StartProgram(91));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(kTournament));
  Play(1);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));

  // Another event of six-seat tables, played to the same hand and left without saving.
  setUpProfile = [](PreferencesRecord& p) { TwoTablesOf(6, p); };
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(kTournament));
  Play(1);
  ASSERT_EQ(udtEvent.lngHandsDealt, 1);
  TableForm& other = *frmTable;
  ASSERT_TRUE(Click(other.cmdShowGameOptions));
  dialogs_->Answer(vbYes);
  ASSERT_TRUE(Click(other.cmdQuit));
  ASSERT_TRUE(other.WasUnloaded());

  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  ASSERT_EQ(udtEvent.lngHandsDealt, 1);
  ASSERT_EQ(udtEvent.lngCurrentTable, 2);
  int32_t players = 0;
  for (size_t seat = 1; seat <= 10; ++seat) players += udtTables[1].lngStacks[seat] > 0 ? 1 : 0;
  ASSERT_EQ(players, 10);
  // Stakes with an ante, so that the count of players shows in the factor.
  udtEvent.lngSmallBlind = 75;
  udtEvent.lngBigBlind = 150;
  udtEvent.lngAnte = 10;
  udtTables[1].lngStacks[1] = 5000;
  EXPECT_EQ(MFactorLine(), " Stack 'M' factor: 15.4m");  // 5,000 / (75 + 150 + 10 x 10)
}

}  // namespace
}  // namespace velmora
