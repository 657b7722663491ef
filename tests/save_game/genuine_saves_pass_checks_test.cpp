// The checks a saved game must pass hold for every save the program itself takes: in each game
// type, over many hands with rebuys and add-ons, buy-backs, Never-Go-Broke credits, the rake,
// players leaving and arriving and survivors refilled, and with the developer's computer in
// seat 1, the state before the first Deal and after every Deal is one the checks accept, and
// the last one is saved, the program restarted and the game resumed.
#include <cerrno>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "core/saved_fields.h"
#include "core/saved_session_state.h"
#include "core/saved_session_store.h"
#include "engine/between_hands/whole_text_append.h"
#include "tests/save_game/save_fixture.h"

namespace velmora {
namespace {

class CheckedPlayTest : public SaveGameTest {
 protected:
  // Runs the checks on the state before the first Deal and after every Deal, until `hands`
  // have been dealt or the event is over; returns how many states passed.
  int32_t PlayCheckingEveryDeal(int32_t hands) {
    const std::string profile = udtPreferences.strHumanPlayerName;
    int32_t checked = 0;
    while (!EventOver() && !HasFailure()) {
      try {
        RestoreSessionItems(CaptureSessionItems(), profile);
      } catch (const SavedItemError& e) {
        ADD_FAILURE() << "after hand " << udtEvent.lngHandsDealt << ": " << e.what();
        break;
      }
      ++checked;
      if (udtEvent.lngHandsDealt >= hands) break;
      EXPECT_TRUE(Click(frmTable->cmdDeal));
    }
    return checked;
  }

  // "Save Game", leaving the table; the program started again; "Resume Saved Game"; a Deal.
  void SaveRestartAndResume(uint64_t seed) {
    const int32_t hands = udtEvent.lngHandsDealt;
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));
    ASSERT_NO_FATAL_FAILURE(RestartProgram(seed + 1));
    ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
    EXPECT_EQ(udtEvent.lngHandsDealt, hands);
    EXPECT_TRUE(Click(frmTable->cmdDeal));
    EXPECT_EQ(udtEvent.lngHandsDealt, hands + 1);
  }
};

struct ChecksCase {
  const char* name;
  int32_t option;  // the main screen's game type
  int32_t hands;
  std::function<void(PreferencesRecord&)> profile;
  uint64_t seed;
  // What the event went through, so that the case covers what it is named after.
  std::function<bool()> happened;
};

void PrintTo(const ChecksCase& c, std::ostream* os) {
  *os << c.name;
}

class GenuineSavesTest : public CheckedPlayTest,
                         public ::testing::WithParamInterface<ChecksCase> {};

TEST_P(GenuineSavesTest, PassTheChecksAfterEveryDeal) {
  const ChecksCase& c = GetParam();
  setUpProfile = c.profile;
  ASSERT_NO_FATAL_FAILURE(StartProgram(c.seed));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(c.option));
  EXPECT_GE(PlayCheckingEveryDeal(c.hands), 20);
  EXPECT_TRUE(c.happened()) << c.name;
  if (EventOver() || HasFailure()) return;
  ASSERT_NO_FATAL_FAILURE(SaveRestartAndResume(c.seed));
}

