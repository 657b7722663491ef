#include "ai/common/computer_player_frame.h"
#include "ai/headsup/postflop_decisions.h"
#include "ai/headsup/river_vs_bet/river_rules.h"
#include "core/game_state.h"

namespace velmora {

RiverTerms ReadRiverTerms() {
  RiverTerms t;
  static_cast<VsBetTerms&>(t) = ReadVsBetTerms();
  return t;
}

void DecideHeadsUpRiverVsBet() {
  const RiverTerms t = ReadRiverTerms();
  DraftDecision d;
  if (!DecideRiverByEarlyPlays(t, d)) {
    if (t.madeHandCategory == 0) {
      DecideRiverHighCard(t, d);
    } else if (t.madeHandCategory == 1) {
      DecideRiverOnePair(t, d);
    } else if (!DecideRiverTwoPairOrBetter(t, d)) {
      return CloseFacingDecision(DraftDecision{"Fold", 0}, kHeadsUpFacingBetClosing);
    }
  }
  // A section that ends without an action folds.
  if (d.word.empty()) Fold(d);
  PassOverRiverImpendingFold(t, d);
  CloseFacingDecision(d, kHeadsUpFacingBetClosing);
}

}  // namespace velmora
