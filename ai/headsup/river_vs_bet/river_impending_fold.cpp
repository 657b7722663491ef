// The last look at a pending "Fold" on the river when the user made the bet: small bets and
// high pot odds are called or raised; each step tests its own conditions in turn.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/river_vs_bet/river_rules.h"
#include "core/event_state.h"

namespace velmora {

// Acts only on a pending Fold against a user lead. The three blocks run one after another with no
// early exit, so a later block can overwrite an action an earlier one set. The closing note is
// written whenever the word is no longer Fold.
void PassOverRiverImpendingFold(const RiverTerms& t, DraftDecision& d) {
  if (d.word != "Fold" || !t.humanHoldsLead) return;
  // Take a call of 3 big blinds at odds of 8 with a first hole card of 10. A passing gene roll
  // raises, a card of 12 or more calls instead, and anything else stays Fold.
  if (t.ToCallAtMost(Dec("3.1")) && t.OddsAtLeast(Dec("7.5")) && t.hole1Rank >= 10) {
    if (RollWithinGene(PercentRoll(), t)) {
      Raise(t, SizeWord::kLargeBluff, d);
      WriteNote(
          ": Impending fold made into a random 'Raise' by a Tough player due to minimal bet to "
          "call in one on one play. It doesn't matter what hand I have here, high card even "
          "(HU:A995).");
    } else if (t.hole1Rank >= 12) {
      Call(t, d);
      WriteNote(
          ": Impending fold made into a 'call' due to minimal bet by human in one on one play. It "
          "doesn't matter what hand I have here, high card even. We have to call him down to keep "
          "him from bullying with continuous small bets (HU:A9991).");
    }
  }
  // At odds of 7, any hand with OwnAbove(100) calls. Without that, odds of 8 take a gene roll, and
  // on a miss a checked turn and a first hole card of 12 or more call.
  if (t.OddsAtLeast(Dec("7")) && t.OwnAbove(100)) {
    Call(t, d);
  } else if (t.OddsAtLeast(Dec("8"))) {
    if (RollWithinGene(PercentRoll(), t)) {
      Raise(t, SizeWord::kLargeBluff, d);
      WriteNote(
          ": Impending fold made into a random 'Raise' by a Tough player due to minimal bet to "
          "call in one on one play. It doesn't matter what hand I have here, high card even "
          "(HU:A1995).");
    } else if (t.turnChecked && t.hole1Rank >= 12) {
      Call(t, d);
    }
  }
  // Against a user who is all in, a call of at most 6.1 at odds of 6 needs OwnAbove(100) or a
  // first hole card of 14.
  if (t.OddsAtLeast(Dec("6")) && udtHand.booHumanAllIn && t.ToCallAtMost(Dec("6.1")) &&
      t.postflopRaises <= 1 && (t.OwnAbove(100) || t.hole1Rank == 14)) {
    Call(t, d);
    WriteNote(
        ": Impending fold made into a random 'Call' due to minimal bet to call in one on one "
        "play. It doesn't matter what hand I have here, high card even. (HU:52459)");
  }
  if (d.word != "Fold") {
    WriteNote(": Impending fold made into a play due solely to pot odds on River (HU:A3278).");
  }
}

}  // namespace velmora
