/*
 * Reads the shared hand record udtHand and the play's terms into the small board tests the turn
 * rules share. All of them only read, except GeneTest, which acts on the play with a call or a
 * fold.
 */
#include "ai/headsup/turn_vs_raise/turn_board_reads.h"

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"

namespace velmora {

bool FlopWasCheckedAround() {
  return udtHand.booFlopCheckedAround;
}

int32_t FlushCount() {
  return udtHand.lngBoardMaxSuitCount;
}

int32_t Run() {
  return udtHand.lngBoardLongestRun;
}

bool ThreeHighCards() {
  return udtHand.booBoardThreeHighCards;
}

int32_t PostflopRaises() {
  return udtHand.lngPostflopRaises;
}

int32_t BoardGutshot() {
  return udtHand.lngBoardGutshotRank;
}

bool HighFourRun(const RaisePlay& p) {
  return Run() == 4 && p.t.boardRank[3] > 6;
}

bool ThreeToADrawWithout(const RaisePlay& p) {
  return (FlushCount() == 3 && !p.t.draws.flush) ||
         (Run() == 3 && p.t.boardRank[3] > 6 && !p.t.draws.straight);
}

bool TwoPairOnBoard(const RaisePlay& p) {
  return p.t.boardValue > 200 && p.t.boardValue < 300;
}

bool OnePairOnBoard(const RaisePlay& p) {
  return p.t.boardValue > 100 && p.t.boardValue < 200;
}

bool TurnOutsTooDear(const RaisePlay& p) {
  // Example: 8 outs make the test 4600 > odds x 9, true while the pot odds are below about 511
  // hundredths; the 1LL widens the product to 64 bits.
  return 4600 > p.t.potOddsHundredths * (p.seat.lngOuts + 1LL);
}

bool GeneTest(RaisePlay& p, int32_t x) {
  // Example: gene 47 gives Round(4.7) = 5, so with x = 12 any to-call under 17 big blinds calls.
  if (p.t.toCallBigBlinds < Round(p.gene / 10.0) + x) return p.Call();
  return p.Fold();
}

}  // namespace velmora
