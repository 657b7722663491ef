// The last look at a pending "Fold" on the flop when the user made the bet: a user who keeps
// making small bets heads-up must not bully the seat out of every pot.
#include "ai/headsup/flop_vs_bet/flop_rules.h"
#include "ai/headsup/vs_bet_frame/impending_fold_pass.h"

namespace velmora {

namespace {

const ImpendingFoldPass kFlopPass{
    12,
    48,
    ": Impending fold made into a 'call' due to minimal bet by human in one on one play. It "
    "doesn't matter what hand I have here, high card even. We have to call him down to keep "
    "him from bullying with continuous small bets (HU:221).",
    ": Impending fold made into a random 'Raise' by a Tough player due to minimal bet to call "
    "in one on one play. It doesn't matter what hand I have here, high card even (HU:1345).",
    ": Impending fold made into a 'call' due to my outs allowing me to meet the high pot odds "
    "(even if I have nothing) ... (HU:7610).",
    ": Impending fold made into a random 'Raise' by a Tough player due to minimal bet to call "
    "in one on one play. It doesn't matter what hand I have here, high card even (HU:211).",
    ": Impending fold made into a random 'Call' by DM player due to minimal bet to call in one "
    "on one play. It doesn't matter what hand I have here, high card even (HU:6221).",
};

}  // namespace

void PassOverFlopImpendingFold(const FlopTerms& t, DraftDecision& d) {
  if (d.word != "Fold" || !t.humanHoldsLead) return;
  PassOverImpendingFold(t, kFlopPass, d);
}

}  // namespace velmora
