/*
 * Builds the turn's view by overlaying the shared first-action view from the turn's postflop
 * context, then adds what only the turn reads. The remaining helpers adapt the rule actions so a
 * made-hand grid gets kActed back.
 */
#include "ai/postflop/turn_first_action/turn_view.h"

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"

namespace velmora::turn {

TurnView ReadTurn() {
  const PostflopContext context = ComputePostflopContext(PostflopProcedure::kTurnFirstAction);
  TurnView v;
  // Assigning through the base reference fills only the shared part; the turn-only fields are set
  // after it.
  static_cast<FirstActionView&>(v) = ReadFirstAction(context);
  v.flopChips = v.Seat().lngRoundBets.at(2);
  v.tough = v.personality == "Tough";
  v.twoSuitedPairs = udtHand.booBoardTwoSuitedPairs;
  v.lastRoll = context.roll;
  return v;
}

double StealRatio() {
  return HabitRatio(udtHumanProfile.lngHumanStealsBelowK8, udtHumanProfile.lngHumanStealChances);
}

GridResult BetPerPlayer(const TurnView& v, int32_t a, int32_t b, int32_t k) {
  // With a=30, b=50, k=20 and two other players, the bet is 70-90.
  BetBetween(a + k * v.c.otherPlayers, b + k * v.c.otherPlayers);
  return GridResult::kActed;
}

GridResult GridBetWithNote(int32_t p1, int32_t p2, const char* note) {
  BetWithNote(p1, p2, note);
  return GridResult::kActed;
}

GridResult GridCheckWithNote(const char* note) {
  CheckWithNote(note);
  return GridResult::kActed;
}

}  // namespace velmora::turn
