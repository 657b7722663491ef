/*
 * Provides river helpers for the raised-pot rules. `FoldBelowFiveFlushBoard` and
 * `RockFoldsBelowTopPair` return true once they have folded and written their note, so a caller
 * can end on that result. `FinishStrongHand` always decides, choosing between all-in and raise
 * sizes from the raise against the stack, the checked streets and the user's calls.
 */
#include "ai/postflop/raised_frame/river_plays.h"

#include <string>

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

bool FoldBelowFiveFlushBoard(RaisedPotDecision& d, const char* tag) {
  const double own = udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).dblOwnHandValue;
  // A hand of 500 and up, or a board without five of one suit, is left to the other rules.
  if (own >= 500 || udtHand.lngBoardMaxSuitCount != 5) return false;
  Fold(d);
  WriteNote(std::string(": Have to lay down any hidden strength hand less than the 5-Flush on "
                        "board, or best I can hope for is a split (") +
            tag + ").");
  return true;
}

bool RockFoldsBelowTopPair(const RaisedPotView& v, int64_t limitBB, const char* note,
                           RaisedPotDecision& d) {
  if (!v.table1 || v.aggressive || v.gene != 0 || v.dealtIn < 6) return false;
  // Example: with a limit of 10 and a big blind of 20, a hand total above 200 folds top pair; only
  // hands of 200 and up keep playing.
  if (v.ownHandValue >= 100 + v.boardRank[1] &&
      (v.handTotal <= v.BB(limitBB) || v.ownHandValue >= 200))
    return false;
  Fold(d);
  WriteNote(note);
  return true;
}

void FinishStrongHand(const RaisedPotView& v, RaisedPotDecision& d) {
  const RaisedPotFrame& f = v.f;
  // The raise in big blinds over the stack in chips.
  if (v.raise / f.stack > 0.65) return AllIn(f, d);
  if (!v.table1) return RaiseBy(f, d, SizeWord::kRandomSize);
  if (v.flopChecked && v.turnChecked) return RaiseBy(f, d, SizeWord::kMinimum);
  if (v.turnChecked) return RaiseBy(f, d, SizeWord::kSmallBluff);
  // The roll is drawn only after the user's second postflop call; then a pot of at least 24 big
  // blinds goes all-in on a roll of 50 or less.
  if (v.humanPostflopCalls >= 2) {
    const int32_t roll = PercentRoll();
    if (v.pot >= v.BB(24) && roll <= 50) return AllIn(f, d);
  }
  RaiseBy(f, d, SizeWord::kRandomSize);
}

}  // namespace velmora
