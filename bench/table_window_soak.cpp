// A soak run of the table window, not a test: the program as a user starts it, with the Qt
// renderer on the offscreen platform, a ten-seat cash game launched from the main screen with
// "AI Seat 1" on, and 1,000 hands dealt by the seat's own timer. It reports the resident
// memory and the heap in use at hand 100 and at hand 1,000 and what the window holds then
// (widgets, Qt objects, result rows), so what grows with the hands shows; stderr follows the
// memory every 100 hands. Time is a test clock that moves in 10 ms
// steps whenever the window system is idle, ticking the forms' armed timers as it goes, so
// the flying cards land by their own timers and a hand takes no real seconds of pauses.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bench/bench_game_database_folder.h"
#include "bench/first_button_answers.h"
#include "bench/offscreen_application.h"
#include "core/game_database.h"
#include "core/game_state.h"
#include "lobby/main_screen/frmMainSignUp.h"
#include "lobby/main_screen/main_screen.h"
#include "lobby/startup/frmSplashscreen.h"
#include "lobby/startup/startup_main.h"
#include "platform/forms/forms.h"
#include "platform/forms/user_actions.h"
#include "platform/qt/form_renderer.h"
#include "platform/qt/form_window.h"
#include "platform/qt/picture_provider.h"
#include "platform/qt/pictures/pictures.h"
#include "platform/qt/qt_seams.h"
#include "platform/qt/qt_sound_sink.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/table_window.h"

namespace velmora {
namespace {

constexpr int32_t kHands = 1000;
constexpr int32_t kFirstLook = 100;
constexpr int32_t kTickMilliseconds = 10;
constexpr int32_t kCashGameOption = 3;

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

// Test time for the Qt waits: when the window system is idle the wait asks the clock to move
// towards its deadline; it moves one tick and runs the timers of every loaded form that are
// due, as their QTimers would in real time. A hand takes about a minute of this time, so the
// run passes many midnights, where Timer() goes back to 0 as it does in the program.
class TickingClock {
 public:
  TickingClock() {
    SetClock([this] { return Now(); }, [this](double deadline) { MoveTowards(deadline); });
  }
  ~TickingClock() { SetClock(nullptr); }
  TickingClock(const TickingClock&) = delete;
  TickingClock& operator=(const TickingClock&) = delete;

 private:
  static constexpr double kStart = 36000;
  static constexpr double kSecondsPerDay = 86400;

  double Now() const { return std::fmod(kStart + elapsed_, kSecondsPerDay); }

  void MoveTowards(double deadline) {
    double left = deadline - Now();
    if (left < -kSecondsPerDay / 2) left += kSecondsPerDay;
    elapsed_ += std::clamp(left, 0.0, kTickMilliseconds / 1000.0);
    std::map<uint64_t, int32_t> armed;
    for (Form* form : AllForms()) {
      if (!form->Loaded()) continue;
      for (Control* control : form->Controls()) {
        if (control->Kind() != ControlKind::Timer) continue;
        auto& timer = static_cast<TimerControl&>(*control);
        if (!timer.Enabled || timer.Interval <= 0) continue;
        int32_t& waited = armed[timer.Serial()];
        waited = waited_[timer.Serial()] + kTickMilliseconds;
        if (waited < timer.Interval) continue;
        waited = 0;
        FormRenderer::Instance().FireTimer(timer);
      }
    }
    waited_.swap(armed);
  }

