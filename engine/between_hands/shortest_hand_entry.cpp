#include "engine/between_hands/shortest_hand_entry.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/event_state.h"
#include "core/table_state.h"
#include "engine/between_hands/hand_history_text.h"
#include "engine/hand/hand_context.h"
#include "engine/hand/review_lines.h"

namespace velmora {

namespace {

// Table 1's seats, as many as the seat records hold.
int32_t Seats() {
  return std::clamp(udtEvent.lngSeatsPerTable, 0, static_cast<int32_t>(udtSeats.size()) - 1);
}

// A seat of table 1 that is dealt into the next hand: one holding chips now.
struct Player {
  int32_t seat;
  std::string name;
  std::string personality;
};

std::vector<Player> PlayersDealtInNow() {
  std::vector<Player> players;
  if (udtTables.size() < 2) return players;
  const TableRecord& table = udtTables[1];
  for (int32_t seat = 1; seat <= Seats(); ++seat) {
    const auto s = static_cast<size_t>(seat);
    if (table.lngStacks[s] > 0) {
      players.push_back({seat, table.strPlayerNames[s], table.strPersonalities[s]});
    }
  }
  return players;
}

// The stakes in play and, where the blinds rise, those of every level after it: the structure
// is the user's to set, so a later level may name shorter ones.
std::vector<HandStakes> StakesAhead() {
  const EventRecord& e = udtEvent;
  std::vector<HandStakes> ahead{StakesInPlay()};
  if (IsCashGame()) return ahead;
  for (auto level = static_cast<size_t>(std::max(e.lngBlindLevel + 1, 1));
       level < e.lngLevelSmallBlinds.size() && e.lngLevelSmallBlinds[level] > 0; ++level) {
    ahead.push_back({static_cast<int32_t>(level), e.lngLevelAntes.at(level),
                     e.lngLevelSmallBlinds[level], e.lngLevelBigBlinds.at(level)});
  }
  return ahead;
}

std::string ShortestCardCode() {
  std::string shortest = udtCards[1].strCardCode;
  for (size_t card = 2; card < udtCards.size(); ++card) {
    if (udtCards[card].strCardCode.size() < shortest.size()) shortest = udtCards[card].strCardCode;
  }
  return shortest;
}

// The starting hands: a seat dealt in now shows its cards and name; any other, an empty chair.
std::string StartingHands(const std::vector<Player>& players) {
  const std::string card = ShortestCardCode();
  std::string lines;
  auto player = players.begin();
  for (int32_t seat = 1; seat <= Seats(); ++seat) {
    const bool dealtIn = player != players.end() && player->seat == seat;
    lines += StartingHandLine(seat, dealtIn ? player->name : "", card, card);
    if (dealtIn) ++player;
  }
  return StartingHandsBlock(lines);
}

// The narration of hand `hand` at `stakes` where everyone folds to the big blind, the button at
// players[button]; every stack as short as a stack can be (one chip), as stacks change from hand
// to hand.
std::string Walk(const std::vector<Player>& players, size_t button, const HandStakes& stakes,
                 int32_t hand) {
  const size_t count = players.size();
  const size_t small = count == 2 ? button : (button + 1) % count;
  const size_t big = (small + 1) % count;
  std::string story = ReviewLine(HandNumberLine(hand)) +
                      ReviewLine(AntesBlindsLine(stakes.ante, stakes.smallBlind, stakes.bigBlind));
  auto player = players.begin();
  for (int32_t seat = 1; seat <= Seats(); ++seat) {
    const bool dealtIn = player != players.end() && player->seat == seat;
    story += ReviewLine(dealtIn ? DealtSeatLine(seat, player->name, player->personality, 1)
                                : EmptySeatLine(seat));
    if (dealtIn) ++player;
  }
  story += ReviewLine(ButtonLine(players[button].name));
  if (stakes.ante > 0) story += ReviewLine(AntesLine(stakes.ante));
  story += ReviewLine(BlindLine(players[small].name, "Small Blind", stakes.smallBlind));
  story += ReviewLine(BlindLine(players[big].name, "Big Blind", stakes.bigBlind));
  story += ReviewLine(PreflopLine());
  for (size_t folds = 0; folds < count; ++folds) {
    if (folds != big) story += ReviewLine(FoldLine(players[folds].name));
  }
  const int64_t pot = static_cast<int64_t>(stakes.ante) * static_cast<int64_t>(count) +
                      stakes.smallBlind + stakes.bigBlind;
  return story + ReviewLine(UncontestedWinLine(players[big].name, pot, 0));
}

}  // namespace

// Every hand has its header line, the starting hands of every seat, the narration's opening (its
// number, the stakes, a line for each seat, the button, the antes and blinds posted) and the
// preflop round. The shortest way it ends is the walk: each player but the big blind folds, and
// the big blind takes the pot. A hand that goes on to a flop narrates three pots, the board and a
// showdown, longer than the fold lines it spares; a raise, call or check is longer than a fold;
// a blind or ante posted all-in is told longer than a full post, by more than the pot's figure
// can lose. So the walk, at the button where the names make it shortest, is no longer than any
// hand the table can deal while its seats and names stay. Later hands have higher numbers.
std::string ShortestLaterHandEntry() {
  const std::vector<Player> players = PlayersDealtInNow();
  const int32_t hand = udtEvent.lngHandsDealt + 1;
  const std::string startingHands = StartingHands(players);
  std::string shortest;
  for (const HandStakes& stakes : StakesAhead()) {
    // Fewer than two players deal no hand: what is left of one is still no longer than a hand.
    const size_t buttons = players.size() < 2 ? 1 : players.size();
    for (size_t button = 0; button < buttons; ++button) {
      const std::string story = players.size() < 2 ? "" : Walk(players, button, stakes, hand);
      std::string entry = HandHistoryEntryOf(hand, stakes, startingHands + story);
      if (shortest.empty() || entry.size() < shortest.size()) shortest = std::move(entry);
    }
  }
  return shortest;
}

}  // namespace velmora
