/*
 * Builds the flop multi-raise view from the acting seat's record and the hand state. It splits the
 * seat's hand value into category and pair rank, reads three sorted board ranks, and takes the
 * seat's table aggression gene, commitment and this round's bet before deriving the draw dangers.
 */
#include "ai/postflop/flop_vs_multi_raise/flop_multi_raise_view.h"

#include <cmath>

namespace velmora {

namespace {

int32_t BoardRank(size_t position) {
  return udtCards.at(static_cast<size_t>(udtHand.lngSortedBoardCards.at(position))).lngRank;
}

}  // namespace

FlopMultiRaiseView ReadFlopMultiRaise(const RaisedPotFrame& frame) {
  const auto seatNo = static_cast<size_t>(udtHand.lngActingSeat);
  const SeatRecord& seat = udtSeats.at(seatNo);
  FlopMultiRaiseView v{.f = frame, .seat = seat};
  v.own = seat.dblOwnHandValue;
  v.category = static_cast<int32_t>(std::floor(v.own / 100));
  // A hand value of 112 gives category 1 and pairRank 12.
  v.pairRank = static_cast<int32_t>(std::floor(v.own - 100));
  v.kicker = seat.lngKickerRank;
  v.top = BoardRank(1);
  v.second = BoardRank(2);
  v.third = BoardRank(3);
  v.board = udtHand.dblBoardValue;
  v.gene = udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable)).lngAggroGenes.at(seatNo);
  v.committed = CommitmentRatio();
  v.ownRoundBet = seat.lngRoundBets.at(static_cast<size_t>(udtHand.lngBettingRound));
  v.flushStraightDanger =
      (udtHand.lngBoardMaxSuitCount == 3 && !frame.goodFlushDraw) ||
      (udtHand.lngBoardLongestRun == 3 && v.third >= 7 && !frame.goodStraightDraw);
  v.boardDanger = v.flushStraightDanger || udtHand.booBoardThreeHighCards;
  return v;
}

}  // namespace velmora
