// The checks a saved game must pass hold for every save the program itself takes: in each game
// type, over many hands with rebuys and add-ons, buy-backs, Never-Go-Broke credits, the rake,
// players leaving and arriving and survivors refilled, the state after every Deal is one the
// checks accept, and the last one is saved and resumed through the store.
#include <functional>
#include <ostream>
#include <string>

#include "core/saved_fields.h"
#include "core/saved_session_state.h"
#include "core/saved_session_store.h"
#include "tests/save_game/save_fixture.h"

namespace velmora {
namespace {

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

class GenuineSavesTest : public SaveGameTest, public ::testing::WithParamInterface<ChecksCase> {};

TEST_P(GenuineSavesTest, PassTheChecksAfterEveryDeal) {
  const ChecksCase& c = GetParam();
  setUpProfile = c.profile;
  ASSERT_NO_FATAL_FAILURE(StartProgram(c.seed));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(c.option));
  const std::string profile = udtPreferences.strHumanPlayerName;
  int32_t checked = 0;
  while (!EventOver() && udtEvent.lngHandsDealt < c.hands && !HasFailure()) {
    ASSERT_TRUE(Click(frmTable->cmdDeal));
    if (EventOver()) break;
    try {
      RestoreSessionItems(CaptureSessionItems(), profile);
    } catch (const SavedItemError& e) {
      FAIL() << "after hand " << udtEvent.lngHandsDealt << ": " << e.what();
    }
    ++checked;
  }
  EXPECT_GE(checked, 20);
  EXPECT_TRUE(c.happened()) << c.name;
  if (EventOver()) return;
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));
  ASSERT_NO_FATAL_FAILURE(RestartProgram(c.seed + 1));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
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
                   31, [] { return udtHumanProfile.lngHumanCreditedChips > 0; }},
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

}  // namespace
}  // namespace velmora
