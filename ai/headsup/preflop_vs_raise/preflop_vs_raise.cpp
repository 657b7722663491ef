// The big blind's answer to the button's raise in a heads-up hand.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/preflop_decisions.h"
#include "ai/headsup/preflop_frame/preflop_exit.h"
#include "ai/headsup/preflop_vs_raise/vs_raise_rules.h"

namespace velmora {

void DecideHeadsUpPreflopVsRaise() {
  const HeadsUpPreflopTerms terms = ReadHeadsUpPreflopTerms(CoverStack::kAfterCall);
  const RaiseFaced raise = ReadRaiseFaced(terms, kOneRaiseReading);
  DraftDecision draft;
  if (!ShortStacksLayDownsAndLargeRaises(draft, terms, raise) &&
      !ReadsOfTheRaiser(draft, terms, raise)) {
    DefaultGrid(draft, terms, raise);
  }
  PassOverPendingFold(draft, terms, raise);
  CloseHeadsUpPreflop(draft, terms, HeadsUpPreflopExit::kFacing);
}

}  // namespace velmora
