// A saved game goes on exactly as the uninterrupted one would have: for each game type, N
// hands, Save Game and leave, a restart with every piece of state reset and another seed,
// Resume Saved Game, then 50 more hands, Deal for Deal identical to a run that never stopped
// (the narration, the running notes, and the chips and names at every table).
#include <ostream>
#include <vector>

#include "core/saved_session_store.h"
#include "tests/save_game/save_fixture.h"

namespace velmora {
namespace {

constexpr int32_t kHandsAfterResume = 50;

// What a case must also show, so that it tests what it is named after.
enum class Shows {
  Nothing,
  TablesBrokenBeforeSave,
  RebuysAfterResume,
  BuyBackAfterResume,
  EndAfterResume
};

struct ResumeCase {
  const char* name;
  int32_t option;  // the main screen's game type
  int32_t handsBeforeSave;
  std::function<void(PreferencesRecord&)> profile;
  uint64_t seed;
  Shows shows = Shows::Nothing;
};

void PrintTo(const ResumeCase& c, std::ostream* os) {
  *os << c.name;
}

const char* HistoryTable(int32_t option) {
  static const char* const tables[] = {"History-Tournament", "History-SitAndGo", "History-Survivor",
                                       "History-CashGame"};
  return tables[option];
}

class ResumeDeterminismTest : public SaveGameTest,
                              public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumeDeterminismTest, ResumedGameGoesOnAsTheUninterruptedOne) {
  const ResumeCase& c = GetParam();
  setUpProfile = c.profile;
  const int32_t total = c.handsBeforeSave + kHandsAfterResume;

  ASSERT_NO_FATAL_FAILURE(StartProgram(c.seed));
  const int32_t rowsAtStart = HistoryRows(HistoryTable(c.option));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(c.option));
  const int32_t tablesAtStart = udtEvent.lngNumTables;
  Play(c.handsBeforeSave);
  const std::string atSave = Snapshot();
  const std::vector<std::string> uninterrupted = Play(total);
  const bool endedUninterrupted = EventOver();
  const int32_t rowsUninterrupted = HistoryRows(HistoryTable(c.option));

  ASSERT_NO_FATAL_FAILURE(RestartProgram(c.seed));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(c.option));
  Play(c.handsBeforeSave);
  ASSERT_FALSE(EventOver()) << "the event must still run at the save";
  EXPECT_EQ(Snapshot(), atSave);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));
  const int32_t rowsAtSave = HistoryRows(HistoryTable(c.option));
  const int32_t tablesAtSave = udtEvent.lngNumTables;
  const int32_t buyInAtSave = udtEvent.lngBuyIn;
  const int32_t purchasesAtSave = udtEvent.lngAIRebuys + udtEvent.lngAIAddOns;

  ASSERT_NO_FATAL_FAILURE(RestartProgram(c.seed + 1000));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  EXPECT_FALSE(frmTable->cmdStartGame.Visible);
  EXPECT_TRUE(frmTable->cmdDeal.Enabled);
  EXPECT_EQ(udtEvent.lngHandsDealt, c.handsBeforeSave);
  const std::vector<std::string> resumed = Play(total);

  ASSERT_EQ(resumed.size(), uninterrupted.size());
  EXPECT_GT(resumed.size(), 0u);
  for (size_t i = 0; i < resumed.size(); ++i) {
    ASSERT_EQ(resumed[i], uninterrupted[i])
        << "Deal " << c.handsBeforeSave + 1 + i << " after resuming";
  }
  EXPECT_EQ(EventOver(), endedUninterrupted);
  // An event that ended wrote its one history row, as the uninterrupted one did, and took
  // the save with it; one still running keeps the save.
  EXPECT_EQ(HistoryRows(HistoryTable(c.option)) - rowsAtSave, rowsUninterrupted - rowsAtStart);
  const auto saved = ReadSavedSessionSummary(udtPreferences.strHumanPlayerName);
  EXPECT_EQ(saved.has_value(), !EventOver());
  switch (c.shows) {
    case Shows::Nothing:
      break;
    case Shows::TablesBrokenBeforeSave:
      EXPECT_LT(tablesAtSave, tablesAtStart);
      break;
    case Shows::RebuysAfterResume:
      EXPECT_LT(c.handsBeforeSave, 60);
      EXPECT_GT(udtEvent.lngAIRebuys + udtEvent.lngAIAddOns, purchasesAtSave);
      break;
    case Shows::BuyBackAfterResume:
      EXPECT_GT(udtEvent.lngBuyIn, buyInAtSave);
      break;
    case Shows::EndAfterResume:
      EXPECT_TRUE(EventOver());
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryGameType, ResumeDeterminismTest,
    ::testing::Values(
        ResumeCase{"Tournament", 0, 12, nullptr, 7}, ResumeCase{"SitAndGo", 1, 15, nullptr, 11},
        ResumeCase{"Survivor", 2, 15, nullptr, 13}, ResumeCase{"CashGame", 3, 15, nullptr, 17},
        // Tables broken before the save: a short-stacked field of three tables.
        ResumeCase{"TournamentWithBrokenTables", 0, 40, SmallTournament, 19,
                   Shows::TablesBrokenBeforeSave},
        // The same field played on to its end after the resume.
        ResumeCase{"TournamentEndingAfterResume", 0, 30, SmallTournament, 19,
                   Shows::EndAfterResume},
        // Inside the rebuy period: the computer players' rebuys at hands 30 to 60 and their
        // add-ons at 60 come after the resume.
        ResumeCase{"RebuyTournament", 0, 20,
                   [](PreferencesRecord& p) {
                     p.booTournamentRebuysAllowed = true;
                     p.booTournamentAddonAllowed = true;
                     p.lngTournamentNumberOfTables = 2;
                   },
                   23, Shows::RebuysAfterResume},
        // Short stacks against big blinds: the user busts and buys back in.
        ResumeCase{"CashGameWithBuyBack", 3, 15,
                   [](PreferencesRecord& p) { p.lngCashGameStartingChipStacks = 200; }, 29,
                   Shows::BuyBackAfterResume}),
    [](const ::testing::TestParamInfo<ResumeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
