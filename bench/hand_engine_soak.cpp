// A soak run of the hand engine, not a test: a million hands at silent tables with the
// computer on every seat, events played to one winner and seated afresh, in a tournament, a
// raked cash game and a tournament of one- to three-chip stacks; and a million showdowns of
// many tied winners on such stacks. After every hand it checks that no chip was made or lost
// (the rake aside), no stack is negative and no card was dealt twice; it reports the
// violations found and the first of them.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "engine/hand/deal_driver.h"
#include "engine/hand/showdown.h"
#include "platform/runtime.h"

namespace velmora {
namespace {

constexpr int32_t kSeats = 10;
constexpr int32_t kTable = 2;  // a silent table: nothing drawn, no pauses
constexpr int64_t kHands = 1000000;

// Between 1 and 3 chips.
int32_t TinyStack() {
  return 1 + static_cast<int32_t>(Int(Rnd() * 3));
}

// `chips` 0 seats every player with a tiny stack of its own.
void SeatFreshEvent(const std::string& gameType, int32_t chips) {
  udtEvent.strGameType = gameType;
  udtEvent.lngNumTables = kTable;
  udtEvent.lngSeatsPerTable = kSeats;
  udtEvent.lngSmallBlind = gameType == "Cash Game" ? 2 : 50;
  udtEvent.lngBigBlind = gameType == "Cash Game" ? 4 : 100;
  udtTables.assign(kTable + 1, TableRecord{});
  TableRecord& table = udtTables[kTable];
  for (int32_t s = 1; s <= kSeats; ++s) {
    table.strPlayerNames[static_cast<size_t>(s)] = "Player " + std::to_string(s);
    table.strPersonalities[static_cast<size_t>(s)] = "Tough";
    table.lngStacks[static_cast<size_t>(s)] = chips > 0 ? chips : TinyStack();
  }
  table.lngButtonSeat = 1;
}

struct Soak {
  int64_t violations = 0;
  std::string first;
  void Report(int64_t hand, const std::string& what) {
    if (violations++ == 0) first = "hand " + std::to_string(hand) + ": " + what;
  }
};

int64_t ChipsAtTable(Soak& soak, int64_t hand) {
  int64_t chips = 0;
  for (int32_t s = 1; s <= kSeats; ++s) {
    const int32_t stack = udtTables[kTable].lngStacks[static_cast<size_t>(s)];
    if (stack < 0) soak.Report(hand, "negative stack at seat " + std::to_string(s));
    chips += stack;
  }
  return chips;
}

void ReportSoak(benchmark::State& state, const Soak& soak) {
  state.counters["violations"] = static_cast<double>(soak.violations);
  if (soak.violations > 0) state.SkipWithError(soak.first.c_str());
}

bool EventOver() {
  int32_t players = 0;
  for (int32_t s = 1; s <= kSeats; ++s) {
    if (udtTables[kTable].lngStacks[static_cast<size_t>(s)] > 0) ++players;
  }
  return players < 2;
}

void CheckCards(Soak& soak, int64_t hand) {
  std::array<bool, 53> seen{};
  auto see = [&](int32_t card) {
    if (card <= 0) return;
    if (seen[static_cast<size_t>(card)])
      soak.Report(hand, "card " + std::to_string(card) + " twice");
    seen[static_cast<size_t>(card)] = true;
  };
  for (int32_t s = 1; s <= kSeats; ++s) {
    see(udtSeats[static_cast<size_t>(s)].lngHoleCards[1]);
    see(udtSeats[static_cast<size_t>(s)].lngHoleCards[2]);
  }
  for (int32_t slot = 1; slot <= 5; ++slot) see(udtHand.lngBoardCards[static_cast<size_t>(slot)]);
}

void SoakEvents(benchmark::State& state, const std::string& gameType, int32_t chips,
                int64_t mostRakePerHand) {
  ResetRuntime();
  ResetGameState();
  Randomize(20261212);
  booUseAILogicForHumanPlay = true;
  udtPreferences.lngCashGameRakeThePot = -1;
  Soak soak;
  for (auto _ : state) {
    SeatFreshEvent(gameType, chips);
    for (int64_t hand = 1; hand <= kHands; ++hand) {
      if (EventOver()) SeatFreshEvent(gameType, chips);
      const int64_t before = ChipsAtTable(soak, hand);
      PlayTableHand(kTable);
      ++udtEvent.lngHandsDealt;
      CheckCards(soak, hand);
      const int64_t lost = before - ChipsAtTable(soak, hand);
      if (lost < 0 || lost > mostRakePerHand) {
        soak.Report(hand, "chips changed by " + std::to_string(-lost));
      }
    }
  }
  ReportSoak(state, soak);
}

void BM_SoakTinyStackTournamentMillionHands(benchmark::State& state) {
  SoakEvents(state, "Tournament", 0, 0);
}
BENCHMARK(BM_SoakTinyStackTournamentMillionHands)->Iterations(1)->Unit(benchmark::kSecond);

// Every seat put 1 to 3 chips in from a stack of 1 to 3; most of the seats still in hold the
// same straight and the folded seats' chips leave pots that do not divide evenly.
void SeatTiedShowdown() {
  SeatFreshEvent("Tournament", 0);
  udtEvent.lngCurrentTable = kTable;
  udtHand = HandRecord{};
  udtHand.lngBettingRound = 4;
  TableRecord& table = udtTables[kTable];
  for (int32_t s = 1; s <= kSeats; ++s) {
    const auto seat = static_cast<size_t>(s);
    const int32_t start = table.lngStacks[seat];
    const int32_t in = 1 + static_cast<int32_t>(Int(Rnd() * start));
    udtHand.lngStartingStacks[seat] = start;
    table.lngStacks[seat] = start - in;
    udtHand.lngPot += in;
    udtSeats[seat] = SeatRecord{};
    udtSeats[seat].booInHand = s <= 2 || Rnd() < 0.8;
    udtSeats[seat].dblHandValue = Rnd() < 0.7 ? 410.0 : 300.0 + Int(Rnd() * 2);
    if (udtSeats[seat].booInHand) ++udtHand.lngPlayersInHand;
  }
}

void BM_SoakTiedShowdownsMillion(benchmark::State& state) {
  ResetRuntime();
  ResetGameState();
  Randomize(20261213);
  Soak soak;
  for (auto _ : state) {
    for (int64_t hand = 1; hand <= kHands; ++hand) {
      SeatTiedShowdown();
      const int64_t before = ChipsAtTable(soak, hand) + udtHand.lngPot;
      ResolveShowdownAndPots(udtHand.lngPot);
      const int64_t made = ChipsAtTable(soak, hand) - before;
      if (made != 0) soak.Report(hand, "chips changed by " + std::to_string(made));
    }
  }
  ReportSoak(state, soak);
}
BENCHMARK(BM_SoakTiedShowdownsMillion)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SoakTournamentMillionHands(benchmark::State& state) {
  SoakEvents(state, "Tournament", 1500, 0);
}
BENCHMARK(BM_SoakTournamentMillionHands)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SoakCashGameMillionHands(benchmark::State& state) {
  SoakEvents(state, "Cash Game", 400, 3);
}
BENCHMARK(BM_SoakCashGameMillionHands)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora
