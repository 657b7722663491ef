/*
 * Extends the raised-pot view with the committed share and this round's own bet. It also holds the
 * straight and flush notes, the board-quads play and the fraction-digit helper that the
 * multi-raise procedures share.
 */
#include "ai/postflop/raised_frame/multi_raise_view.h"

#include <string>

#include "core/event_state.h"

namespace velmora {

MultiRaiseView ReadMultiRaise(const RaisedPotFrame& frame) {
  MultiRaiseView v{ReadRaisedPot(frame)};
  v.committed = CommitmentRatio();
  // The round's own bet is read at the index of the current betting round.
  v.ownRoundBet = v.Seat().lngRoundBets.at(static_cast<size_t>(udtHand.lngBettingRound));
  return v;
}

void WriteMadeStraightNote(int32_t made, int32_t boardBest, const char* tag) {
  WriteNote(": I have a MADE Straight at a rank of " + Format(made, "#0") +
            " on a board where the maximum straight size is a rank of  " + Format(boardBest, "#0") +
            " (" + tag + ").");
}

void WriteMadeFlushNote(int32_t betterCards, const char* tag) {
  WriteNote(": I have a made Flush, which can only be beaten by " + Format(betterCards, "#0") +
            " hidden cards out there (" + tag + ").");
}

void PlayBoardQuads(const RaisedPotView& v, RaisedPotDecision& d) {
  if (QuadsKicker(v.handValue) == 14) {
    RaiseBy(v.f, d, SizeWord::kRandomSize);
  } else {
    Fold(d);
  }
}

int64_t FractionDigits(double value) {
  // The remainder keeps the lowest eight digits of ValueDigits(value).
  return ValueDigits(value) % kFractionScale;
}

}  // namespace velmora
