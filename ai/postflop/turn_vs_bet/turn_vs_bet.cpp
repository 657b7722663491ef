// The answer to an unraised bet on the turn, in a hand dealt to three or more.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/facing_bet_decisions.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/turn_vs_bet/turn_sections.h"

namespace velmora {

void DecideTurnVsBet() {
  using namespace turn_vs_bet;
  const TurnView v = ReadTurn(ComputePostflopContext(PostflopProcedure::kTurnVsBet));
  const bool acted = EarlyActions(v) || FoldsWhileAPlayerIsAllIn(v) || FlopPlans(v) ||
                     VeryDangerousBoard(v) || FlushAndStraightDraw(v) || AceFlushBluff(v) ||
                     GoodDrawSemiBluffs(v) || DeadMoneyBigDrawCall(v) ||
                     BluffingTheCallOnTheTurn(v) || RockFold(v) || DunvikDefence(v) ||
                     ShortHandedPlays(v);
  const bool pendingFold = !acted && MadeHandGrid(v) == GridResult::kPendingFold;
  PostPass(v, pendingFold);
  ExitFacingBet(v.stack, v.c.toCall);
}

}  // namespace velmora
