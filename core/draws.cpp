#include "core/draws.h"

#include "core/card_records.h"
#include "core/evaluator_rank_sets.h"
#include "core/event_state.h"

namespace velmora {

namespace {

// Cards that improve a made pair or two pair: the pocket pair's set, the paired card's
// trips and kicker pair, the two-pair hand's full house.
int32_t MadeHandOuts(const SeatRecord& seat, const SeatWorkingValues& w) {
  if (w.category == kOnePair) {
    if (seat.lngHoleCardsUsed == 2) return 2;
    if (seat.lngHoleCardsUsed == 1) return 5;
  }
  if (w.category == kTwoPair && seat.lngHoleCardsUsed == 2 && w.firstRank != w.secondRank) {
    return 4;
  }
  return 0;
}

// A four-card run counts only through the hole cards inside it that the board does not pair.
void MarkOpenEndedDraw(SeatRecord& seat, const SeatWorkingValues& w) {
  const int32_t top = w.runTop;
  for (const int32_t rank : {w.firstRank, w.secondRank}) {
    if (rank < top - 3 || rank > top || (w.boardRanks & RankBit(rank)) != 0) continue;
    ++seat.lngDrawHoleCards;
    if (top == kAce) {
      // A-K-Q-J is open at one end only.
      seat.booGoodStraightDraw = false;
      seat.booGutshotDraw = true;
    } else {
      seat.booGoodStraightDraw = true;
      seat.lngTopRank = top;
      seat.booGutshotDraw = false;
    }
  }
}

void MarkFlushDraw(SeatRecord& seat, const SeatWorkingValues& w) {
  for (int32_t suit = 1; suit <= 4; ++suit) {
    if (w.suitCounts[suit] != 4) continue;
    if (w.firstSuit == suit) {
      seat.booGoodFlushDraw = true;
      seat.lngFlushSuit = suit;
      seat.lngFlushDrawRank = w.firstRank;
    } else if (w.secondSuit == suit) {
      seat.booGoodFlushDraw = true;
      seat.lngFlushSuit = suit;
      seat.lngFlushDrawRank = w.secondRank;
    }
  }
}

}  // namespace

void CountDrawsAndOuts(SeatRecord& seat, const SeatWorkingValues& w) {
  seat.lngOuts += MadeHandOuts(seat, w);
  if (udtHand.lngBettingRound >= 4) return;

  // Straight draws count only where the board itself is unpaired and shows no three of a suit.
  const bool straightDrawsCount = udtHand.dblBoardValue < 100 && udtHand.lngBoardMaxSuitCount < 3;
  if (straightDrawsCount && w.longestRun == 4) MarkOpenEndedDraw(seat, w);
  if (seat.booGoodStraightDraw) seat.lngOuts += 8;

  if (straightDrawsCount && w.cardCount >= 4) {
    if (InsideDrawTop(w.ranks) != 0) seat.booGutshotDraw = true;
    if (seat.booGutshotDraw) {
      // A gutshot the board forms alone is everybody's and worth nothing to this seat.
      if (!seat.booGoodStraightDraw && udtHand.lngBoardGutshotRank == 0) {
        seat.lngOuts += 4;
      } else {
        seat.booGutshotDraw = false;
      }
    }
  }

  if (seat.lngFlushSuit == 0 && w.cardCount >= 3) {
    MarkFlushDraw(seat, w);
    // A low four-flush on a board of three suited cards is too often dominated to count.
    if (seat.booGoodFlushDraw &&
        (seat.lngFlushDrawRank >= 10 || udtHand.lngBoardMaxSuitCount < 3)) {
      seat.lngOuts += 9;
    }
  }

  if (udtHand.lngBoardCards[1] > 0 && w.firstRank != w.secondRank) {
    for (const int32_t rank : {w.firstRank, w.secondRank}) {
      if (rank <= w.boardTopRank) continue;
      ++seat.lngOvercards;
      if (seat.dblHandValue < 100) seat.lngOuts += 3;
    }
  }
}

}  // namespace velmora
