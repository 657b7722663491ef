// The hand engine with the computer on every seat: hands per second at a silent ten-seat
// table (any table but the user's), and the time of one Deal of a 100-table tournament.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "engine/hand/deal_driver.h"
#include "platform/fake_clock.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"

namespace velmora {
namespace {

constexpr int32_t kSeats = 10;
constexpr int32_t kChips = 10000;

void SeatEvent(int32_t tables) {
  ResetGameState();
  booUseAILogicForHumanPlay = true;
  udtEvent.strGameType = "Tournament";
  udtEvent.strDeckStyle = "Purple Haze";
  udtEvent.lngNumTables = tables;
  udtEvent.lngSeatsPerTable = kSeats;
  udtEvent.lngBlindLevel = 1;
  udtEvent.lngSmallBlind = 50;
  udtEvent.lngBigBlind = 100;
  udtEvent.lngHandsDealt = 1;
  udtEvent.lngPlayersRemaining = tables * kSeats;
  udtPreferences.booNeverGoBroke = true;  // the user's seat plays every Deal
  for (int32_t s = 1; s <= kSeats; ++s) udtEvent.lngSeatChairs[static_cast<size_t>(s)] = s;
  udtTables.assign(static_cast<size_t>(tables) + 1, TableRecord{});
  for (int32_t t = 1; t <= tables; ++t) {
    TableRecord& table = udtTables[static_cast<size_t>(t)];
    for (int32_t s = 1; s <= kSeats; ++s) {
      table.strPlayerNames[static_cast<size_t>(s)] = "Player " + std::to_string(s);
      table.strPersonalities[static_cast<size_t>(s)] = "Tough";
      table.lngStacks[static_cast<size_t>(s)] = kChips;
    }
    table.lngButtonSeat = 1;
  }
}

// Every hand starts from full stacks, so each is dealt to ten and no stack grows without end.
void RefillTable(int32_t tableNumber) {
  TableRecord& table = udtTables[static_cast<size_t>(tableNumber)];
  for (int32_t s = 1; s <= kSeats; ++s) {
    table.lngStacks[static_cast<size_t>(s)] = kChips;
    table.strPlayerNames[static_cast<size_t>(s)] = "Player " + std::to_string(s);
  }
}

void BM_SilentTableHands(benchmark::State& state) {
  ResetRuntime();
  Randomize(1);
  SeatEvent(2);
  for (auto _ : state) {
    RefillTable(2);
    PlayTableHand(2);
    ++udtEvent.lngHandsDealt;
  }
  state.counters["hands/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SilentTableHands);

void BM_HundredTableDeal(benchmark::State& state) {
  ResetRuntime();
  Randomize(2);
  frmTable.Reset();
  const FakeClock clock(36000);  // the user's table is paced by pauses; they pass at once here
  SeatEvent(100);
  for (auto _ : state) {
    state.PauseTiming();
    for (int32_t t = 1; t <= 100; ++t) RefillTable(t);
    // Every table full again: no table is broken before the hands.
    udtEvent.lngNumTables = 100;
    udtEvent.lngPlayersRemaining = 100 * kSeats;
    udtEvent.booRebalanceTables = false;
    state.ResumeTiming();
    frmTable_cmdDeal_Click();
  }
  frmTable.Reset();
}
BENCHMARK(BM_HundredTableDeal)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
