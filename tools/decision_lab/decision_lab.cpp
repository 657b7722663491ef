// The decision lab: plays silent hands with the computer on every seat, for each game type,
// and prints per decision procedure how often it was asked and what it answered, the error
// tails and illegal words caught, whether chips were conserved, and per personality the chips
// won or lost per 100 hands.
//
//   decision_lab [hands per game type, default 250000] [seed, default 20261212] [table-one]
//
// The hands are played at table 2, which nothing draws or paces; seat 1 there is an ordinary
// computer seat. With "table-one", events take turns between table 2 and table 1, where "AI
// Seat 1" is on: seat 1 is the user's seat played by the computer, as "Human Player (you)" with
// gene 1, so the rules that read the user and the preflop special checks are reached too. Table
// 1 is drawn into the form models only, with no window, no delay and no stop at the side pots,
// and plays about a tenth as fast.
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "core/game_state.h"
#include "engine/hand/deal_driver.h"
#include "engine/hand/decision_dispatch.h"
#include "platform/fake_clock.h"
#include "platform/runtime.h"
#include "tools/decision_lab/lab_report.h"

namespace velmora {
namespace {

constexpr int32_t kSeats = 10;
constexpr int32_t kTables = 2;
bool withTableOne = false;
int32_t labTable = 1;

struct GameSetup {
  const char* gameType;
  int32_t chips, smallBlind, bigBlind, ante;
  int64_t mostRakePerHand;
};

// Stacks of 15 to 100 big blinds; the cash game is raked.
constexpr GameSetup kGames[] = {
    {"Tournament", 1500, 50, 100, 10, 0},
    {"Sit and Go", 1500, 15, 30, 0, 0},
    {"Survivor", 1500, 25, 50, 5, 0},
    {"Cash Game", 400, 2, 4, 0, 3},
};

const char* const kPersonalities[] = {"Tough", "Aggressive", "Dead Money"};

TableRecord& LabTable() {
  return udtTables[static_cast<size_t>(labTable)];
}

// The next event, at the other table when table 1 takes turns.
void SeatFreshEvent(const GameSetup& game) {
  labTable = withTableOne ? kTables + 1 - labTable : kTables;
  udtEvent.strGameType = game.gameType;
  udtEvent.lngNumTables = kTables;
  udtEvent.lngSeatsPerTable = kSeats;
  udtEvent.lngBlindLevel = 1;
  udtEvent.lngSmallBlind = udtEvent.lngLevelSmallBlinds[1] = game.smallBlind;
  udtEvent.lngBigBlind = udtEvent.lngLevelBigBlinds[1] = game.bigBlind;
  udtEvent.lngAnte = udtEvent.lngLevelAntes[1] = game.ante;
  udtTables.assign(kTables + 1, TableRecord{});
  for (int32_t s = 1; s <= kSeats; ++s) {
    const auto seat = static_cast<size_t>(s);
    LabTable().strPlayerNames[seat] = "Player " + std::to_string(s);
    LabTable().strPersonalities[seat] = kPersonalities[static_cast<int>(Int(Rnd() * 3))];
    LabTable().lngAggroGenes[seat] = static_cast<int32_t>(Int(Rnd() * 101));
    LabTable().lngStacks[seat] = game.chips;
  }
  if (labTable == 1) {
    LabTable().strPersonalities[1] = "Human Player (you)";
    LabTable().lngAggroGenes[1] = 1;
  }
  LabTable().lngButtonSeat = 1;
}

// At table 1 the event ends for the user's seat when it is out of chips, as it does in play.
bool EventOver() {
  int32_t players = 0;
  for (int32_t s = 1; s <= kSeats; ++s) players += LabTable().lngStacks[s] > 0 ? 1 : 0;
  return players < 2 || (labTable == 1 && LabTable().lngStacks[1] <= 0);
}

int64_t ChipsAtTable() {
  int64_t chips = 0;
  for (int32_t s = 1; s <= kSeats; ++s) chips += LabTable().lngStacks[s];
  return chips;
}

void PlayGameType(const GameSetup& game, int64_t hands, LabTally& tally) {
  GameTypeTally& g = tally.gameTypes[game.gameType];
  SeatFreshEvent(game);
  ++g.events;
  for (int64_t hand = 1; hand <= hands; ++hand) {
    if (EventOver()) {
      SeatFreshEvent(game);
      ++g.events;
    }
    // A busted seat is emptied at the showdown, so its personality is read before the hand.
    const std::array<int32_t, 11> before = LabTable().lngStacks;
    const std::array<std::string, 11> personalities = LabTable().strPersonalities;
    const int64_t chipsBefore = ChipsAtTable();
    PlayTableHand(labTable);
    ++udtEvent.lngHandsDealt;
    ++g.hands;
    const int64_t lost = chipsBefore - ChipsAtTable();
    if (lost < 0 || lost > game.mostRakePerHand) {
      if (g.chipsNotConserved++ == 0) {
        g.firstBreak = "hand " + std::to_string(hand) + ": " + std::to_string(-lost) + " chips";
      }
    }
    for (int32_t s = 1; s <= kSeats; ++s) {
      if (before[s] <= 0) continue;
      PersonalityTally& p = tally.personalities[personalities[s]];
      const int64_t won = static_cast<int64_t>(LabTable().lngStacks[s]) - before[s];
      ++p.seatHands;
      p.chips += won;
      p.bigBlinds += static_cast<double>(won) / game.bigBlind;
    }
  }
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  using namespace velmora;
  const int64_t handsPerGameType = argc > 1 ? std::atoll(argv[1]) : 250000;
  const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261212;
  withTableOne = argc > 3 && std::string(argv[3]) == "table-one";
  ResetRuntime();
  ResetGameState();
  Randomize(seed);
  udtPreferences.lngCashGameRakeThePot = -1;
  // Table 1's pauses and think delays pass at once on a clock of the lab's own.
  FakeClock clock;
  booUseAILogicForHumanPlay = true;
  udtPreferences.dblComputerAIDelay = 0;
  udtPreferences.booShowDealAnimation = false;
  udtPreferences.booShowAllSidepotAction = false;
  LabTally tally;
  SetDecisionObserver([&tally](const DecisionReport& report) { tally.Count(report); });

  const auto start = std::chrono::steady_clock::now();
  for (const GameSetup& game : kGames) PlayGameType(game, handsPerGameType, tally);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

  const int64_t hands = handsPerGameType * static_cast<int64_t>(std::size(kGames));
  std::cout << "Decision lab: " << hands << " hands (" << handsPerGameType
            << " per game type), seed " << seed << ", ten seats at a silent table"
            << (withTableOne ? ", every other event at table 1" : "") << "\n\n";
  PrintLabReport(std::cout, tally);
  std::cout << "\nrun time " << elapsed.count() << " s, "
            << static_cast<int64_t>(static_cast<double>(hands) / elapsed.count())
            << " hands per second\n";
  return 0;
}
