#include "ai/postflop/raised_frame/multi_raise_view.h"

namespace velmora {

MultiRaiseView ReadMultiRaise(const RaisedPotFrame& frame) {
  MultiRaiseView v{ReadRaisedPot(frame)};
  v.committed = CommitmentRatio();
  v.ownRoundBet = v.seat->lngRoundBets.at(static_cast<size_t>(udtHand.lngBettingRound));
  return v;
}

}  // namespace velmora
