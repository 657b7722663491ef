/*
 * Reads card ranks and suits, and the board shown on the current street, from the shared
 * `udtCards` and `udtHand` records. It then derives the highest straight the board allows and how
 * many hidden cards beat a seat's flush. Both of those take the board as a span, such as the one
 * BoardCardsOfStreet returns.
 */
#include "ai/common/board_reading.h"

#include <array>

#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

constexpr int32_t kAce = 14;
constexpr int32_t kLowestStraightTop = 5;
constexpr int32_t kNoStraightTop = 4;
constexpr int32_t kRanksForStraight = 3;

}  // namespace

int32_t CardRank(int32_t card) {
  return udtCards.at(static_cast<size_t>(card)).lngRank;
}

int32_t CardSuit(int32_t card) {
  return udtCards.at(static_cast<size_t>(card)).lngSuit;
}

std::span<const int32_t> BoardCardsOfStreet() {
  const int32_t round = udtHand.lngBettingRound;
  // Round 2 shows 3 cards, round 3 shows 4 and round 4 shows 5; any other round gives an empty
  // span. Slot 0 is skipped because board places count from 1.
  const size_t shown = round >= 2 && round <= 4 ? static_cast<size_t>(round) + 1 : 0;
  return std::span<const int32_t>(udtHand.lngSortedBoardCards).subspan(1, shown);
}

int32_t SortedBoardRank(int32_t place) {
  return CardRank(udtHand.lngSortedBoardCards.at(static_cast<size_t>(place)));
}

int32_t BoardStraightTop(std::span<const int32_t> boardCards) {
  // The array is indexed by rank, so slots 0 and 1 stay false and the ace sits only at 14; the
  // window for top 5 can therefore hold only 2 to 5.
  std::array<bool, kAce + 1> onBoard{};
  for (const int32_t card : boardCards) onBoard.at(static_cast<size_t>(CardRank(card))) = true;
  for (int32_t top = kAce; top >= kLowestStraightTop; --top) {
    int32_t ranks = 0;
    // Example: with board 9, T, K, top 14 counts T and K (2), then top 13 counts 9, T and K (3)
    // and returns 13.
    for (int32_t r = top - 4; r <= top; ++r) ranks += onBoard[static_cast<size_t>(r)] ? 1 : 0;
    if (ranks >= kRanksForStraight) return top;
  }
  return kNoStraightTop;
}

int32_t BetterFlushCards(const SeatRecord& seat, std::span<const int32_t> boardCards) {
  if (seat.lngFlushDrawRank == kAce) return 0;
  // Example: a draw ranked 10 has 4 higher ranks; a queen of the suit on the board leaves 3.
  int32_t better = kAce - seat.lngFlushDrawRank;
  for (const int32_t card : boardCards) {
    const CardRecord& c = udtCards.at(static_cast<size_t>(card));
    if (c.lngSuit == seat.lngFlushSuit && c.lngRank > seat.lngFlushDrawRank) --better;
  }
  return better;
}

}  // namespace velmora
