// The sections of the heads-up first action on the flop, tried in this order.
#pragma once

#include "ai/headsup/postflop_frame/postflop_terms.h"

namespace velmora {

// The special plays, each true when it decided.
bool ShortStackPush(const HeadsUpPostflopTerms& t);
bool PressureOnShortStackedHuman(const HeadsUpPostflopTerms& t);
bool FlushAndStraightDraw(const HeadsUpPostflopTerms& t);
bool CheckraiseAgainstStabber(const HeadsUpPostflopTerms& t);
bool GoodDrawStab(const HeadsUpPostflopTerms& t);
bool AggressiveLead(const HeadsUpPostflopTerms& t);
// The stab section of Tough and Aggressive seats, or the Dead Money section: true when it
// decided, false when the made-hand grid decides.
bool StabOrDeadMoneySection(const HeadsUpPostflopTerms& t);
// The made-hand grid with its pot-committed push.
void FlopMadeHandGrid(const HeadsUpPostflopTerms& t);

}  // namespace velmora
