#include "ai/postflop/raised_frame/river_plays.h"

#include <string>

#include "ai/common/computer_player_frame.h"
#include "core/game_state.h"

namespace velmora {

bool FoldBelowFiveFlushBoard(RaisedPotDecision& d, const char* tag) {
  const double own = udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).dblOwnHandValue;
  if (own >= 500 || udtHand.lngBoardMaxSuitCount != 5) return false;
  Fold(d);
  WriteNote(std::string(": Have to lay down any hidden strength hand less than the 5-Flush on "
                        "board, or best I can hope for is a split (") +
            tag + ").");
  return true;
}

bool RockFoldsBelowTopPair(const RaisedPotView& v, int64_t limitBB, const char* note,
                           RaisedPotDecision& d) {
  if (!v.tableOne || v.aggressive || v.gene != 0 || v.dealtIn < 6) return false;
  if (v.own >= 100 + v.top && (v.HandTotal() <= v.BB(limitBB) || v.own >= 200)) return false;
  Fold(d);
  WriteNote(note);
  return true;
}

void FinishStrongHand(const RaisedPotView& v, RaisedPotDecision& d) {
  const RaisedPotFrame& f = v.f;
  // The raise in big blinds over the stack in chips.
  if (v.raise / f.stack > 0.65) return AllIn(f, d);
  if (!v.tableOne) return RaiseBy(f, d, "Random size");
  if (v.flopCA && v.turnCA) return RaiseBy(f, d, "Minimum");
  if (v.turnCA) return RaiseBy(f, d, "Small bluff");
  if (v.humanPostflopCalls >= 2) {
    const int32_t roll = PercentRoll();
    if (v.pot >= v.BB(24) && roll <= 50) return AllIn(f, d);
  }
  RaiseBy(f, d, "Random size");
}

}  // namespace velmora
