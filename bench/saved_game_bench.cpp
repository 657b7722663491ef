// The saved game of a 400-entrant tournament (40 tables of ten, a few hands dealt): the time
// "Resume Saved Game" takes to read and check it before its question, which should stay well
// under half a second, and the time of "Save Game", which checks the game, writes it and
// reads it back.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "bench/bench_game_database_folder.h"
#include "bench/headless_program.h"
#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/saved_session_store.h"
#include "lobby/main_screen/frmMainSignUp.h"
#include "platform/fake_clock.h"
#include "platform/forms/user_actions.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"

namespace velmora {
namespace {

constexpr int32_t kTables = 40;
constexpr int32_t kHands = 5;

// Start-up to the main screen, Play of the tournament with the computer in seat 1, Start, and
// a few Deals; every box is answered with its first button, pauses pass at once.
bool PlayTournamentHands() {
  if (!StartProgramToMainScreen()) return false;
  MainSignUpForm& main = *frmMainSignUp;
  booUseAILogicForHumanPlay = true;
  Randomize(20261213);
  Click(main.optGameType[0]);
  udtPreferences.lngTournamentNumberOfTables = kTables;
  udtPreferences.lngTournamentMaxPlayersPerTable = 10;
  if (!Click(main.cmdPlayEvent) || !frmTable.Exists()) return false;
  if (!Click(frmTable->cmdStartGame)) return false;
  while (udtEvent.lngHandsDealt < kHands) {
    if (!Click(frmTable->cmdDeal)) return false;
  }
  return udtEvent.lngTotalPlayers == 10 * kTables;
}

void BM_SavedTournament(benchmark::State& state, bool resume) {
  const BenchGameDatabaseFolder folder(std::filesystem::temp_directory_path() /
                                       ("velmora-saved-game-bench-" + std::to_string(::getpid())));
  const FakeClock clock(36000);
  if (!PlayTournamentHands()) {
    state.SkipWithError(("the tournament did not start; last box: " + LastBoxShown()).c_str());
    return;
  }
  const std::string profile = udtPreferences.strHumanPlayerName;
  WriteSavedSession(profile);
  for (auto _ : state) {
    if (resume) {
      // What the question waits for: the summary, then every check of the whole save.
      const std::optional<SavedSessionSummary> saved = ReadSavedSessionSummary(profile);
      benchmark::DoNotOptimize(ReadAndCheckSavedSession(saved.value()));
    } else {
      WriteSavedSession(profile);
    }
  }
  state.counters["entrants"] = udtEvent.lngTotalPlayers;
  state.counters["items"] = ReadSavedSessionSummary(profile).value().lngItemCount;
  EndHeadlessProgram();
}

BENCHMARK_CAPTURE(BM_SavedTournament, ResumeQuestion, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SavedTournament, SaveGame, false)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
