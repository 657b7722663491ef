// "View History" on a Cash Game history of 20,000 sessions, 100 of them unreadable, as the user
// waits for it: the screen's opening (rows read, sorted, coloured, the statistics), once on the
// form model alone and once through the Qt renderer (offscreen) until the window has painted.
// Filling the table and closing the window happen between the timings.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <cstdint>

#include "bench/history_bench_database.h"
#include "bench/offscreen_application.h"
#include "core/game_state.h"
#include "history/frmHistory.h"
#include "platform/qt/form_renderer.h"
#include "platform/qt/qt_seams.h"
#include "platform/runtime.h"

namespace velmora {
namespace {

constexpr int32_t kSessions = 20000;
constexpr int32_t kUnreadableEvery = 200;  // 100 of the 20,000

void ChooseCashGame() {
  frmHistory.Reset();
  udtPreferences.strHumanPlayerName = "Hero";
  udtPreferences.strCurrentGameType = "Cash Game";
}

bool ShowsEverySession() {
  const HistoryForm& form = *frmHistory;
  return form.flxCashGame.Rows() == kSessions + 1 &&
         form.lngCashGameUnreadableCount == kSessions / kUnreadableEvery &&
         form.lblUnreadableRecords.Visible;
}

// `open` opens the screen; `close` takes it away again, untimed.
template <class Open, class Close>
void RunOpening(benchmark::State& state, Open open, Close close) {
  BenchDatabase database;
  database.FillCashGameHistory(kSessions, kUnreadableEvery);
  for (auto _ : state) {
    state.PauseTiming();
    ChooseCashGame();
    state.ResumeTiming();
    open();
    state.PauseTiming();
    const bool shown = ShowsEverySession();
    close();
    if (!shown) {
      state.SkipWithError("the history did not show every session");
      break;
    }
    state.ResumeTiming();
  }
}

void BM_OpenHistoryModel(benchmark::State& state) {
  ResetRuntime();
  ResetGameState();
  RunOpening(
      state, [] { frmHistory->Show(vbModeless); }, [] { frmHistory.Reset(); });
  ResetRuntime();
}
BENCHMARK(BM_OpenHistoryModel)->Unit(benchmark::kMillisecond)->UseRealTime();

// Until the window stands on the (offscreen) screen, painted, and the window system has nothing
// left to do, as the modal loop runs it: events, then the forms brought in step.
void OpenOnScreen() {
  frmHistory->Show(vbModeless);
  QEventLoop loop;
  do {
    FormRenderer::Instance().SyncAll();
  } while (loop.processEvents(QEventLoop::AllEvents));
}

void CloseOnScreen() {
  frmHistory->Unload();
  DoEvents();
  frmHistory.Reset();
}

void BM_OpenHistoryOnScreen(benchmark::State& state) {
  OffscreenApplication("history_opening_bench");
  ResetRuntime();
  ResetGameState();
  InstallQtSeams();
  RunOpening(state, OpenOnScreen, CloseOnScreen);
  ResetRuntime();
}
BENCHMARK(BM_OpenHistoryOnScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velmora
