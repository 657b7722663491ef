// The flop decision facing an unraised bet, in a hand dealt to three or more.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/facing_bet_decisions.h"
#include "ai/postflop/flop_vs_bet/flop_bet_sections.h"
#include "ai/postflop/frame/postflop_actions.h"

namespace velmora {

void DecideFlopVsBet() {
  using namespace flop_vs_bet;
  const FlopBetView v = ReadFlopFacingBet(ComputePostflopContext(PostflopProcedure::kFlopVsBet));
  const bool acted = EarlyActions(v) || FoldsWhileAllIn(v) || PreplannedCheckraise(v) ||
                     ComboDrawAndAceFlushBluff(v) || DrawPlaysAndSpecialFolds(v) ||
                     FrequentStabber(v) || ShortHandedPlays(v) || MadeHandGrid(v);
  PostPass(v, !acted);
  ExitFacingBet(v.stack, v.c.toCall);
}

}  // namespace velmora
