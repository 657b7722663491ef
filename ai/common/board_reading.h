// What the board of the current street allows, read the same way by every computer player.
#pragma once

#include <cstdint>
#include <span>

#include "core/card_records.h"

namespace velmora {

// The rank (2 to 14) and suit (1 to 4) of a card number of `udtCards`.
int32_t CardRank(int32_t card);
int32_t CardSuit(int32_t card);

// The sorted board cards shown on the current street: three on the flop, four on the turn,
// five on the river (`lngSortedBoardCards` 1 to `lngBettingRound` + 1); none before the flop.
std::span<const int32_t> BoardCardsOfStreet();

// The rank of the board card at `place` in rank order: 1 the highest (`lngSortedBoardCards`).
int32_t SortedBoardRank(int32_t place);

// The top card of the best straight the board allows: the highest t from 14 down to 5 with at
// least three distinct board ranks in t - 4 to t; 4 when no t qualifies. The ace counts only
// as 14, so A-2-3 gives 4 and T-J-Q-K-A gives 14. A paired flop can hold no straight, so the
// same reading answers "three different ranks in the window" on the flop.
int32_t BoardStraightTop(std::span<const int32_t> boardCards);

// The hidden cards that make a better flush than the seat's: 0 when its `lngFlushDrawRank` is
// an ace; otherwise 14 - that rank, less each board card of `lngFlushSuit` ranked above it.
int32_t BetterFlushCards(const SeatRecord& seat, std::span<const int32_t> boardCards);

}  // namespace velmora
