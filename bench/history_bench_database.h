// A game database of its own for the history benchmarks, beside the benchmark on the disk the
// game would use, with a Cash Game history of the player "Hero" written straight into it.
#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "bench/bench_game_database_folder.h"
#include "core/game_database.h"

namespace velmora {

class BenchDatabase {
 public:
  BenchDatabase()
      : folder_(std::filesystem::current_path() / ("velmora-bench-" + std::to_string(::getpid()))) {
    EnsureGameDatabase();
  }
  BenchDatabase(const BenchDatabase&) = delete;
  BenchDatabase& operator=(const BenchDatabase&) = delete;

  // Empties the Cash Game history and stores `count` sessions of the active player. Every
  // `unreadableEvery`-th session (none for 0) holds a buy-in past a Long, so the history shows
  // it in red by its ID.
  void FillCashGameHistory(int32_t count, int32_t unreadableEvery = 0) const {
    SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READWRITE);
    SQLite::Transaction transaction(db);
    db.exec("DELETE FROM \"History-CashGame\"");
    SQLite::Statement insert(
        db,
        "INSERT INTO \"History-CashGame\" (PlayerName, Date, BuyIn, TableSize, RakeOn, AnteSize, "
        "SBSize, BBSize, DeadMoneyPercentile, NumHandsPlayed, SessionLengthInHands, Cashout) "
        "VALUES ('Hero', '2026-03-04 00:00:00', ?, 10, -1, 0, 5, 10, 0.35, 30, 120, ?)");
    for (int32_t n = 0; n < count; ++n) {
      const bool unreadable = unreadableEvery > 0 && n % unreadableEvery == unreadableEvery - 1;
      insert.bind(1, unreadable ? int64_t{3000000000} : int64_t{1000});
      insert.bind(2, 500 + n % 1000);
      insert.exec();
      insert.reset();
    }
    transaction.commit();
  }

  int64_t CashGameSessions() const {
    SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READONLY);
    return db.execAndGet("SELECT count(*) FROM \"History-CashGame\"").getInt64();
  }

 private:
  BenchGameDatabaseFolder folder_;
};

}  // namespace velmora
