// The last look at a pending "Fold" on the turn at table 1: small bets and high pot odds are
// called or raised. Every test that applies overwrites the one before.
#include "ai/headsup/turn_vs_bet/turn_rules.h"
#include "ai/headsup/vs_bet_frame/impending_fold_pass.h"

namespace velmora {

namespace {

const ImpendingFoldPass kTurnPass{
    10,
    47,
    ": Impending fold made into a 'call' due to minimal bet by human in one on one play. It "
    "doesn't matter what hand I have here, high card even. We have to call him down to keep "
    "him from bullying with continuous small bets (HU:88821).",
    ": Impending fold made into a random 'Raise' by a Tough player due to minimal bet to call "
    "in one on one play. It doesn't matter what hand I have here, high card even (HU:56845).",
    ": Impending fold made into a 'call' due to my outs allowing me to meet the high pot odds "
    "(even if I have nothing) ... (HU:32610).",
    ": Impending fold made into a random 'Raise' by a Tough player due to minimal bet to call "
    "in one on one play. It doesn't matter what hand I have here, high card even (HU:76211).",
    ": Impending fold made into a random 'Call' by DM player due to minimal bet to call in one "
    "on one play. It doesn't matter what hand I have here, high card even (HU:00221).",
};

}  // namespace

void PassOverTurnImpendingFold(const TurnTerms& t, DraftDecision& d) {
  if (d.word != "Fold" || !t.table1) return;
  PassOverImpendingFold(t, kTurnPass, d);
}

}  // namespace velmora
