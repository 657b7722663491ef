// The first action on the turn of a hand dealt to two: the plans and plays of the first rules,
// then by personality and stack the Dead Money rules, the stabs and continuation bets, and the
// made-hand grid.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/postflop_decisions.h"
#include "ai/headsup/turn_first_action/turn_plan_plays.h"
#include "ai/headsup/turn_first_action/turn_sections.h"
#include "ai/postflop/frame/postflop_actions.h"

namespace velmora {

void DecideHeadsUpTurnFirstAction() {
  const HeadsUpPostflopTerms t =
      ReadHeadsUpPostflopTerms(HeadsUpPostflopProcedure::kTurnFirstAction);
  if (!TurnPlanPlays(t)) {
    const TurnView v = ReadTurnView(t);
    bool decided = false;
    if (t.DeadMoney()) {
      decided = TurnDeadMoneyRules(v);
    } else if (t.stackAbovePot && t.stackInBigBlinds > 18) {
      decided = TurnStabsAndContinuationBets(v);
    }
    if (!decided) TurnMadeHandGrid(v);
  }
  ExitFirstAction(t.stack);
}

}  // namespace velmora
