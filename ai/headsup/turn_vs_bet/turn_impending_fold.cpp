// The last look at a pending "Fold" on the turn at table 1: small bets and high pot odds are
// called or raised. Every test that applies overwrites the one before.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/turn_vs_bet/turn_rules.h"
#include "core/game_state.h"

namespace velmora {

void PassOverTurnImpendingFold(const TurnTerms& t, DraftDecision& d) {
  if (d.word != "Fold" || !t.table1) return;
  if (t.humanHoldsLead && t.outs > 0 && t.OddsAtLeast(Dec("7")) && t.ToCallAtMost(Dec("3.1"))) {
    if (PercentRoll() > t.outs * 10) {
      SetCall(t, d);
      WriteNote(
          ": Impending fold made into a 'call' due to minimal bet by human in one on one play. It "
          "doesn't matter what hand I have here, high card even. We have to call him down to keep "
          "him from bullying with continuous small bets (HU:88821).");
    } else {
      SetRaise(t, "Large bluff", d);
      WriteNote(
          ": Impending fold made into a random 'Raise' by a Tough player due to minimal bet to "
          "call in one on one play. It doesn't matter what hand I have here, high card even "
          "(HU:56845).");
    }
  }
  if (!t.OddsFail(47)) {
    SetCall(t, d);
    WriteNote(
        ": Impending fold made into a 'call' due to my outs allowing me to meet the high pot odds "
        "(even if I have nothing) ... (HU:32610).");
  }
  if (t.OddsAtLeast(Dec("8"))) {
    if (!t.deadMoney) {
      SetRaise(t, "Midsize bluff", d);
      WriteNote(
          ": Impending fold made into a random 'Raise' by a Tough player due to minimal bet to "
          "call in one on one play. It doesn't matter what hand I have here, high card even "
          "(HU:76211).");
    } else {
      SetCall(t, d);
      WriteNote(
          ": Impending fold made into a random 'Call' by DM player due to minimal bet to call in "
          "one on one play. It doesn't matter what hand I have here, high card even (HU:00221).");
    }
  }
  if (t.OddsAtLeast(Dec("7")) && udtHand.booHumanAllIn && t.ToCallAtMost(Dec("6.1")) &&
      (t.OwnAbove(100) || t.hole1Rank == 14)) {
    SetCall(t, d);
    WriteNote(
        ": Impending fold made into a random 'Call' due to minimal bet to call in one on one "
        "play. It doesn't matter what hand I have here, high card even. (HU:52459)");
  }
}

}  // namespace velmora
