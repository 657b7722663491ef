// Throughput of rating a full ten-seat table: the board analysis of the street followed by
// the evaluation of every seat, draws and outs included. Reports seats rated per second.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "core/board_analysis.h"
#include "core/evaluator.h"
#include "core/game_state.h"
#include "platform/runtime.h"

namespace velmora {
namespace {

constexpr int32_t kSeats = 10;
constexpr size_t kDeals = 4096;  // a power of two, cycled through

struct TableDeal {
  std::array<std::array<int32_t, 3>, kSeats + 1> holeCards{};
  std::array<int32_t, 6> board{};
};

int32_t DrawCard(std::array<bool, 53>& dealt) {
  int32_t card = 0;
  do {
    card = static_cast<int32_t>(Int(Rnd() * 52)) + 1;
  } while (dealt[card]);
  dealt[card] = true;
  return card;
}

std::vector<TableDeal> DealTables() {
  Randomize(1234);
  std::vector<TableDeal> deals(kDeals);
  for (TableDeal& deal : deals) {
    std::array<bool, 53> dealt{};
    for (int32_t seat = 1; seat <= kSeats; ++seat) {
      const int32_t a = DrawCard(dealt);
      const int32_t b = DrawCard(dealt);
      // The higher rank first, as the deal stores hole cards.
      deal.holeCards[seat] = {0, a >= b ? a : b, a >= b ? b : a};
    }
    for (int32_t slot = 1; slot <= 5; ++slot) deal.board[slot] = DrawCard(dealt);
  }
  return deals;
}

// A table the user does not watch: most of the tables of a tournament are played like this.
void SetUpTable() {
  ResetGameState();
  udtEvent.lngSeatsPerTable = kSeats;
  udtEvent.lngCurrentTable = 2;
  udtTables.assign(3, TableRecord{});
  for (TableRecord& table : udtTables) table.strPersonalities.fill("Tough");
}

void BM_EvaluateTenSeats(benchmark::State& state) {
  const int32_t boardCards = static_cast<int32_t>(state.range(0));
  SetUpTable();
  const std::vector<TableDeal> deals = DealTables();
  size_t next = 0;
  for (auto _ : state) {
    const TableDeal& deal = deals[next++ & (kDeals - 1)];
    for (int32_t seat = 1; seat <= kSeats; ++seat) {
      udtSeats[seat].lngHoleCards = deal.holeCards[seat];
      udtSeats[seat].booInHand = true;
    }
    for (int32_t slot = 1; slot <= 5; ++slot) {
      udtHand.lngBoardCards[slot] = slot <= boardCards ? deal.board[slot] : 0;
    }
    udtHand.lngBettingRound = boardCards - 1;
    udtHand.lngPlayersInHand = kSeats;
    AnalyzeBoard();
    EvaluateSeatHands();
    benchmark::DoNotOptimize(udtSeats[kSeats].dblHandValue);
  }
  state.counters["seats/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSeats,
                                                 benchmark::Counter::kIsRate);
}

BENCHMARK(BM_EvaluateTenSeats)->ArgName("board_cards")->Arg(3)->Arg(4)->Arg(5);

}  // namespace
}  // namespace velmora
