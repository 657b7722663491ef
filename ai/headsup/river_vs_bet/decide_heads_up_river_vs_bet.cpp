/*
 * Reads the river terms and tries the early plays first. If none of them acts, a hand outside the
 * made-hand categories folds, and a made hand runs the section picked by its category. A pending
 * Fold then gets one more look before the decision is closed.
 */
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/postflop_decisions.h"
#include "ai/headsup/river_vs_bet/river_rules.h"

namespace velmora {

RiverTerms ReadRiverTerms() {
  RiverTerms t;
  // Only the VsBetTerms base is filled from ReadVsBetTerms; the rest of RiverTerms keeps what
  // `RiverTerms t;` gave it.
  static_cast<VsBetTerms&>(t) = ReadVsBetTerms();
  return t;
}

void DecideHeadsUpRiverVsBet() {
  const RiverTerms t = ReadRiverTerms();
  DraftDecision d;
  if (!DecideRiverByEarlyPlays(t, d)) {
    if (!IsMadeHandCategory(t.madeHandCategory)) {
      // Returns at once, so this fold never reaches the impending-fold pass.
      return CloseFacingDecision(DraftDecision{"Fold", 0}, kHeadsUpFacingBetClosing);
    }
    RunMadeHandSection(RiverMadeHandSections(), t.madeHandCategory, t.OwnWhole() - 100,
                       t.boardRank[1], t, d);
  }
  // A section that ends without an action folds.
  if (d.word.empty()) Fold(d);
  PassOverRiverImpendingFold(t, d);
  CloseFacingDecision(d, kHeadsUpFacingBetClosing);
}

}  // namespace velmora
