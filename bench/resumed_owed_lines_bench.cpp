// The first Deal after "Resume Saved Game" of a ten-seat Cash Game that records every hand, with
// the computer in seat 1: of a save that owes its hand-history file nothing, and of one that owes
// as much as a save may hold (the most "Resumed:" lines, and the most runs of missed hands, of
// two causes in turn, so that each is a line of its own), which that Deal writes before its hand,
// then records as written in the game database (one small transaction, once per resume).
// Each round saves the game, starts the program afresh and resumes it, untimed; the Deal alone is
// timed. The longest lists should cost the Deal no more than a millisecond or two.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>

#include "bench/bench_game_database_folder.h"
#include "bench/headless_program.h"
#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/hand_history_owed.h"
#include "core/preferences_state.h"
#include "core/saved_session_store.h"
#include "engine/between_hands/hand_history_file.h"
#include "lobby/main_screen/frmMainSignUp.h"
#include "platform/fake_clock.h"
#include "platform/forms/user_actions.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kCashGameOption = 3;

// Start-up, Play of a recorded Cash Game with the computer in seat 1, Start and one Deal.
bool PlayOneRecordedHand() {
  if (!StartProgramToMainScreen()) return false;
  MainSignUpForm& main = *frmMainSignUp;
  booUseAILogicForHumanPlay = true;
  Randomize(20261215);
  Click(main.optGameType[kCashGameOption]);
  udtPreferences.booRecordSessionHands = true;
  udtPreferences.booShowDealAnimation = false;
  udtPreferences.booNeverGoBroke = true;
  if (!Click(main.cmdPlayEvent) || !frmTable.Exists()) return false;
  return Click(frmTable->cmdStartGame) && Click(frmTable->cmdDeal);
}

// As much as a save may owe: hands 1 to the most runs missed, a run each, and the most lines of
// resumes, as a disk full since the first hand would have left them.
void OweTheMost() {
  EventRecord& e = udtEvent;
  const auto runs = static_cast<int32_t>(kMostMissedHandRuns);
  e.lngHandsDealt = runs;
  for (int32_t hand = 1; hand <= runs; ++hand) {
    e.lngHandHistoryMissedFrom.push_back(hand);
    e.lngHandHistoryMissedTo.push_back(hand);
    e.lngHandHistoryMissedErrors.push_back(hand % 2 == 0 ? EFBIG : ENOSPC);
    e.booHandHistoryMissedLimitReached.push_back(false);
  }
  e.lngHandHistoryResumedAfter.assign(kMostOwedResumeLines, runs);
  e.strHandHistoryResumedOn.assign(kMostOwedResumeLines, "2026-12-13 08:51:07");
}

void BM_FirstDealAfterResume(benchmark::State& state, bool owesTheMost) {
  const BenchGameDatabaseFolder database(
      fs::current_path() / ("velmora-owed-lines-bench-" + std::to_string(::getpid())));
  const FakeClock clock(36000);
  int64_t owedWritten = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bool ready = PlayOneRecordedHand();
    if (ready) {
      if (owesTheMost) OweTheMost();
      KeepHandHistoryLengthWithSave();
      WriteSavedSession(udtPreferences.strHumanPlayerName);
      EndHeadlessProgram();
      // The profile's settings as the launch had them: a resumed game plays with them.
      ready = StartProgramToMainScreen();
      booUseAILogicForHumanPlay = true;
      udtPreferences.booRecordSessionHands = true;
      udtPreferences.booShowDealAnimation = false;
      ready = ready && Click(frmMainSignUp->cmdResumeSavedGame) && frmTable.Exists() &&
              frmTable->Visible();
      owedWritten = static_cast<int64_t>(udtEvent.lngHandHistoryResumedAfter.size() +
                                         udtEvent.lngHandHistoryMissedFrom.size());
    }
    if (!ready) {
      state.SkipWithError(("the saved game did not resume; last box: " + LastBoxShown()).c_str());
      EndHeadlessProgram();
      break;
    }
    state.ResumeTiming();
    const bool dealt = Click(frmTable->cmdDeal);
    state.PauseTiming();
    const bool allWritten =
        udtEvent.lngHandHistoryResumedAfter.empty() && udtEvent.lngHandHistoryMissedFrom.empty();
    EndHeadlessProgram();
    state.ResumeTiming();
    if (!dealt || !allWritten) {
      state.SkipWithError("the Deal did not write what the save owed");
      break;
    }
  }
  state.counters["owed lines"] = static_cast<double>(owedWritten);
}

BENCHMARK_CAPTURE(BM_FirstDealAfterResume, NothingOwed, false)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstDealAfterResume, TheMostASaveMayOwe, true)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
