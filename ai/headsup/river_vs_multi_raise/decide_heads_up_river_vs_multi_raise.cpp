/*
 * Runs the heads-up river decision against two or more raises: the first plays act first, and the
 * made-hand table decides only when they return false.
 */
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/facing_raises_decisions.h"
#include "ai/headsup/river_vs_multi_raise/river_multi_raise_rules.h"
#include "ai/headsup/turn_vs_raise/turn_board_reads.h"

namespace velmora {

void RiverVsMultiRaiseRules(const HeadsUpRaiseTerms& t, DraftDecision& d) {
  RaisePlay play(t, d);
  if (!RiverMultiRaiseFirstPlays(play)) RiverMultiRaiseMadeHand(play);
}

void DecideHeadsUpRiverVsMultiRaise() {
  RunHeadsUpRaiseDecision(RaisesFaced::kTwoOrMore, RiverVsMultiRaiseRules);
}

}  // namespace velmora