  double elapsed_ = 0;
  std::map<uint64_t, int32_t> waited_;
};

// Start-up, the splash made way for the main screen, the developer mode and "AI Seat 1"
// switched on by their keys, then Play of a ten-seat cash game and Start at the table.
bool OpenCashTableWithTheComputerInSeatOne() {
  AnswerEveryBoxWithItsFirstButton();
  Main();
  while (Tick(frmSplashscreen->timerSplashscreenSelfErase)) {
  }
  MainSignUpForm& main = *frmMainSignUp;
  if (!main.Visible()) return false;
  PressKey(main, kDeveloperModeKey, vbCtrlMask | vbShiftMask);
  PressKey(main, kAISeatOneKey, vbCtrlMask | vbShiftMask);
  Click(main.optGameType[kCashGameOption]);
  udtPreferences.lngCashGameMaxPlayersPerTable = 10;
  Randomize(20261213);
  if (!Click(main.cmdPlayEvent) || !frmTable.Exists() || !booUseAILogicForHumanPlay) return false;
  bool started = false;
  // Through the renderer, as a click on the window would come, which syncs it afterwards.
  FormRenderer::Instance().Deliver([&] { started = Click(frmTable->cmdStartGame); });
  return started;
}

// What the C heap holds in use: the part of the resident memory that the program keeps, as
// against pages the allocator has not given back.
double HeapMegabytes() {
  return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

struct WindowCount {
  double residentMegabytes = 0;
  double heapMegabytes = 0;
  double widgets = 0;
  double objects = 0;
  double resultRows = 0;
};

WindowCount CountWindow() {
  WindowCount count;
  count.residentMegabytes = ResidentMegabytes();
  count.heapMegabytes = HeapMegabytes();
  if (FormWindow* window = FormRenderer::Instance().WindowFor(*frmTable)) {
    count.widgets = static_cast<double>(window->findChildren<QWidget*>().size());
    count.objects = static_cast<double>(window->findChildren<QObject*>().size());
  }
  count.resultRows = frmTable->flxResultSummaryDisplay.Rows();
  return count;
}

void BM_TableWindowThousandHands(benchmark::State& state) {
  QApplication& app = OffscreenApplication("table_window_soak");
  for (auto _ : state) {
    ResetRuntime();
    ResetGameState();
    const BenchGameDatabaseFolder folder(std::filesystem::temp_directory_path() /
                                         ("velmora-table-soak-" + std::to_string(::getpid())));
    const TickingClock clock;
    InstallQtSeams();
    // An 800 x 600 screen, which the program does not advise changing.
    Screen.Width = 800 * Screen.TwipsPerPixelX;
    Screen.Height = 600 * Screen.TwipsPerPixelY;
    InstallQtSoundSink();
    AddPictureProvider(PicturePixmap);
    if (!OpenCashTableWithTheComputerInSeatOne()) {
      const std::string why = "the cash table did not open; last box: " + LastBoxShown();
      state.SkipWithError(why.c_str());
      return;
    }
    // The seat's own timer deals the hands, as in the program; between hands the dealer does
    // not wait for its half second. The dealer is armed only while the main loop idles: a
    // timer due at every turn of a hand's waits would keep them from ever idling, and idle
    // waits are what move the test clock.
    WindowCount first, last;
    int32_t reported = 0;
    QTimer dealer;
    dealer.setSingleShot(true);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &dealer, [&] {
                       if (!DealIsRunning()) dealer.start(0);
                     });
    QObject::connect(&dealer, &QTimer::timeout, [&] {
      const int32_t hands = udtEvent.lngHandsDealt;
      if (hands % 100 == 0 && hands != reported) {
        reported = hands;
        std::fprintf(stderr, "hand %d: %.1f MB resident, %.1f MB heap in use\n", hands,
                     ResidentMegabytes(), HeapMegabytes());
      }
      if (hands >= kFirstLook && first.residentMegabytes == 0) first = CountWindow();
      if (hands >= kHands) {
        last = CountWindow();
        QObject::disconnect(QAbstractEventDispatcher::instance(), nullptr, &dealer, nullptr);
        QCoreApplication::exit(0);  // quit() would first close the windows, which asks
        return;
      }
      TableForm& table = *frmTable;
      if (table.cmdDeal.Enabled)
        FormRenderer::Instance().FireTimer(table.timerHeroAndroidSittingIn);
    });
    app.exec();
    state.counters["MB_at_hand_100"] = first.residentMegabytes;
    state.counters["MB_at_hand_1000"] = last.residentMegabytes;
    state.counters["KB_per_hand"] =
        (last.residentMegabytes - first.residentMegabytes) * 1024 / (kHands - kFirstLook);
    state.counters["heap_MB_100"] = first.heapMegabytes;
    state.counters["heap_MB_1000"] = last.heapMegabytes;
    state.counters["widgets_100"] = first.widgets;
    state.counters["widgets_1000"] = last.widgets;
    state.counters["objects_100"] = first.objects;
    state.counters["objects_1000"] = last.objects;
    state.counters["result_rows_100"] = first.resultRows;
    state.counters["result_rows_1000"] = last.resultRows;
    frmTable.Reset();
    frmMainSignUp.Reset();
    frmSplashscreen.Reset();
    ClearPictureProviders();
  }
}
BENCHMARK(BM_TableWindowThousandHands)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora
