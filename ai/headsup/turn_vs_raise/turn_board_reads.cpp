#include "ai/headsup/turn_vs_raise/turn_board_reads.h"

#include "ai/common/computer_player_frame.h"
#include "core/game_state.h"

namespace velmora {

bool FlopWasCheckedAround() {
  return udtHand.booFlopCheckedAround;
}

bool TwoPairOnBoard(const RaisePlay& p) {
  return p.t.boardValue > 200 && p.t.boardValue < 300;
}

bool OnePairOnBoard(const RaisePlay& p) {
  return p.t.boardValue > 100 && p.t.boardValue < 200;
}

bool TurnOutsTooDear(const RaisePlay& p) {
  return 4600 > p.t.potOddsHundredths * (p.seat.lngOuts + 1LL);
}

bool GeneTest(RaisePlay& p, int32_t x) {
  if (p.t.toCallBigBlinds < Round(p.gene / 10.0) + x) return p.Call();
  return p.Fold();
}

}  // namespace velmora
