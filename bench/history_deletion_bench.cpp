// The history screen's two delete commands on a Cash Game history of 20,000 sessions, as the
// user meets them: "Delete All", and "Delete Entry(s)" with some or all rows highlighted. Only
// the command is timed; filling the table and loading the view happen between the timings.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/history_bench_database.h"
#include "core/game_state.h"
#include "history/frmHistory.h"
#include "history/history_deletion.h"
#include "platform/dialog_script.h"
#include "platform/runtime.h"

namespace velmora {
namespace {

constexpr int32_t kSessions = 20000;

// The history screen on the Cash Game view with the sessions loaded and the first `highlighted`
// rows selected.
HistoryForm& OpenCashGameHistory(int32_t highlighted) {
  frmHistory.Reset();
  udtPreferences.strHumanPlayerName = "Hero";
  udtPreferences.strCurrentGameType = "Cash Game";
  frmHistory->Show(vbModeless);
  HistoryForm& form = *frmHistory;
  form.flxCashGame.SetRow(1);
  form.flxCashGame.SetRowSel(highlighted);
  return form;
}

// `deleted` is how many sessions the command must take out of the table.
void RunDeletion(benchmark::State& state, void (*command)(), int32_t highlighted, int32_t deleted) {
  ResetRuntime();
  ResetGameState();
  ScriptedDialogs dialogs;  // every box takes its first button: Yes to "Confirm Deletion"
  BenchDatabase database;
  for (auto _ : state) {
    state.PauseTiming();
    database.FillCashGameHistory(kSessions);
    OpenCashGameHistory(highlighted);
    state.ResumeTiming();
    command();
    state.PauseTiming();
    frmHistory.Reset();  // closes the window, so the next filling finds the file free
    if (database.CashGameSessions() != kSessions - deleted) {
      state.SkipWithError("the command did not delete the sessions it should have");
      break;
    }
    state.ResumeTiming();
  }
  frmHistory.Reset();
  ResetRuntime();
}

void BM_DeleteAll(benchmark::State& state) {
  RunDeletion(state, frmHistory_cmdDeleteAll_Click, 1, kSessions);
}
BENCHMARK(BM_DeleteAll)->Unit(benchmark::kMillisecond)->UseRealTime();

// The argument is the number of highlighted rows, the newest sessions at the top of the grid.
void BM_DeleteEntries(benchmark::State& state) {
  const auto highlighted = static_cast<int32_t>(state.range(0));
  RunDeletion(state, frmHistory_cmdDeleteEntry_Click, highlighted, highlighted);
}
BENCHMARK(BM_DeleteEntries)->Arg(20)->Arg(kSessions)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velmora