INSTANTIATE_TEST_SUITE_P(
    EveryGameType, GenuineSavesTest,
    ::testing::Values(
        ChecksCase{"TournamentBreakingTables", 0, 120, SmallTournament, 19,
                   [] { return udtEvent.lngNumTables < 3; }},
        ChecksCase{"RebuysAndAddOns", 0, 80,
                   [](PreferencesRecord& p) {
                     p.booTournamentRebuysAllowed = true;
                     p.booTournamentAddonAllowed = true;
                     p.lngTournamentNumberOfTables = 2;
                   },
                   23, [] { return udtEvent.lngAIRebuys > 0 && udtEvent.lngAIAddOns > 0; }},
        ChecksCase{"SitAndGoNeverGoBroke", 1, 200,
                   [](PreferencesRecord& p) {
                     p.booNeverGoBroke = true;
                     p.lngSitAndGoStartingChipStacks = 300;
                     p.lngSitAndGoHandsPerBlindLevel = 4;
                   },
                   31,
                   [] {
                     return udtEvent.lngChipsPutInPlay >
                            int64_t{udtEvent.lngTotalPlayers} * udtEvent.lngStartingChips;
                   }},
        ChecksCase{"SurvivorRefills", 2, 150,
                   [](PreferencesRecord& p) { p.lngSurvivorStartingChipStacks = 300; }, 13,
                   [] { return udtEvent.lngAIKillsAtTable > 0; }},
        ChecksCase{"CashGameRakeAndBuyBacks", 3, 150,
                   [](PreferencesRecord& p) {
                     p.lngCashGameStartingChipStacks = 200;
                     p.lngCashGameRakeThePot = -1;
                   },
                   29, [] { return udtEvent.lngBuyIn > udtEvent.lngStartingChips; }},
        ChecksCase{"CashGameNeverGoBroke", 3, 150,
                   [](PreferencesRecord& p) {
                     p.lngCashGameStartingChipStacks = 200;
                     p.booNeverGoBroke = true;
                   },
                   37, [] { return udtEvent.lngBuyIn > udtEvent.lngStartingChips; }}),
    [](const ::testing::TestParamInfo<ChecksCase>& info) { return std::string(info.param.name); });

// Two small rebuy tournaments a seed: every seat is first given a computer, which may draw a
// starting rebuy, before the user takes seat 1 at the starting stack; the user's own starting
// rebuy is answered Yes on even seeds and No on odd ones. Deep stacks and slow levels keep the
// field in play past the add-ons of hand 60.
class RebuyTournamentSavesTest : public CheckedPlayTest,
                                 public ::testing::WithParamInterface<uint64_t> {};

TEST_P(RebuyTournamentSavesTest, PassTheChecksPastTheAddOns) {
  const uint64_t seed = GetParam();
  setUpProfile = [](PreferencesRecord& p) {
    p.booTournamentRebuysAllowed = true;
    p.booTournamentAddonAllowed = true;
    p.lngTournamentNumberOfTables = 2;
    p.lngTournamentMaxPlayersPerTable = 4;
    p.lngTournamentStartingChipStacks = 4000;
    p.lngTournamentHandsPerBlindLevel = 40;
  };
  ASSERT_NO_FATAL_FAILURE(StartProgram(seed));
  dialogs_->Answer(seed % 2 == 0 ? vbYes : vbNo);
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(0));
  EXPECT_EQ(udtHumanProfile.lngHumanRebuys, seed % 2 == 0 ? 1 : 0);
  PlayCheckingEveryDeal(62);
  ASSERT_FALSE(EventOver());
  EXPECT_GT(udtEvent.lngAIAddOns, 0);
  ASSERT_NO_FATAL_FAILURE(SaveRestartAndResume(seed));
}

INSTANTIATE_TEST_SUITE_P(ThirtySeeds, RebuyTournamentSavesTest, ::testing::Range<uint64_t>(1, 31),
                         [](const ::testing::TestParamInfo<uint64_t>& info) {
                           return "Seed" + std::to_string(info.param);
                         });

// A disk that fills and frees as the hands go, with every hand recorded: the hands the file
// lacks, which the save takes with it, pass the checks after every Deal in every game type, and
// the game saved with them resumes.
class FillingDiskSavesTest : public CheckedPlayTest,
                             public ::testing::WithParamInterface<std::tuple<int32_t, uint64_t>> {
 protected:
  void TearDown() override {
    SetAppendRoomCalls({});
    CheckedPlayTest::TearDown();
  }
};

