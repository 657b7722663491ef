// The first action on the turn when nothing is to be called, in a hand dealt to three or more.
#include "ai/common/computer_player_frame.h"
#include "ai/common/made_hand_sections.h"
#include "ai/postflop/first_action_decisions.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/turn_first_action/turn_sections.h"

namespace velmora {

namespace {

using namespace turn;

// A code beyond the straight flush checks.
GridResult NoSection(const TurnView&) {
  return first_action_grid::Check();
}

constexpr MadeHandSections<TurnView, GridResult> kSections{
    .highCard = HighCard,
    .overpair = Overpair,
    .topPair = TopPair,
    .lowerPair = PairBelowTop,
    .twoPair = TwoPair,
    .trips = ThreeOfAKind,
    .straight = Straight,
    .flush = Flush,
    .fullHouse = FullHouse,
    .quads = FourOfAKind,
    .straightFlush = StraightFlush,
    .beyond = NoSection,
};

GridResult MadeHandGrid(const TurnView& v) {
  return RunMadeHandSection(kSections, v.category, v.pairRank, v.boardRank[1], v);
}

}  // namespace

void DecideTurnFirstAction() {
  TurnView v = ReadTurn();
  const bool acted =
      PlanFollowUps(v) || SpecialPlays(v) || PlaysAgainstTheHuman(v) || ShortHandedPlays(v);
  if (!acted && MadeHandGrid(v) == GridResult::kPotCommittedBluff) PotCommittedBluff(v);
  ExitFirstAction(v.stack);
}

}  // namespace velmora
