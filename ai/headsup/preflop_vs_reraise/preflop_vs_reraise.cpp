// The answer when the seat's own raise was reraised in a heads-up hand.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/preflop_decisions.h"
#include "ai/headsup/preflop_frame/facing_raise_plays.h"
#include "ai/headsup/preflop_frame/preflop_exit.h"
#include "ai/headsup/preflop_vs_reraise/reraise_rules.h"

namespace velmora {

namespace {

// Builds the answer to a reraise of the seat's own raise. The special plays run first, and the
// size bands run only when none of them decided. The blinds-too-large shove then checks whatever
// the draft holds, using this constant's settings and note, before the close writes the result as
// a facing decision.
constexpr BlindsTooLarge kBlindsTooLarge{
    false, 12, 12,
    ": Special: The blinds are too large so I can't lay down big hand to any conditions. "
    "Impending fold to an All-in (HU:8768)."};

}  // namespace

void DecideHeadsUpPreflopVsReraise() {
  const HeadsUpPreflopTerms terms = ReadHeadsUpPreflopTerms(CoverStack::kAfterCall);
  const RaiseFaced raise = ReadRaiseFaced(terms, kReraiseReading);
  DraftDecision draft;
  // ReraiseSpecialPlays returning true means the draft is already set, so the bands are skipped.
  if (!ReraiseSpecialPlays(draft, terms, raise)) ReraiseBySize(draft, terms, raise);
  ShovesOverLargeBlinds(draft, terms, kBlindsTooLarge);
  CloseHeadsUpPreflop(draft, terms, HeadsUpPreflopExit::kFacing);
}

}  // namespace velmora
