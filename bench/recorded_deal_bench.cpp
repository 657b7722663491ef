// What "Record every hand I play" adds to a Deal of a ten-seat Cash Game, through the table's
// Deal button, with the computer in seat 1: recording off, recording on, and recording on with
// the event saved. Each runs on a fresh game database and on one of about 110 MB (60,000
// archived hands): a recorded Deal of a saved event should cost within a millisecond of one
// that was never saved, whatever the size of the database. Every case plays the same 300 hands
// from the same seed. Beside them, Quit Game of such a saved event on the large database: what
// the user waits for between the click and the main screen.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "bench/bench_game_database_folder.h"
#include "bench/headless_program.h"
#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/game_database.h"
#include "core/preferences_state.h"
#include "core/saved_session_store.h"
#include "lobby/main_screen/frmMainSignUp.h"
#include "platform/fake_clock.h"
#include "platform/forms/user_actions.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kDeals = 300;
constexpr int32_t kArchivedHands = 60000;
constexpr int32_t kCashGameOption = 3;

enum class Recording { kOff, kOn, kOnAndSaved };

// On the disk the game would use, as the user's database is.
fs::path BenchFolder(const char* name) {
  return fs::current_path() / (std::string(name) + "-" + std::to_string(::getpid()));
}

// A game database with `kArchivedHands` archived hands of about 1,400 bytes each, made once
// and copied for every case that wants it; taken away at the end of the run.
class LargeDatabase {
 public:
  LargeDatabase() : folder_(BenchFolder("velmora-large-database")) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    SetGameDatabasePath(File());
    EnsureGameDatabase();
    SQLite::Database db(File().string(), SQLite::OPEN_READWRITE);
    SQLite::Transaction transaction(db);
    SQLite::Statement insert(db, "INSERT INTO \"Hand Archive\" (HandDataText) VALUES (?)");
    std::string hand;
    for (int32_t line = 0; hand.size() < 1400; ++line) {
      hand += "Seat " + std::to_string(line % 10 + 1) + ": Player " + std::to_string(line) +
              " calls 1,200 and shows Ah Kd for a pair of aces.\r\n";
    }
    for (int32_t n = 0; n < kArchivedHands; ++n) {
      insert.bind(1, std::to_string(n) + hand);
      insert.exec();
      insert.reset();
    }
    transaction.commit();
    SetGameDatabasePath({});
  }
  ~LargeDatabase() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  LargeDatabase(const LargeDatabase&) = delete;
  LargeDatabase& operator=(const LargeDatabase&) = delete;

  fs::path File() const { return folder_ / kGameDatabaseFileName; }

  static const LargeDatabase& Instance() {
    static const LargeDatabase database;
    return database;
  }

 private:
  fs::path folder_;
};

// Start-up to the main screen, Play of a Cash Game with the computer in seat 1 (never broke,
// so the session never ends), Start; every box is answered with its first button.
bool LaunchCashGame(bool record) {
  if (!StartProgramToMainScreen()) return false;
  MainSignUpForm& main = *frmMainSignUp;
  booUseAILogicForHumanPlay = true;
  Randomize(20261214);
  Click(main.optGameType[kCashGameOption]);
  udtPreferences.booRecordSessionHands = record;
  udtPreferences.booShowDealAnimation = false;
  udtPreferences.booNeverGoBroke = true;
  if (!Click(main.cmdPlayEvent) || !frmTable.Exists()) return false;
  return Click(frmTable->cmdStartGame);
}

void BM_RecordedDeal(benchmark::State& state, bool large, Recording recording) {
  // Made before the case's own folder becomes the game database's place.
  const fs::path largeFile = large ? LargeDatabase::Instance().File() : fs::path();
  const BenchGameDatabaseFolder database(BenchFolder("velmora-recorded-deal-bench"));
  if (large) fs::copy_file(largeFile, GameDatabasePath());
  const FakeClock clock(36000);
  if (!LaunchCashGame(recording != Recording::kOff)) {
    state.SkipWithError(("the cash game did not start; last box: " + LastBoxShown()).c_str());
    return;
  }
  if (recording == Recording::kOnAndSaved) WriteSavedSession(udtPreferences.strHumanPlayerName);
  for (auto _ : state) {
    if (!Click(frmTable->cmdDeal) || udtEvent.booLeaveTable) {
      state.SkipWithError(("the session ended; last box: " + LastBoxShown()).c_str());
      break;
    }
  }
  state.counters["hands dealt"] = udtEvent.lngHandsDealt;
  state.counters["database MB"] =
      static_cast<double>(fs::file_size(GameDatabasePath())) / (1024.0 * 1024.0);
  EndHeadlessProgram();
}

// Each round launches the Cash Game, saves it, deals three hands and opens the menu, untimed;
// then Quit Game is timed, up to the main screen shown.
void BM_QuitGame(benchmark::State& state) {
  const fs::path largeFile = LargeDatabase::Instance().File();
  const BenchGameDatabaseFolder database(BenchFolder("velmora-quit-game-bench"));
  fs::copy_file(largeFile, GameDatabasePath());
  const FakeClock clock(36000);
  for (auto _ : state) {
    state.PauseTiming();
    bool ready = LaunchCashGame(true);
    if (ready) {
      WriteSavedSession(udtPreferences.strHumanPlayerName);
      for (int32_t deal = 0; deal < 3 && ready; ++deal) ready = Click(frmTable->cmdDeal);
      ready = ready && Click(frmTable->cmdShowGameOptions);
    }
    if (!ready) {
      state.SkipWithError(("the cash game did not start; last box: " + LastBoxShown()).c_str());
      EndHeadlessProgram();
      break;
    }
    state.ResumeTiming();
    const bool quit = Click(frmTable->cmdQuit) && frmMainSignUp->Visible();
    state.PauseTiming();
    EndHeadlessProgram();
    state.ResumeTiming();
    if (!quit) {
      state.SkipWithError(
          ("Quit Game did not reach the main screen; last box: " + LastBoxShown()).c_str());
      break;
    }
  }
  state.counters["database MB"] =
      static_cast<double>(fs::file_size(GameDatabasePath())) / (1024.0 * 1024.0);
}

BENCHMARK(BM_QuitGame)
    ->Name("ArchiveOf60000Hands_QuitGameOfASavedEvent")
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

#define RECORDED_DEAL(name, large, recording)                \
  BENCHMARK_CAPTURE(BM_RecordedDeal, name, large, recording) \
      ->Iterations(kDeals)                                   \
      ->Unit(benchmark::kMillisecond)

RECORDED_DEAL(FreshDatabase_RecordingOff, false, Recording::kOff);
RECORDED_DEAL(FreshDatabase_Recorded, false, Recording::kOn);
RECORDED_DEAL(FreshDatabase_RecordedAndSaved, false, Recording::kOnAndSaved);
RECORDED_DEAL(ArchiveOf60000Hands_RecordingOff, true, Recording::kOff);
RECORDED_DEAL(ArchiveOf60000Hands_Recorded, true, Recording::kOn);
RECORDED_DEAL(ArchiveOf60000Hands_RecordedAndSaved, true, Recording::kOnAndSaved);

}  // namespace
}  // namespace velmora