TEST_P(FillingDiskSavesTest, PassTheChecksWithTheHandsTheFileLacks) {
  const auto [option, seed] = GetParam();
  setUpProfile = [](PreferencesRecord& p) {
    p.booRecordSessionHands = true;
    p.lngSurvivorStartingChipStacks = 300;
    p.lngCashGameStartingChipStacks = 200;
  };
  // No room for hands 3 to 5 of every ten, the file-size limit for hand 8.
  SetAppendRoomCalls({.reserve =
                          [](int, off_t, off_t) {
                            const int32_t hand = udtEvent.lngHandsDealt % 10;
                            errno = hand == 8 ? EFBIG : ENOSPC;
                            return (hand >= 3 && hand <= 5) || hand == 8 ? -1 : 0;
                          },
                      .roomReported = nullptr});
  ASSERT_NO_FATAL_FAILURE(StartProgram(seed));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(option));
  EXPECT_GE(PlayCheckingEveryDeal(44), 10);
  if (EventOver() || HasFailure()) return;
  EXPECT_FALSE(udtEvent.lngHandHistoryMissedFrom.empty()) << "hands 43 and 44 are still missing";
  ASSERT_NO_FATAL_FAILURE(SaveRestartAndResume(seed));
  if (EventOver() || HasFailure()) return;
  // Hand 45 had no room, so the file still lacks the resume's line, which the next save takes
  // with it. Saved with the clock put back a year and resumed again, the game owes two such
  // lines, the later one of the earlier date, and passes before and after the Deal that writes
  // them.
  EXPECT_EQ(udtEvent.lngHandHistoryResumedAfter.size(), 1u);
  SetDateSource([] { return DateValue{2025, 12, 14, 9, 30, 0}; });
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));
  ASSERT_NO_FATAL_FAILURE(RestartProgram(seed + 10));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  EXPECT_EQ(udtEvent.lngHandHistoryResumedAfter.size(), 2u);
  EXPECT_GE(PlayCheckingEveryDeal(udtEvent.lngHandsDealt + 2), 2);
  EXPECT_TRUE(udtEvent.lngHandHistoryResumedAfter.empty()) << "hand 46 had room for the lines";
}

INSTANTIATE_TEST_SUITE_P(EveryGameTypeThreeSeeds, FillingDiskSavesTest,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3),
                                            ::testing::Values(3, 41, 77)),
                         [](const ::testing::TestParamInfo<std::tuple<int32_t, uint64_t>>& info) {
                           return "Option" + std::to_string(std::get<0>(info.param)) + "Seed" +
                                  std::to_string(std::get<1>(info.param));
                         });

// The developer's "AI Seat 1": the computer plays seat 1 from the seating on, with its
// bankroll of 1,000,000 chips.
struct DevelopersSeatCase {
  const char* name;
  int32_t option;
  std::function<void(PreferencesRecord&)> profile;
};

void PrintTo(const DevelopersSeatCase& c, std::ostream* os) {
  *os << c.name;
}

class DevelopersSeatOneSavesTest : public CheckedPlayTest,
                                   public ::testing::WithParamInterface<DevelopersSeatCase> {};

TEST_P(DevelopersSeatOneSavesTest, PassTheChecks) {
  const DevelopersSeatCase& c = GetParam();
  setUpProfile = c.profile;
  ASSERT_NO_FATAL_FAILURE(StartProgram(53));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(c.option, true));
  EXPECT_EQ(udtTables.at(1).lngStacks[1], 1000000);
  EXPECT_GE(PlayCheckingEveryDeal(30), 10);
  if (EventOver() || HasFailure()) return;
  ASSERT_NO_FATAL_FAILURE(SaveRestartAndResume(53));
}

INSTANTIATE_TEST_SUITE_P(EveryGameType, DevelopersSeatOneSavesTest,
                         ::testing::Values(DevelopersSeatCase{"Tournament", 0, SmallTournament},
                                           DevelopersSeatCase{"SitAndGo", 1, nullptr},
                                           DevelopersSeatCase{"Survivor", 2, nullptr},
                                           DevelopersSeatCase{"CashGame", 3, nullptr}),
                         [](const ::testing::TestParamInfo<DevelopersSeatCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace velmora
