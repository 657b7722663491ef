// The answer to a third or later raise in a heads-up hand.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/preflop_decisions.h"
#include "ai/headsup/preflop_frame/facing_raise_plays.h"
#include "ai/headsup/preflop_frame/preflop_exit.h"
#include "ai/headsup/preflop_vs_multi_raise/multi_raise_rules.h"

namespace velmora {

namespace {

// Only at the user's table, and later and shorter than against a reraise.
constexpr BlindsTooLarge kBlindsTooLarge{
    true, 14, 10,
    ": Special: The blinds are too large so I can't lay down big hand to any conditions. "
    "Impending fold to an All-in (HU:8768)."};

}  // namespace

void DecideHeadsUpPreflopVsMultiRaise() {
  const HeadsUpPreflopTerms terms = ReadHeadsUpPreflopTerms(CoverStack::kAfterCall);
  const RaiseFaced raise = ReadRaiseFaced(terms, kMultiRaiseReading);
  DraftDecision draft;
  if (!MultiRaiseSpecialPlays(draft, terms, raise)) MultiRaiseBySize(draft, terms, raise);
  ShovesOverLargeBlinds(draft, terms, kBlindsTooLarge);
  CloseHeadsUpPreflop(draft, terms, HeadsUpPreflopExit::kFacing);
}

}  // namespace velmora
