/*
 * Board tests for the flop facing a raise, built from p.t.boardValue, the seat's draws and the
 * board shape kept in udtHand.
 */
#include "ai/headsup/flop_vs_raise/flop_board_reads.h"

#include "core/event_state.h"

namespace velmora {

bool ScaryBoard(const RaisePlay& p) {
  const double board = p.t.boardValue;
  return (board > 200 && board < 300) || udtHand.lngBoardMaxSuitCount == 3 ||
         udtHand.booBoardThreeHighCards;
}

bool DrawBoard(const RaisePlay& p) {
  return (udtHand.lngBoardMaxSuitCount == 3 && !p.t.draws.flush) ||
         (udtHand.lngBoardLongestRun == 3 && p.t.boardRank[3] >= 7 && !p.t.draws.straight);
}

bool BoardPairedBelowTens(const RaisePlay& p) {
  // The open band between 100 and 110; both ends are excluded.
  return p.t.boardValue > 100 && p.t.boardValue < 110;
}

}  // namespace velmora
